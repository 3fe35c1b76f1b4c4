/*
 * Reads control-style text into a table from key to list of lines, and picks release notes out of
 * it by language. parseDebInfo takes off the extra indent where there is one and hands over to
 * parse.
 */
#include "packagecontrol.h"

#include <QRegularExpression>

PackageControl PackageControl::parse(const QString &text)
{
    static const QRegularExpression field(QStringLiteral("^\\s*([^:]+):\\s*(.*)$"));
    PackageControl control;
    QString key;
    const auto append = [&](const QString &value) {
        // Lines before the first key belong to no field and are dropped.
        if (key.isEmpty())
            return;
        // A full stop alone is the control files' way to write a blank line.
        control.m_fields[key].append(value.trimmed() == QLatin1String(".") ? QString() : value);
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            // A blank line does not end the field; noteText drops those left at the end.
            append(QString());
        } else if (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) {
            append(line.mid(1).trimmed());
        } else if (const QRegularExpressionMatch match = field.match(line); match.hasMatch()) {
            // A repeated key adds to the same list, and value() still returns the first entry.
            key = match.captured(1).trimmed();
            append(match.captured(2).trimmed());
        } else if (line.trimmed().startsWith(QLatin1Char('-'))) {
            append(line.trimmed());
        }
    }
    return control;
}

PackageControl PackageControl::parseDebInfo(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : std::as_const(lines)) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char(' ')))
            return parse(text);
    }
    // Only one character goes, so a continuation line indented by two spaces keeps one and is
    // still told from a key.
    for (QString &line : lines)
        line.remove(0, 1);
    return parse(lines.join(QLatin1Char('\n')));
}

QString PackageControl::value(const QString &key) const
{
    return m_fields.value(key).value(0).trimmed();
}

QStringList PackageControl::values(const QString &key) const
{
    return m_fields.value(key);
}

QString PackageControl::noteText(const QString &key, bool french) const
{
    const QStringList plain = values(key);
    const QStringList english = values(key + QStringLiteral("-en"));
    // The other language steps in only when the key is absent: a key with an empty value has a
    // list of one empty line and still wins.
    QStringList lines = french ? (plain.isEmpty() ? english : plain) : (english.isEmpty() ? plain : english);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n')).trimmed();
}

PackageControl::ReleaseNotes PackageControl::notes(bool french) const
{
    return ReleaseNotes {noteText(QStringLiteral("Description"), french), noteText(QStringLiteral("Fix"), french),
                         noteText(QStringLiteral("New-Features"), french)};
}
