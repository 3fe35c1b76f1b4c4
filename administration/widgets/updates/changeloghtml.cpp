/*
 * Turns the three texts of a package's notes into one styled block: changelogHtml calls
 * changelogSection for each, and that chooses between a list and plain lines. A blank text gives
 * no section, not even its title, while the outer block is returned even when all three are blank.
 * Two of the titles are French on a French system and English on others.
 */
#include "changeloghtml.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace ChangelogHtml {

QString changelogHtml(const QString &description, const QString &fixes, const QString &features)
{
    const bool french = QLocale::system().language() == QLocale::French;
    return QStringLiteral("<div style=\"color:#E8F0F5; font-size:12px;\">")
           + changelogSection(QStringLiteral("DESCRIPTION"), description)
           + changelogSection(french ? QStringLiteral("CORRECTIONS") : QStringLiteral("FIXES"), fixes)
           + changelogSection(french ? QStringLiteral("NOUVEAUTES") : QStringLiteral("NEW FEATURES"), features)
           + QStringLiteral("</div>");
}

QString changelogSection(const QString &title, const QString &body)
{
    if (body.trimmed().isEmpty())
        return QString();
    const QStringList lines = body.split(QLatin1Char('\n'));
    // A single line starting with a dash makes the whole body a list, its other lines included.
    const bool bullets = std::any_of(lines.cbegin(), lines.cend(),
                                     [](const QString &line) { return line.trimmed().startsWith(QLatin1Char('-')); });
    // Escaping comes before the line feeds are replaced, or the line break tags would be escaped
    // too.
    const QString content = bullets
                                ? bulletListHtml(body)
                                : QStringLiteral("<div style=\"margin:6px 0 10px 0;\">%1</div>")
                                      .arg(body.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    return QStringLiteral(
               "<div style=\"margin-top:8px;\"><div style=\"color:#6EC8D7; font-size:12px; "
               "letter-spacing:2px; font-weight:700;\">%1</div>%2</div>")
        .arg(title, content);
}

// Each line that is not blank becomes an item, and one leading dash is dropped: the lines
// "Fixed:", "- a", a blank one and "- b" give the items "Fixed:", "a" and "b".
QString bulletListHtml(const QString &text)
{
    QString items;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QString item = line.trimmed();
        if (item.isEmpty())
            continue;
        if (item.startsWith(QLatin1Char('-')))
            item = item.mid(1).trimmed();
        items += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    }
    if (items.isEmpty())
        return QString();
    return QStringLiteral("<ul style=\"margin:6px 0 10px 18px; padding:0;\">%1</ul>").arg(items);
}

} // namespace ChangelogHtml
