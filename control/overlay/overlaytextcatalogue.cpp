/*
 * Parses a form's XML on its own, apart from the widget loader, and files the source strings by
 * widget name in three tables: texts, titles and tool tips. XML that cannot be parsed gives an
 * empty catalogue.
 */
#include "overlaytextcatalogue.h"

#include <QDomDocument>
#include <QDomElement>

OverlayTextCatalogue OverlayTextCatalogue::scan(const QByteArray &formFile)
{
    OverlayTextCatalogue catalogue;
    QDomDocument document;
    if (!document.setContent(formFile))
        return catalogue;
    // Only a direct child of the root element counts, so a class element deeper in the file is not
    // taken for the form's.
    catalogue.className = document.documentElement().firstChildElement(QStringLiteral("class")).text().trimmed();

    const QDomNodeList widgets = document.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.count(); ++i) {
        const QDomElement widget = widgets.at(i).toElement();
        const QString name = widget.attribute(QStringLiteral("name")).trimmed();
        // The name is the key of all three tables; without one a text could not be matched to its
        // widget.
        if (name.isEmpty())
            continue;
        // The outer list holds widgets of every depth, so only direct properties are read here; a
        // nested widget's text is never credited to its parent.
        for (QDomElement property = widget.firstChildElement(QStringLiteral("property")); !property.isNull();
             property = property.nextSiblingElement(QStringLiteral("property"))) {
            const QString kind = property.attribute(QStringLiteral("name"));
            QHash<QString, QString> *found = kind == QLatin1String("text")      ? &catalogue.texts
                                             : kind == QLatin1String("title")   ? &catalogue.titles
                                             : kind == QLatin1String("toolTip") ? &catalogue.toolTips
                                                                                : nullptr;
            if (!found)
                continue;
            const QDomElement string = property.firstChildElement(QStringLiteral("string"));
            // Texts marked not to be translated stay out: a language change
            // takes their current text as it finds it.
            if (string.isNull() || string.attribute(QStringLiteral("notr")) == QLatin1String("true"))
                continue;
            // With a repeated name the last text wins.
            found->insert(name, string.text());
        }
    }
    return catalogue;
}
