#pragma once

#include <gamepad/profiles/gamepadprofile.h>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class GamepadProfileStore;
class QMimeData;

// A profile that is tied to no gamepad, as one self-contained document: its
// name, its overlay and its picture. It travels as a "*.talvek.json" file or
// through the clipboard, and comes back into a library as a new profile.
namespace GamepadProfileExchange {

inline const QString DocumentType = QStringLiteral("TalvekGamepad");
inline const QString MimeType = QStringLiteral("application/x-talvek-gamepad");
inline const QString FileSuffix = QStringLiteral(".talvek.json");
// A document, file or clipboard, larger than this is refused unread: a
// picture of a gamepad never needs more.
inline constexpr qint64 MaxDocumentBytes = 32 * 1024 * 1024;

QJsonObject buildExportObject(const GamepadProfile &profile, const QByteArray &overlayJson);
// The clipboard's content: the document as compact JSON, as its own type and
// as text.
QMimeData *mimeDataFor(const QJsonObject &document);
// False with the operator's reason for bytes that are no exchange document.
bool parseClipboardData(const QByteArray &bytes, QJsonObject *out, QString *error);
// The picture's file suffix a document gives: 1 to 8 letters or digits in
// lower case, else "png", so that it can never name another file.
QString imageSuffix(const QJsonObject &document);
// A new profile of `store` from a document; false, with `error` set only
// when a file could not be written, for a document of another type, without
// an overlay or tied to a gamepad.
bool createProfileFromExport(GamepadProfileStore &store, const QJsonObject &document, GamepadProfile &out,
                             QString *error);

} // namespace GamepadProfileExchange
