#pragma once

#include <QString>

class QLockFile;

// Why a lock file could not be made, in the operator's words, when nobody
// holds it (a lock held by another process is QLockFile::LockFailedError and
// means something else to each caller): a read-only or refused folder, a
// full disk, or the file itself.
namespace LockProblem {

QString describe(const QLockFile &lock, const QString &lockPath);

} // namespace LockProblem
