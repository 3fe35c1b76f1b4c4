#pragma once

#include "fluidshaders.h"

#include <QSizeF>

#include <QOpenGLFunctions_4_3_Core>

#include <array>
#include <memory>

class ParticleBuffers;
class QOpenGLShaderProgram;
struct FluidSettings;

// Advances the particle fluid on the GPU: per substep it integrates, forces
// the wave band, bins the particles into the neighbour grid, solves the
// density constraints and updates and smooths the velocities, one compute
// dispatch per stage. Needs the owner's context current in every call.
class FluidSolver
{
public:
    explicit FluidSolver(QOpenGLFunctions_4_3_Core *gl);
    ~FluidSolver();
    FluidSolver(const FluidSolver &) = delete;
    FluidSolver &operator=(const FluidSolver &) = delete;

    // Substeps for a frame of dt seconds: enough for a particle at the speed
    // limit to move at most 0.6 of its radius per substep, within 1 ... cap.
    static int substepCount(double maxSpeed, double pointRadiusPx, double dt, int maxSubsteps);

    void step(double dt, int count, QSizeF domain, const FluidSettings &settings, ParticleBuffers &buffers);
    double simulatedTime() const { return m_simulatedTime; }

private:
    void writeParameters(int count, int substeps, float tau, QSizeF domain, const FluidSettings &settings, QSize grid);
    void dispatch(FluidShaders::Stage stage, GLuint groups);

    QOpenGLFunctions_4_3_Core *m_gl;
    std::array<std::unique_ptr<QOpenGLShaderProgram>, FluidShaders::StageCount> m_programs;
    GLuint m_parameters = 0;
    double m_simulatedTime = 0;
};
