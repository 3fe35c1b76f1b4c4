#pragma once

#include <QString>

// A package's release notes as the rich text of the update tab: one titled
// section per part that has text, lines beginning with "-" as a bullet list,
// other text as paragraphs. Every piece of the notes is escaped: they come
// from the package, not from us.
namespace ChangelogHtml {

QString changelogHtml(const QString &description, const QString &fixes, const QString &features);
QString changelogSection(const QString &title, const QString &body);
QString bulletListHtml(const QString &text);

} // namespace ChangelogHtml
