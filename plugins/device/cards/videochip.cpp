/*
 * Turns a list of "label|url" entries into small square chips with a position, a label, a URL and
 * a stream kind. It keeps no state: layout() computes the chips afresh from the area and the
 * entries, so equal arguments give equal rectangles to whoever draws or hit-tests them.
 */
#include "videochip.h"

#include <algorithm>

namespace {
constexpr int chipSide = 20;
constexpr int chipStep = 28;
constexpr int chipGap = chipStep - chipSide;
} // namespace

QString VideoChip::tooltip() const
{
    if (isOverflow())
        return QString();
    return label.isEmpty() ? text : QStringLiteral("%1\n%2").arg(label, text);
}

QString VideoChip::kindOf(const QString &url)
{
    for (const char *scheme : {"rtsp", "rtp", "udp", "http"}) {
        if (url.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return QLatin1String(scheme);
    }
    if (url.startsWith(QLatin1String("av"), Qt::CaseInsensitive))
        return QStringLiteral("av1");
    return QString();
}

QList<VideoChip> VideoChip::layout(const QRect &area, const QStringList &entries)
{
    QList<VideoChip> chips;
    if (area.width() < 1)
        return chips;
    // The last chip needs no gap after it, hence the gap added to the width: 76 pixels hold (76 +
    // 8) / 28 = 3 chips, where 76 / 28 would give 2.
    const int slots = std::max((area.width() + chipGap) / chipStep, 0);
    const int shown = std::min(slots, int(entries.size()));
    int x = area.center().x() - (shown < 1 ? 0 : chipStep * shown - chipGap) / 2;
    const int y = area.center().y() - chipSide / 2;
    for (int i = 0; i < shown; ++i) {
        const QString &entry = entries.at(i);
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        VideoChip chip;
        // Only the first bar splits, so a URL may contain bars itself. Without a label before the
        // bar, the whole entry is kept as the text.
        if (bar >= 1) {
            chip.label = entry.left(bar);
            chip.text = entry.mid(bar + 1);
        } else {
            chip.text = entry;
        }
        chip.kind = kindOf(chip.text);
        chip.rect = QRect(x, y, chipSide, chipSide);
        chips.append(chip);
        x += chipStep;
    }
    if (entries.size() > shown && shown >= 1) {
        VideoChip overflow;
        overflow.rect = QRect(x, y, chipSide, chipSide);
        overflow.text = QStringLiteral("+%1").arg(entries.size() - shown);
        chips.append(overflow);
    }
    return chips;
}
