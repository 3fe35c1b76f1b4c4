#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The untranslated texts of a form file: every retranslation of an overlay
// starts again from these, never from a text already translated.
struct OverlayTextCatalogue
{
    QString className;
    QHash<QString, QString> texts;
    QHash<QString, QString> titles;
    QHash<QString, QString> toolTips;

    static OverlayTextCatalogue scan(const QByteArray &formFile);
};
