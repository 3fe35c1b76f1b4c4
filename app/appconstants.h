#pragma once

// The shell's names, written once: the resources its window, splash screen,
// theme and sign-up show, and the settings its windows keep.
namespace AppConstants {

// The logo: the program's colours in a file for each theme, drawn when the
// vector forms cannot be; the vector forms of the window's corner, of the
// theme's icon and of the splash screen.
inline constexpr char logoLight[] = ":/img/Ressources/logo/OV_logo.png";
inline constexpr char logoDark[] = ":/img/Ressources/logo/OV_logo_dark.png";
inline constexpr char logoSoftSvg[] = ":/img/Ressources/logo/LOGO Orvanta icon soft.svg";
inline constexpr char logoIconWhiteSvg[] = ":/img/Ressources/logo/LOGO Orvanta icon white.svg";
inline constexpr char logoWhiteSvg[] = ":/img/Ressources/logo/LOGO Orvanta white.svg";

// The style sheet every theme starts from, and the themes' tokens ("%1" is
// the theme's id).
inline constexpr char baseStyleSheet[] = ":/styles/Ressources/talvek_dark.qss";
inline constexpr char themeTokens[] = ":/styles/themes/%1.json";

// The avatars offered at sign-up, and the one given when none is picked.
inline constexpr char avatarFolder[] = ":/Avatars/Ressources/assets";
inline constexpr char defaultAvatar[] = ":/Avatars/Ressources/assets/ajouter-un-ami.png";

// The system action profile the program ships, put in the data folder when
// the operator has none there.
inline constexpr char shippedSystemProfile[] = ":/protocols/Ressources/profiles/system/systemConfig.json";

// The main window's place on the screen.
inline constexpr char mainWindowGroup[] = "MainWindow";
inline constexpr char normalGeometryKey[] = "normalGeometry";
inline constexpr char maximizedKey[] = "isMaximized";

// The log console's file and filter rules.
inline constexpr char logWindowGroup[] = "DebugLogWindow";

} // namespace AppConstants
