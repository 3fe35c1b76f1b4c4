#pragma once

#include <QSize>
#include <QSizeF>

#include <QOpenGLFunctions_4_3_Core>

#include <array>

struct ParticleSeed;

// The particle fluid's storage buffers on the GPU: the per-particle arrays,
// grown with headroom and never shrunk, and the neighbour grid's per-cell
// counts and index lists. Every allocation is checked: when the GPU refuses
// one, or when a buffer would exceed what a shader storage block may hold,
// the buffers in use are kept as they were. Needs the owner's context
// current in every call, its destructor included.
class ParticleBuffers
{
public:
    static constexpr int slotsPerCell = 192;

    explicit ParticleBuffers(QOpenGLFunctions_4_3_Core *gl);
    ~ParticleBuffers();
    ParticleBuffers(const ParticleBuffers &) = delete;
    ParticleBuffers &operator=(const ParticleBuffers &) = delete;

    // Room for count particles; false (nothing changed) when the GPU refused.
    bool reserve(int count);
    int capacity() const { return m_capacity; }

    // A grid of square cells of cellSize over the domain; false (old grid
    // kept) when the GPU refused.
    bool rebuildGrid(QSizeF domain, double cellSize);
    QSize gridSize() const { return m_gridSize; }

    // Uploads the seed and puts every particle at rest.
    void upload(const ParticleSeed &seed, float restDensity);
    void clearCellCounts();
    // The viscosity stage wrote the next velocities: they become the current ones.
    void swapVelocities();
    void bind();

private:
    enum Buffer {
        Position,
        Velocity,
        Previous,
        Density,
        Lambda,
        Correction,
        NextVelocity,
        Radius,
        ParticleBufferCount
    };

    GLuint allocate(qint64 bytes);
    // Sets the first count elements of a float or vec2 buffer to value.
    void fill(GLuint buffer, qint64 count, int components, const float *value);

    QOpenGLFunctions_4_3_Core *m_gl;
    std::array<GLuint, ParticleBufferCount> m_particles {};
    GLuint m_cellCounts = 0;
    GLuint m_cellIndices = 0;
    GLint64 m_maxBlockBytes = 0;
    int m_capacity = 0;
    QSize m_gridSize;
};
