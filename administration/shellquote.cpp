/*
 * Quotes values as single shell words and joins them into one "sh -c" line.
 */
#include "shellquote.h"

QString shellQuote(const QString &text)
{
    QString quoted = text;
    // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString shellScriptCommand(const QString &script, const QStringList &arguments)
{
    // "sh" fills $0, the name the script's own error messages carry.
    QString command = QStringLiteral("sh -c ") + shellQuote(script) + QStringLiteral(" sh");
    for (const QString &argument : arguments)
        command += QLatin1Char(' ') + shellQuote(argument);
    return command;
}
