#pragma once

#include <QCoreApplication>
#include <QString>

// The profile library's file names, meta.json members and the translation
// context of its texts, written once.
namespace ProfileConstants {

inline const QString MetaFile = QStringLiteral("meta.json");
inline const QString OverlayFile = QStringLiteral("overlay.json");
inline const QString ActionProfileFile = QStringLiteral("configActionGamepad.json");
inline const QString DefaultImageFile = QStringLiteral("image.png");
inline const QString MetaType = QStringLiteral("GamepadDefinderMeta");
inline constexpr int MetaVersion = 2;
inline const QString DefaultProfileName = QStringLiteral("Gamepad");

} // namespace ProfileConstants

// Every text of the library shares the library window's context.
struct ProfilesTr
{
    Q_DECLARE_TR_FUNCTIONS(GamepadDefinder)
};
