#pragma once

#include <QByteArray>

namespace SecretCompare {

// Compares two digests in a time that depends on their length only, so that
// the time of a refusal says nothing about how much of a hash was right.
bool equal(const QByteArray &a, const QByteArray &b);

} // namespace SecretCompare
