/*
 * Places the starting particles in rows over half of the domain's height and scatters those that
 * do not fit at random over the whole domain.
 */
#include "particleseeder.h"

#include <QRandomGenerator64>

#include <algorithm>

ParticleSeed seedParticles(int count, QSizeF domain, double pointRadiusPx)
{
    ParticleSeed seed;
    const float r = std::max(float(pointRadiusPx), 0.6f);
    const float spacing = 1.9f * r;
    seed.radius = r;
    seed.positions.reserve(std::size_t(std::max(count, 0)));

    QRandomGenerator64 *random = QRandomGenerator64::global();
    // With a radius of 2 the spacing is 3.8, so 800 x 600 gives 208 columns and 78 rows, room for
    // 16224 particles.
    const int columns = std::max(1, int(domain.width() / spacing) - 2);
    const int rows = std::max(1, int(0.5 * domain.height() / spacing));
    for (int k = 1; k <= rows && int(seed.positions.size()) < count; ++k) {
        for (int c = 1; c <= columns && int(seed.positions.size()) < count; ++c) {
            const float jitter = float(random->bounded(1000)) / 1000.0f * 0.2f;
            seed.positions.emplace_back(r + float(c) * spacing + jitter, r + float(k) * spacing);
        }
    }

    // At least 1, because bounded() needs a positive range.
    const int spanX = int(std::max(domain.width() - 2 * r, 1.0));
    const int spanY = int(std::max(domain.height() - 2 * r, 1.0));
    while (int(seed.positions.size()) < count)
        seed.positions.emplace_back(r + float(random->bounded(spanX)), r + float(random->bounded(spanY)));
    return seed;
}
