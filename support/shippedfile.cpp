/*
 * Puts a bundled resource at a path on disk unless something is there already. The existence check
 * comes first and saves the work; the final rename settles it if a file appears in between.
 */
#include "shippedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace ShippedFile {

Outcome installIfAbsent(const QString &resource, const QString &path, QString *error)
{
    if (QFileInfo::exists(path))
        return Outcome::AlreadyThere;
    QFile shipped(resource);
    if (!shipped.open(QIODevice::ReadOnly)) {
        if (error)
            *error = shipped.errorString();
        return Outcome::NotShipped;
    }
    const QByteArray bytes = shipped.readAll();

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        // The caller gets the folder's path here, not a reason.
        if (error)
            *error = folder;
        return Outcome::NoFolder;
    }
    // Written whole beside the target, then moved in place by a rename that
    // refuses to replace a file: an operator's file that appeared meanwhile
    // wins.
    QTemporaryFile copy(folder + QStringLiteral("/.shipped-XXXXXX"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        if (error)
            *error = copy.errorString();
        return Outcome::NotWritten;
    }
    // QTemporaryFile creates its file for the owner alone; the installed one is readable by others
    // too.
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (!copy.rename(path)) {
        // Losing the race to another file is no error, so the error text stays untouched.
        if (QFileInfo::exists(path))
            return Outcome::AlreadyThere;
        if (error)
            *error = copy.errorString();
        return Outcome::NotWritten;
    }
    // After the rename the object names the installed file, and its destructor would delete it.
    copy.setAutoRemove(false);
    return Outcome::Installed;
}

} // namespace ShippedFile
