/*
 * Reads and writes the library's files and words their failures for the operator. Bytes, JSON and
 * encoded pictures are prepared in memory and then handed to AtomicFile in one piece, while plain
 * copies go to it by path. Both copying functions first check whether source and destination are
 * the same file and then do nothing.
 */
#include <gamepad/profiles/profilefiles.h>

#include <gamepad/profiles/profileconstants.h>

#include <support/atomicfile.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// "Cannot write" when the file's folder refuses new files, else "incomplete
// write": the former file is whole either way.
QString writeError(const QString &path)
{
    // The cause is worked out after the failure, from the state of the folder at that moment.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return ProfilesTr::tr("Impossible d’écrire %1").arg(path);
    return ProfilesTr::tr("Écriture incomplète dans %1").arg(path);
}

// The destination's suffix decides, not the source's format; anything but jpg, jpeg and bmp gets
// PNG data.
QByteArray writerFormat(const QString &destination)
{
    const QString suffix = QFileInfo(destination).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    return "png";
}

bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve links and "..", and are empty for a missing file. Without the
    // emptiness test two missing files would count as the same one.
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

} // namespace

namespace ProfileFiles {

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    if (AtomicFile::write(path, bytes))
        return true;
    if (error)
        *error = writeError(path);
    return false;
}

bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error, bool indented)
{
    return writeBytes(path, QJsonDocument(object).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact),
                      error);
}

QJsonObject readJsonObjectFile(const QString &path, bool *ok, QString *error)
{
    // Cleared first, so that each early return reports failure. A file holding {} returns the same
    // empty object as a failure; `ok` tells them apart.
    if (ok)
        *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = ProfilesTr::tr("Impossible d’ouvrir %1").arg(path);
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error) {
            const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                             : ProfilesTr::tr("pas un objet");
            *error = ProfilesTr::tr("JSON invalide dans %1 (%2)").arg(path, why);
        }
        return {};
    }
    if (ok)
        *ok = true;
    return document.object();
}

bool copyFile(const QString &source, const QString &destination, QString *error)
{
    if (sameFile(source, destination))
        return true;
    return AtomicFile::copy(source, destination, error);
}

bool copyImage(const QString &source, const QString &destination, QString *error)
{
    // Re-encoding or copying a picture onto itself would at best rewrite the
    // same bytes, at worst lose them: the picture is already in place.
    if (sameFile(source, destination))
        return true;
    QImageReader reader(source);
    const QImage image = reader.read();
    if (image.isNull()) {
        // What Qt cannot decode is copied byte for byte instead of being refused.
        if (AtomicFile::copy(source, destination))
            return true;
        if (error)
            *error = ProfilesTr::tr("Impossible de copier l’image %1 vers %2").arg(source, destination);
        return false;
    }
    // Encoding into memory keeps the former picture in place if the encoder fails.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, writerFormat(destination));
    // An empty `why` means success below, so a failed write that gives no cause must be given one,
    // or it would pass for a finished copy.
    QString why;
    if (!writer.write(image))
        why = writer.errorString();
    else if (!AtomicFile::write(destination, encoded, &why) && why.isEmpty())
        why = writeError(destination);
    if (why.isEmpty())
        return true;
    if (error)
        *error = ProfilesTr::tr("Échec écriture image %1 (%2)").arg(destination, why);
    return false;
}

QString sanitizeFileName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[^\\w\\-\\s]"));
    // \w covers ASCII letters, digits and the underscore here, so accented letters are replaced
    // too: "Pad: A/é" becomes "Pad_ A__". A name of blanks is trimmed to nothing and takes the
    // default.
    QString result = QString(name).replace(forbidden, QStringLiteral("_")).trimmed();
    if (result.isEmpty())
        result = ProfileConstants::DefaultProfileName;
    // Cut to 64 characters, before callers add a number or a suffix.
    return result.left(64);
}

} // namespace ProfileFiles
