/*
 * Shades a sphere by treating each pixel inside a unit disc as a point on its surface, with a
 * normal derived from its position. The angle between normal and light picks one of three tones or
 * a blend of two. A checker, a rim and a highlight are then mixed over that colour in this order,
 * so a later layer covers an earlier one. Directions use image coordinates, with y pointing down.
 */
#include "joysticksphere.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace {

// Blends red, green, blue and alpha linearly by the fraction k toward target.
QColor mixed(const QColor &from, const QColor &target, double k)
{
    return QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * k),
                            float(from.greenF() + (target.greenF() - from.greenF()) * k),
                            float(from.blueF() + (target.blueF() - from.blueF()) * k),
                            float(from.alphaF() + (target.alphaF() - from.alphaF()) * k));
}

double smoothstep(double s)
{
    // Clamping first holds the curve at 0 or 1 outside the range; s = 0.25 gives 0.0625 * 2.5 =
    // 0.156.
    s = std::clamp(s, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

// Each blend spans 0.24 and ends where the next flat band begins (0.33 + 0.24 = 0.57), so the
// tones join without a step. Level 0.45 lies halfway between shadow and body.
QColor shaded(double level, const QColor &shadow, const QColor &body, const QColor &highlight)
{
    if (level < 0.33)
        return shadow;
    if (level < 0.57)
        return mixed(shadow, body, smoothstep((level - 0.33) / 0.24));
    if (level < 0.68)
        return body;
    if (level < 0.92)
        return mixed(body, highlight, smoothstep((level - 0.68) / 0.24));
    return highlight;
}

QColor saturated(const QColor &color)
{
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    color.getHslF(&hue, &saturation, &lightness, &alpha);
    // Grey has hue -1, which fromHslF accepts, and its zero saturation stays zero.
    return QColor::fromHslF(hue, std::clamp(saturation * 1.18f, 0.0f, 1.0f), lightness, alpha);
}

} // namespace

QImage joystickSphere(double radius, double devicePixelRatio, const QColor &color, QPointF light, double opacity)
{
    // Radius 20 at ratio 1 gives 80 pixels, shown 40 units wide because the image's own ratio is
    // doubled below.
    const int n = std::max(2, int(std::ceil(4.0 * radius * devicePixelRatio)));
    QImage image(n, n, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(2.0 * devicePixelRatio);
    const double m = n / 2.0;

    const QVector3D l = QVector3D(float(light.x()), float(light.y()), 0.9f).normalized();
    // Halfway between the light and a viewer looking straight down z; the highlight sits where the
    // surface normal equals this vector.
    const QVector3D h = QVector3D(l.x(), l.y(), l.z() + 1.0f).normalized();

    const QColor shadow = mixed(color, QColor(0, 20, 55), 0.25);
    const QColor highlight = mixed(color, Qt::white, 0.45);
    const QColor rim = mixed(color.lighter(170), Qt::white, 0.7);
    const double lightAngle = std::atan2(l.y(), l.x());
    const double cosA = std::cos(lightAngle);
    const double sinA = std::sin(lightAngle);
    const double spread = (0.22 * m) * (0.22 * m) + 1e-5;

    for (int i = 0; i < n; ++i) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(i));
        for (int j = 0; j < n; ++j) {
            const double x = (j + 0.5 - m) / m;
            const double y = (i + 0.5 - m) / m;
            const double rho2 = x * x + y * y;
            if (rho2 > 1.0)
                continue;
            const double nz = std::sqrt(1.0 - rho2);
            const double level = std::clamp(x * l.x() + y * l.y() + nz * l.z(), 0.0, 1.0);

            QColor pixel = saturated(shaded(level, shadow, color, highlight));
            if (level < 0.45) {
                const double px = x * m;
                const double py = y * m;
                // Checker cells are 10 image pixels wide and turn with the light's angle. floor
                // keeps the cells around zero the same size as the others.
                const int u = int(std::floor((cosA * px - sinA * py) * 0.1));
                const int v = int(std::floor((sinA * px + cosA * py) * 0.1));
                if ((u + v) % 2 == 0)
                    pixel = mixed(pixel, Qt::black, (1.0 - smoothstep(level / 0.45)) * 0.08);
            }
            const double edge = 1.0 - std::clamp(nz, 0.0, 1.0);
            if (edge > 0.8)
                pixel = mixed(pixel, rim, std::clamp((edge - 0.8) / 0.2, 0.0, 1.0) * 0.45);
            const double di = i - m - h.y() * m;
            const double dj = j - m - h.x() * m;
            const double k = std::exp(-(di * di + dj * dj) / spread * 7.5);
            if (k > 0.25)
                pixel = mixed(pixel, Qt::white, std::clamp((k - 0.25) * 0.9, 0.0, 1.0));

            // Alpha fades over the outer 1/24 of the radius to smooth the outline. Opacity has to
            // stay within 0 to 1, as qRgba keeps only the low eight bits.
            const double alpha = std::clamp((1.0 - std::sqrt(rho2)) * 24.0, 0.0, 1.0) * opacity * 255.0;
            line[j] = qRgba(int(pixel.redF() * 255.0), int(pixel.greenF() * 255.0), int(pixel.blueF() * 255.0),
                            int(alpha));
        }
    }
    return image;
}
