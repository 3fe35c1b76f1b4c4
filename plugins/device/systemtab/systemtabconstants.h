#pragma once

#include <QString>

// What the System tab types on the onboard computer and how its status line
// is coloured, written once.
namespace SystemTabConstants {

inline const QString logCommand = QStringLiteral("journalctl -u corvane-startup.service -f");
inline const QString defaultDevice = QStringLiteral("eth0");

inline const QString infoStyle = QStringLiteral("color: #6EC8D7;");
inline const QString errorStyle = QStringLiteral("color: #F6DADA;");

// Ctrl-C, as the terminal sends it: ends a following command on the board.
inline const QString interrupt = QStringLiteral("\x03");

} // namespace SystemTabConstants
