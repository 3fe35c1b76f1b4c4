/*
 * Runs the fluid's compute stages on buffers owned by the caller. A frame is split into equal
 * substeps, and each one uploads its parameters, moves and bins the particles, repeats the three
 * solver stages and then derives velocities. The programs and the uniform buffer live as long as
 * the solver, and the simulated time carries over between frames. The stage order is fixed, since
 * each works on buffers filled by earlier ones.
 */
#include "fluidsolver.h"
#include "fluidsettings.h"
#include "particlebuffers.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

namespace {

// Must equal local_size_x in the shader header.
constexpr GLuint groupSize = 256;
// Must equal the binding of Params in the shader header.
constexpr GLuint parameterBinding = 10;

// The std140 parameter block the compute stages read, row by row.
struct ParameterBlock
{
    // Each row is four 4-byte values, matching a vec4 or ivec4, so std140 adds no padding.
    // Reordering rows here requires the same change in the GLSL block.
    qint32 counts[4];
    float time[4];
    float gravity[4];
    float domain[4];
    float fluid[4];
    float solver[4];
    qint32 grid[4];
    qint32 waveFlags[4];
    float wave[4];
    float waveGeometry[4];
};
static_assert(sizeof(ParameterBlock) == 160);

} // namespace

FluidSolver::FluidSolver(QOpenGLFunctions_4_3_Core *gl)
    : m_gl(gl)
{
    for (int s = 0; s < FluidShaders::StageCount; ++s) {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        program->addShaderFromSourceCode(QOpenGLShader::Compute, FluidShaders::computeSource(FluidShaders::Stage(s)));
        // A failed link is only logged, and the program keeps its place so that indices still
        // match the stages.
        if (!program->link())
            qWarning() << "Compute link error:" << program->log();
        m_programs[s] = std::move(program);
    }
    m_gl->glGenBuffers(1, &m_parameters);
    m_gl->glBindBuffer(GL_UNIFORM_BUFFER, m_parameters);
    // Reserves the storage once; writeParameters replaces the contents in each substep.
    m_gl->glBufferData(GL_UNIFORM_BUFFER, sizeof(ParameterBlock), nullptr, GL_DYNAMIC_DRAW);
    m_gl->glBindBufferBase(GL_UNIFORM_BUFFER, parameterBinding, m_parameters);
}

FluidSolver::~FluidSolver()
{
    m_gl->glDeleteBuffers(1, &m_parameters);
}

int FluidSolver::substepCount(double maxSpeed, double pointRadiusPx, double dt, int maxSubsteps)
{
    const double perSubstep = std::max(0.6 * pointRadiusPx, 0.001);
    // At speed 2500, radius 2 and 1/60 second, 41.7 pixels / 1.2 asks for 35 substeps, which a cap
    // of 3 reduces to 3. The cap must be at least 1, because step() divides by the result.
    const int wanted = std::max(1, int(std::ceil(maxSpeed * dt / perSubstep)));
    return std::min(wanted, maxSubsteps);
}

void FluidSolver::step(double dt, int count, QSizeF domain, const FluidSettings &settings, ParticleBuffers &buffers)
{
    if (count < 1)
        return;
    const int substeps = substepCount(settings.maxSpeed, settings.pointRadiusPx, dt, settings.maxSubsteps);
    const float tau = float(dt / substeps);
    // Rounds up so that the last particles get a group: 100000 need 391 groups, or 100096
    // invocations, and the shader's main() skips the surplus.
    const GLuint groups = (GLuint(count) + groupSize - 1) / groupSize;
    const bool wave = settings.waveEnabled && settings.waveAmplitude > 0 && settings.waveBandPx > 0;

    // Binding points belong to the context and may have been changed since the last frame.
    m_gl->glBindBufferBase(GL_UNIFORM_BUFFER, parameterBinding, m_parameters);
    buffers.bind();
    for (int s = 0; s < substeps; ++s) {
        // Advanced before the upload, so the shaders see the time at the substep's end.
        m_simulatedTime += tau;
        writeParameters(count, substeps, tau, domain, settings, buffers.gridSize());
        dispatch(FluidShaders::Integrate, groups);
        if (wave)
            dispatch(FluidShaders::Wave, groups);
        // The counts were read by the last substep's shaders before they are
        // cleared.
        m_gl->glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
        buffers.clearCellCounts();
        // Binning has to follow the move and start from zero counts. The solver iterations below
        // reuse these bins although they shift the particles slightly.
        dispatch(FluidShaders::Bin, groups);
        for (int k = 0; k < settings.solverIterations; ++k) {
            dispatch(FluidShaders::DensityLambda, groups);
            dispatch(FluidShaders::Correction, groups);
            dispatch(FluidShaders::ApplyConfine, groups);
        }
        dispatch(FluidShaders::VelocityUpdate, groups);
        // The swap belongs to the dispatch: without a fresh result in the second velocity buffer,
        // it would bring in outdated velocities.
        if (settings.xsphViscosity > 0) {
            dispatch(FluidShaders::Viscosity, groups);
            buffers.swapVelocities();
        }
    }
    // The draw pass issues the storage and vertex barrier before it reads
    // the positions.
}

void FluidSolver::writeParameters(int count, int substeps, float tau, QSizeF domain, const FluidSettings &settings,
                                  QSize grid)
{
    const ParameterBlock block = {
        {count, settings.solverIterations, substeps, 0},
        {tau, float(settings.drag), float(m_simulatedTime), 0},
        {0, float(settings.gravity), 0, 0},
        {float(domain.width()), float(domain.height()), float(settings.restitution), float(settings.wallFriction)},
        {float(settings.smoothingRadius), float(settings.restDensity), float(settings.xsphViscosity),
         float(settings.cohesion)},
        {float(settings.constraintStiffness), float(settings.constraintExponent), float(settings.maxSpeed), 0},
        {grid.width(), grid.height(), ParticleBuffers::slotsPerCell, 0},
        {settings.waveEnabled ? 1 : 0, settings.waveVertical ? 1 : 0, 0, 0},
        {float(settings.waveFrequencyHz), float(settings.waveAmplitude), float(settings.waveBandPx),
         float(settings.waveJitter)},
        {settings.waveDirection.x(), settings.waveDirection.y(), float(settings.waveCenter.x()),
         float(settings.waveCenter.y())},
    };
    m_gl->glBindBuffer(GL_UNIFORM_BUFFER, m_parameters);
    // OpenGL keeps command order, so dispatches issued earlier still read the previous parameters.
    m_gl->glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
}

void FluidSolver::dispatch(FluidShaders::Stage stage, GLuint groups)
{
    m_programs[stage]->bind();
    m_gl->glDispatchCompute(groups, 1, 1);
    // Makes this stage's buffer writes visible to the next dispatch, which could otherwise read
    // old data.
    m_gl->glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
}
