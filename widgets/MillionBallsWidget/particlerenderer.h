#pragma once

#include <QSizeF>

#include <QOpenGLFunctions_4_3_Core>

#include <memory>

class QOpenGLShaderProgram;
struct FluidSettings;

// Draws the particles as round point sprites straight from the storage
// buffers, white where sparse and blue where dense. Needs the owner's context
// current in every call.
class ParticleRenderer
{
public:
    explicit ParticleRenderer(QOpenGLFunctions_4_3_Core *gl);
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer &) = delete;
    ParticleRenderer &operator=(const ParticleRenderer &) = delete;

    void draw(int count, QSizeF domain, double devicePixelRatio, const FluidSettings &settings);

private:
    QOpenGLFunctions_4_3_Core *m_gl;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    GLuint m_vertexArray = 0;
};
