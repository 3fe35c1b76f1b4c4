#pragma once

#include <QSizeF>
#include <QVector2D>

#include <vector>

// Where the particles start: a jittered lattice in the upper half of the
// domain, then random places for those the lattice cannot hold.
struct ParticleSeed
{
    std::vector<QVector2D> positions;
    float radius = 0;
};

ParticleSeed seedParticles(int count, QSizeF domain, double pointRadiusPx);
