/*
 * Manages the fluid's storage buffers: it allocates, fills, swaps and binds them. Growth and grid
 * changes follow one pattern: the new buffers are allocated in full first, and the old ones are
 * deleted after that has succeeded. New buffers start with undefined contents and are not bound,
 * so a caller follows reserve with upload and bind, and rebuildGrid with bind.
 */
#include "particlebuffers.h"
#include "particleseeder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bytes per particle of each per-particle buffer, in Buffer order.
constexpr std::array<qint64, 8> elementBytes = {8, 8, 8, 4, 4, 8, 8, 4};

} // namespace

ParticleBuffers::ParticleBuffers(QOpenGLFunctions_4_3_Core *gl)
    : m_gl(gl)
{
    // Read once here for the checks in allocate, so the context must be current and its functions
    // resolved.
    m_gl->glGetInteger64v(GL_MAX_SHADER_STORAGE_BLOCK_SIZE, &m_maxBlockBytes);
}

ParticleBuffers::~ParticleBuffers()
{
    // Names that are still 0 are ignored by glDeleteBuffers, so this also works when nothing was
    // reserved.
    m_gl->glDeleteBuffers(GLsizei(m_particles.size()), m_particles.data());
    m_gl->glDeleteBuffers(1, &m_cellCounts);
    m_gl->glDeleteBuffers(1, &m_cellIndices);
}

bool ParticleBuffers::reserve(int count)
{
    // Growth leaves a tenth of headroom, so that small increases that
    // follow reallocate nothing.
    if (std::max(count, 1) <= m_capacity)
        return true;
    // Worked out in double, so a product beyond int is caught before the cast. From an empty
    // start, 1000 particles give a capacity of 1100; asking for 1101 later gives 1211.
    const double withHeadroom = std::max(1.0, std::floor(1.1 * double(count)));
    if (withHeadroom > double(std::numeric_limits<int>::max()))
        return false;
    const int needed = int(withHeadroom);

    // Collected apart from m_particles, so a failure half-way leaves the buffers in use untouched.
    // Old and new exist together for a moment, and the old contents are not copied.
    std::array<GLuint, ParticleBufferCount> grown {};
    for (int b = 0; b < ParticleBufferCount; ++b) {
        grown[b] = allocate(elementBytes[b] * needed);
        if (grown[b] == 0) {
            // The first b names are the ones allocated so far.
            m_gl->glDeleteBuffers(b, grown.data());
            return false;
        }
    }
    m_gl->glDeleteBuffers(GLsizei(m_particles.size()), m_particles.data());
    m_particles = grown;
    m_capacity = needed;
    return true;
}

bool ParticleBuffers::rebuildGrid(QSizeF domain, double cellSize)
{
    // Rounding up covers the rest at the right and bottom edges: 800 x 600 with cells of 16 gives
    // 50 x 38, or 1900 cells. cellSize must be above 0.
    const QSize grid(std::max(1, int(std::ceil(domain.width() / cellSize))),
                     std::max(1, int(std::ceil(domain.height() / cellSize))));
    const qint64 cells = qint64(grid.width()) * grid.height();
    const GLuint counts = allocate(cells * 4);
    // Skipped when the counts failed, so that one test on indices covers both failures. For 1900
    // cells the lists take 1900 * 192 * 4 = 1459200 bytes.
    const GLuint indices = counts ? allocate(cells * slotsPerCell * 4) : 0;
    if (indices == 0) {
        m_gl->glDeleteBuffers(1, &counts);
        return false;
    }
    m_gl->glDeleteBuffers(1, &m_cellCounts);
    m_gl->glDeleteBuffers(1, &m_cellIndices);
    m_cellCounts = counts;
    m_cellIndices = indices;
    m_gridSize = grid;
    return true;
}

