/*
 * Draws the particles as points in one call, with the shader program built once in the
 * constructor. The caller binds the storage buffers before draw.
 */
#include "particlerenderer.h"
#include "fluidsettings.h"
#include "fluidshaders.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

ParticleRenderer::ParticleRenderer(QOpenGLFunctions_4_3_Core *gl)
    : m_gl(gl)
    , m_program(std::make_unique<QOpenGLShaderProgram>())
{
    m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, FluidShaders::pointVertexSource());
    m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, FluidShaders::pointFragmentSource());
    if (!m_program->link())
        qWarning() << "Draw link error:" << m_program->log();
    // The points read the storage buffers, not attributes; a core profile
    // still draws only with a vertex array bound.
    m_gl->glGenVertexArrays(1, &m_vertexArray);
}

ParticleRenderer::~ParticleRenderer()
{
    // The program is freed after this body by its unique_ptr, so the context must stay current
    // until the destructor ends.
    m_gl->glDeleteVertexArrays(1, &m_vertexArray);
}

// count must not exceed what the bound buffers hold.
void ParticleRenderer::draw(int count, QSizeF domain, double devicePixelRatio, const FluidSettings &settings)
{
    // The domain is in logical pixels, the framebuffer in device pixels: 800 x 600 at a ratio of
    // 1.5 gives 1200 x 900.
    m_gl->glViewport(0, 0, int(domain.width() * devicePixelRatio), int(domain.height() * devicePixelRatio));
    m_gl->glClearColor(0.03f, 0.05f, 0.08f, 1.0f);
    m_gl->glClear(GL_COLOR_BUFFER_BIT);

    m_program->bind();
    m_program->setUniformValue("uViewport", float(domain.width()), float(domain.height()));
    m_program->setUniformValue("uPointRadiusPx", float(settings.pointRadiusPx));
    m_program->setUniformValue("uDpr", float(devicePixelRatio));
    m_program->setUniformValue("uDensityColoring", settings.densityColoring);
    m_program->setUniformValue("uDmin", float(settings.densityMin));
    m_program->setUniformValue("uDmax", float(settings.densityMax));
    m_program->setUniformValue("uDgamma", float(settings.densityGamma));
    m_program->setUniformValue("uWhiteBoost", float(settings.whiteBoost));
    // Makes the compute shaders' buffer writes visible to the vertex stage; without it the draw
    // could read old data.
    m_gl->glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT);
    m_gl->glBindVertexArray(m_vertexArray);
    m_gl->glDrawArrays(GL_POINTS, 0, count);
    m_gl->glBindVertexArray(0);
    m_program->release();
}
