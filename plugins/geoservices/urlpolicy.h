#pragma once

#include <QString>

// Which URLs the plug-in may ask for: plain web addresses only. A catalogue
// entry, a remote catalogue or a stored table must not turn a tile request
// into a read of a local file or a request of another protocol.
namespace UrlPolicy {

// True for an http or https URL, or URL template, with a host part (which a
// template may still write with a marker, as in "https://{s}.example.org").
bool isWebUrl(const QString &urlOrTemplate);

} // namespace UrlPolicy