// The seed must fit the reserved capacity. Elements past its count are left alone, and so is
// NextVelocity.
void ParticleBuffers::upload(const ParticleSeed &seed, float restDensity)
{
    const qint64 count = qint64(seed.positions.size());
    m_gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_particles[Position]);
    m_gl->glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, count * 8, seed.positions.data());
    // Previous starts equal to Position, copied on the GPU to save a second transfer.
    m_gl->glBindBuffer(GL_COPY_READ_BUFFER, m_particles[Position]);
    m_gl->glBindBuffer(GL_COPY_WRITE_BUFFER, m_particles[Previous]);
    m_gl->glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, count * 8);

    const float zero[2] = {0, 0};
    fill(m_particles[Velocity], count, 2, zero);
    fill(m_particles[Correction], count, 2, zero);
    fill(m_particles[Lambda], count, 1, zero);
    fill(m_particles[Radius], count, 1, &seed.radius);
    // Gives a draw before the first step, as when paused, a defined density to read.
    fill(m_particles[Density], count, 1, &restDensity);
}

void ParticleBuffers::clearCellCounts()
{
    const GLuint zero = 0;
    m_gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_cellCounts);
    // The integer format writes the zeros as unsigned integers over the whole buffer; the index
    // lists are not touched.
    m_gl->glClearBufferData(GL_SHADER_STORAGE_BUFFER, GL_R32UI, GL_RED_INTEGER, GL_UNSIGNED_INT, &zero);
}

void ParticleBuffers::swapVelocities()
{
    // Exchanges the names, not the contents. The binding points still hold the old names, so both
    // are set again.
    std::swap(m_particles[Velocity], m_particles[NextVelocity]);
    m_gl->glBindBufferBase(GL_SHADER_STORAGE_BUFFER, Velocity, m_particles[Velocity]);
    m_gl->glBindBufferBase(GL_SHADER_STORAGE_BUFFER, NextVelocity, m_particles[NextVelocity]);
}

void ParticleBuffers::bind()
{
    // The shaders' storage binding points: each per-particle buffer at its
    // Buffer index, the grid's counts and index lists after them.
    for (int b = 0; b < ParticleBufferCount; ++b)
        m_gl->glBindBufferBase(GL_SHADER_STORAGE_BUFFER, GLuint(b), m_particles[b]);
    // With eight per-particle buffers, the counts land on binding 8 and the index lists on 9.
    m_gl->glBindBufferBase(GL_SHADER_STORAGE_BUFFER, ParticleBufferCount, m_cellCounts);
    m_gl->glBindBufferBase(GL_SHADER_STORAGE_BUFFER, ParticleBufferCount + 1, m_cellIndices);
}

void ParticleBuffers::fill(GLuint buffer, qint64 count, int components, const float *value)
{
    // components must be 1 or 2, for a float or a vec2.
    const bool pair = components == 2;
    m_gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer);
    m_gl->glClearBufferSubData(GL_SHADER_STORAGE_BUFFER, pair ? GL_RG32F : GL_R32F, 0,
                               GLsizeiptr(count * components * 4), pair ? GL_RG : GL_RED, GL_FLOAT, value);
}

// Returns 0 on failure, a name that OpenGL does not give to a buffer. The draining of old errors
// is capped, so a context that keeps reporting them cannot hang the loop.
GLuint ParticleBuffers::allocate(qint64 bytes)
{
    // The shaders see each buffer as one storage block: a larger one could be
    // allocated but not read whole.
    if (bytes > m_maxBlockBytes)
        return 0;
    // Errors left by earlier calls must not be taken for this allocation's.
    for (int pending = 0; pending < 16 && m_gl->glGetError() != GL_NO_ERROR; ++pending) {}
    GLuint buffer = 0;
    m_gl->glGenBuffers(1, &buffer);
    m_gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer);
    m_gl->glBufferData(GL_SHADER_STORAGE_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
    // glBufferData returns nothing, so a lack of memory shows up just here.
    const GLenum error = m_gl->glGetError();
    m_gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
    if (error == GL_NO_ERROR)
        return buffer;
    m_gl->glDeleteBuffers(1, &buffer);
    return 0;
}
