#include "terminaltext.h"

#include <QRegularExpression>

namespace TerminalText {

QString clean(const QString &text)
{
    // Ended by BEL or by ESC backslash.
    static const QRegularExpression osc(QStringLiteral("\\x1B\\][^\\x07]*(?:\\x07|\\x1B\\\\)"));
    // Device control, privacy message and application program command strings.
    static const QRegularExpression strings(QStringLiteral("\\x1B[P\\^_].*?\\x1B\\\\"));
    static const QRegularExpression csi(QStringLiteral("\\x1B\\[[0-?]*[ -/]*[@-~]"));

    QString out = text;
    out.remove(osc);
    out.remove(strings);
    out.remove(csi);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace TerminalText
