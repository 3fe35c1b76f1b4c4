/*
 * Maps a value within a range to one of several equally wide steps, each with its own image, and
 * paints that image centred in the widget. Loaded images are kept untinted, and a tinted copy of
 * each is rebuilt whenever the paths or the tint change, so painting only picks and scales. Images
 * have to be loaded with setIconPaths() before setValue() has an effect.
 */
#include "progressicon.h"

#include <QPainter>

#include <cmath>

namespace {

// Range bounds may be 0: compare them shifted by one.
bool sameBound(double a, double b)
{
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

} // namespace

ProgressIcon::ProgressIcon(QWidget *parent)
    : QWidget(parent)
{
}

void ProgressIcon::setIconPaths(const QStringList &paths)
{
    if (paths == m_iconPaths)
        return;
    m_iconPaths = paths;
    m_sources.clear();
    for (const QString &path : paths) {
        // Images that fail to load are skipped, so indexes count loaded images and not paths.
        const QImage image(path);
        if (!image.isNull())
            m_sources.append(image);
    }
    rebuildTinted();
    Q_EMIT iconPathsChanged();
    update();
}

void ProgressIcon::setMinValue(double value)
{
    if (sameBound(value, m_minValue))
        return;
    m_minValue = value;
    Q_EMIT rangeChanged();
    update();
}

void ProgressIcon::setMaxValue(double value)
{
    if (sameBound(value, m_maxValue))
        return;
    m_maxValue = value;
    Q_EMIT rangeChanged();
    update();
}

void ProgressIcon::setValue(double value)
{
    if (m_sources.isEmpty())
        return;
    // A NaN reading says nothing about the level: keep what is shown.
    if (std::isnan(value))
        return;
    m_value = qMin(qMax(value, m_minValue), m_maxValue);
    const int count = int(m_sources.size());
    const double span = m_maxValue - m_minValue;
    int index = 0;
    // With four images over 0 to 100, a value of 60 gives 2.4 and so index 2. The maximum gives 4,
    // which the bound brings back to 3. An empty, reversed or infinite range shows the first
    // image.
    if (span > 0.0 && std::isfinite(span))
        index = qBound(0, int((m_value - m_minValue) / span * count), count - 1);
    if (index == m_index)
        return;
    m_index = index;
    Q_EMIT valueChanged();
    update();
}

void ProgressIcon::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    rebuildTinted();
    Q_EMIT tintChanged();
    update();
}

void ProgressIcon::rebuildTinted()
{
    m_tinted.clear();
    // No tint means the images as loaded; filling with a transparent colour would erase them.
    const bool plain = !m_tint.isValid() || m_tint == QColor(Qt::transparent);
    for (const QImage &source : std::as_const(m_sources)) {
        if (plain) {
            m_tinted.append(source);
            continue;
        }
        QImage tinted(source.size(), QImage::Format_ARGB32_Premultiplied);
        tinted.fill(Qt::transparent);
        QPainter painter(&tinted);
        painter.drawImage(0, 0, source);
        // SourceIn keeps the alpha of the drawn image and replaces its colour, so the shape and
        // its soft edges survive.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tinted.rect(), m_tint);
        painter.end();
        m_tinted.append(tinted);
    }
}

// With no images this still returns 0, so a caller must check for an empty list before using it as
// an index.
int ProgressIcon::currentIndex() const
{
    // The list may have shrunk since the index was computed.
    return qMax(0, qMin(m_index, int(m_tinted.size()) - 1));
}

void ProgressIcon::paintEvent(QPaintEvent *)
{
    if (m_tinted.isEmpty())
        return;
    // Scaled afresh from the full-size copy, so repeated resizing does not blur it. In a widget of
    // 100 by 40 a square image becomes 40 by 40 and starts at x 30.
    const QImage scaled = m_tinted.at(currentIndex()).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}
