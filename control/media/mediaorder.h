#pragma once

#include <administration/media/mediaservice.h>

#include <QList>
#include <QString>

// How the media quick panel picks and describes the files of a listing.
namespace MediaOrder {

// Newest first; a dated file before an undated one; equal or missing times
// by lower-case name.
bool before(const MediaService::Entry &a, const MediaService::Entry &b);

// The COUNT first files of ENTRIES in that order, folders left out.
QList<MediaService::Entry> newestFiles(const QList<MediaService::Entry> &entries, int count);

// Whether the name's suffix is one of the audio, video and picture types the
// panel shows with the play icon.
bool isMediaName(const QString &name);

// The modification time and the size of a file on up to two lines.
QString toolTip(const MediaService::Entry &entry);

} // namespace MediaOrder
