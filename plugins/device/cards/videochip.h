#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// One small stream picture of a device card, or the "+N" chip that stands for
// the streams that did not fit.
struct VideoChip
{
    QRect rect;
    QString text;
    QString label;
    QString kind;

    bool isOverflow() const { return text.startsWith(QLatin1Char('+')); }
    // What hovering the chip tells: the URL, under its label when it has one.
    QString tooltip() const;

    // Lays the chips of ENTRIES ("label|url" each) out as a centred row in
    // AREA, as many as fit, then an overflow chip.
    static QList<VideoChip> layout(const QRect &area, const QStringList &entries);
    // The stream kind a URL's scheme names, for its picture.
    static QString kindOf(const QString &url);
};
