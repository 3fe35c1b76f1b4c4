/*
 * Turns a profile into one JSON document and such a document back into a stored profile. On the
 * way out, the picture file and the overlay bytes are folded into a single object, which can then
 * be wrapped for the clipboard. On the way in, clipboard bytes are checked for size, syntax and
 * type, and the object is checked once more before its decoded picture and its overlay go to the
 * store, which makes the folder and the files.
 */
#include <gamepad/profiles/gamepadprofileexchange.h>

#include <gamepad/profiles/gamepadprofilemeta.h>
#include <gamepad/profiles/gamepadprofilestore.h>
#include <gamepad/profiles/profileconstants.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeData>
#include <QRegularExpression>

namespace GamepadProfileExchange {

QJsonObject buildExportObject(const GamepadProfile &profile, const QByteArray &overlayJson)
{
    // A picture that cannot be opened leaves this array empty: the export goes on, with an empty
    // imageBase64.
    QByteArray picture;
    QFile image(profile.imagePath);
    if (image.open(QIODevice::ReadOnly))
        picture = image.readAll();
    return {
        {"type", DocumentType},
        {"version", 2},
        {"name", profile.name},
        {"createdAt", GamepadProfileMeta::now()},
        {"overlay", QJsonDocument::fromJson(overlayJson).object()},
        {"imageBase64", QString::fromLatin1(picture.toBase64())},
        {"imageExt", QFileInfo(profile.imagePath).suffix().toLower()},
        {"deviceName", profile.deviceName},
    };
}

// The result has no parent, so the caller owns it until something such as QClipboard::setMimeData
// takes it over.
QMimeData *mimeDataFor(const QJsonObject &document)
{
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Compact);
    auto *data = new QMimeData;
    data->setData(MimeType, bytes);
    data->setText(QString::fromUtf8(bytes));
    return data;
}

bool parseClipboardData(const QByteArray &bytes, QJsonObject *out, QString *error)
{
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Tested before parsing, so that oversized input costs no JSON work. Base64 turns 3 bytes into
    // 4: a picture of 24 MiB alone would fill the 32 MiB.
    if (bytes.size() > MaxDocumentBytes)
        return refuse(ProfilesTr::tr("Données presse‑papier invalides (%1)").arg(ProfilesTr::tr("trop volumineuses")));
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON such as [1] gives no parser error, so it needs a cause of its own.
        const QString why = parsed.error != QJsonParseError::NoError ? parsed.errorString()
                                                                     : ProfilesTr::tr("pas un objet");
        return refuse(ProfilesTr::tr("Données presse‑papier invalides (%1)").arg(why));
    }
    if (document.object().value(QStringLiteral("type")).toString() != DocumentType)
        return refuse(ProfilesTr::tr("Type inattendu dans le presse‑papier."));
    if (out)
        *out = document.object();
    return true;
}

QString imageSuffix(const QJsonObject &document)
{
    // "JPG" gives "jpg"; "tar.gz", because of its dot, and a missing member give "png".
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,8}$"));
    const QString suffix = document.value(QStringLiteral("imageExt")).toString().toLower();
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("png");
}

bool createProfileFromExport(GamepadProfileStore &store, const QJsonObject &document, GamepadProfile &out,
                             QString *error)
{
    if (document.value(QStringLiteral("type")).toString() != DocumentType)
        return false;
    // A profile tied to a gamepad never comes in: the association belongs to
    // the machine it was made on.
    if (!document.value(QStringLiteral("deviceName")).toString().isEmpty())
        return false;
    // A missing overlay, one that is not an object and a bare {} all come out empty here.
    const QJsonObject overlay = document.value(QStringLiteral("overlay")).toObject();
    if (overlay.isEmpty())
        return false;
    const QJsonValue name = document.value(QStringLiteral("name"));
    const QByteArray picture = QByteArray::fromBase64(
        document.value(QStringLiteral("imageBase64")).toString().toLatin1());
    return store.createFromExchange(name.isString() ? name.toString() : ProfilesTr::tr("Gamepad importé"), picture,
                                    imageSuffix(document), overlay, out, error);
}

} // namespace GamepadProfileExchange
