#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

// Looks at what a window shows on the X server (overlays painted over the
// OpenGL picture included) for the video view tests.
namespace ViewProbe {

inline QImage grab(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 60)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QString name(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

using Expectations = QList<QPair<QPoint, QColor>>;

// The first point of `expected` whose pixel differs, described; empty when
// all match.
inline QString mismatch(const QImage &image, const Expectations &expected, int tolerance = 60)
{
    for (const auto &[point, colour] : expected) {
        const QColor actual = image.pixelColor(point);
        if (!near(actual, colour, tolerance))
            return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                .arg(point.x())
                .arg(point.y())
                .arg(name(actual), name(colour));
    }
    return QString();
}

// Waits until the window shows the expected colours; the last mismatch in
// `why` otherwise.
inline bool waitForColours(QWidget *window, const Expectations &expected, int timeoutMs, QString *why,
                           int tolerance = 60)
{
    QString last;
    const bool ok = QTest::qWaitFor(
        [&] {
            last = mismatch(grab(window), expected, tolerance);
            return last.isEmpty();
        },
        timeoutMs);
    if (why)
        *why = last;
    return ok;
}

} // namespace ViewProbe
