#pragma once

#include <QString>

// A terminal's output made plain for programs that read it line by line:
// operating-system commands, device-control strings and control sequences
// removed, and every carriage return made a line feed (a CR LF pair gives
// one), so that a report redrawn in place still ends its line.
namespace TerminalText {
QString clean(const QString &text);
}
