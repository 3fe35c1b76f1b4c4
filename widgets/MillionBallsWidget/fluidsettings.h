#pragma once

#include <QPointF>
#include <QVector2D>

// What the particle fluid view lets its users tune, stored as the view's
// properties accept it (bounds already applied).
struct FluidSettings
{
    int particleCount = 100000;
    double pointRadiusPx = 2;
    bool densityColoring = true;
    double densityMin = 4;
    double densityMax = 20;
    double densityGamma = 1.1;
    double whiteBoost = 0.35;
    double gravity = 1900;
    double smoothingRadius = 12;
    double restDensity = 12;
    double xsphViscosity = 0.03;
    double cohesion = 0.01;
    double constraintStiffness = 0.1;
    double constraintExponent = 4;
    int solverIterations = 4;
    int maxSubsteps = 3;
    double drag = 0.02;
    double restitution = 0.1;
    double wallFriction = 0.03;
    double maxSpeed = 2500;
    bool waveEnabled = true;
    double waveFrequencyHz = 1;
    double waveAmplitude = 220;
    double waveBandPx = 24;
    bool waveVertical = true;
    QPointF waveCenter = QPointF(100, 0);
    QVector2D waveDirection = QVector2D(1, 0);
    double waveJitter = 0.3;
};
