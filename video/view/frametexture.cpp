/*
 * Holds one video image in an OpenGL texture and draws it as a quad with a chosen crop, flip, turn
 * and scale. create builds the shader, the quad and the unpack buffer; upload then copies each
 * image through that buffer into the texture, and draw puts it on screen. The image size stored by
 * upload bounds the view rectangle, which in turn shapes the texture transform. draw also records
 * the rectangle it filled, and mapToImage relies on that record to turn a view point into an image
 * position.
 */
#include "frametexture.h"

#include <QByteArray>
#include <QDebug>
#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <cstring>
#include <utility>

namespace {

// Locations 0 and 1 must match the attribute pointers set in create. The texture coordinate is
// extended with a 1 so that the third column of uTex acts as an offset.
const char *const vertexShaderSource =
    "#version 330 core\n"
    "layout(location=0) in vec2 vPos;\n"
    "layout(location=1) in vec2 vTc;\n"
    "uniform mat3 uTex;\n"
    "uniform mat4 uMvp;\n"
    "out vec2 tc;\n"
    "void main(){ tc = (uTex * vec3(vTc,1)).xy; gl_Position = uMvp*vec4(vPos,0,1);}";

// uTexSampler is not set from C++, so it keeps its default of 0; draw therefore binds the texture
// on unit 0.
const char *const fragmentShaderSource =
    "#version 330 core\n"
    "in vec2 tc;\n"
    "uniform sampler2D uTexSampler;\n"
    "out vec4 frag;\n"
    "void main(){ frag = texture(uTexSampler, tc); }";

// Position x, y and texture coordinate u, v of the quad, as a triangle fan;
// v = 0 is the first image line, drawn at the top.
// clang-format off
const float quadVertices[16] = {
    -1.f, -1.f, 0.f, 1.f,
     1.f, -1.f, 1.f, 1.f,
     1.f,  1.f, 1.f, 0.f,
    -1.f,  1.f, 0.f, 0.f,
};
// clang-format on

} // namespace

FrameTexture::FrameTexture() = default;

// Defaulted here rather than in the header because the unique_ptr members need the complete shader
// program and texture types to delete them.
FrameTexture::~FrameTexture() = default;

void FrameTexture::create()
{
    // Resolves the OpenGL entry points for the current context; the gl calls below and in the
    // other methods depend on it.
    initializeOpenGLFunctions();

    m_program = std::make_unique<QOpenGLShaderProgram>();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShaderSource))
        qWarning().noquote() << "[VideoWidget] vertex shader compile failed:" << m_program->log();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShaderSource))
        qWarning().noquote() << "[VideoWidget] fragment shader compile failed:" << m_program->log();
    if (!m_program->link())
        qWarning().noquote() << "[VideoWidget] shader program link failed:" << m_program->log();
    m_program->bind();
    m_uTexLocation = m_program->uniformLocation("uTex");
    m_uMvpLocation = m_program->uniformLocation("uMvp");

    m_vertexBuffer.create();
    m_vertexBuffer.bind();
    m_vertexBuffer.allocate(quadVertices, sizeof(quadVertices));

    m_vao.create();
    m_vao.bind();
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so the vertex
    // buffer must stay bound here. draw then needs only the vertex array. One vertex is 16 bytes:
    // position at offset 0, texture coordinate at offset 8.
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void *>(2 * sizeof(float)));
    m_vao.release();
    m_vertexBuffer.release();
    m_program->release();

    m_unpackBuffer.create();
    m_created = true;
}

void FrameTexture::destroy()
{
    m_texture.reset();
    m_program.reset();
    if (m_unpackBuffer.isCreated())
        m_unpackBuffer.destroy();
    m_vertexBuffer.destroy();
    m_vao.destroy();
    m_created = false;
}

bool FrameTexture::isCreated() const
{
    return m_created;
}

void FrameTexture::setViewport(int w, int h)
{
    glViewport(0, 0, w, h);
}

bool FrameTexture::accepts(const QByteArray &data, int w, int h, int lineSize)
{
    // A pixel takes 4 bytes and a line may carry padding: w = 100 with lineSize = 512 passes, as
    // 128 pixels fit, and h = 10 then needs at least 5120 bytes. Widening h first keeps the
    // product from overflowing int on 64-bit builds.
    return w > 0 && h > 0 && lineSize % 4 == 0 && lineSize / 4 >= w && data.size() >= qsizetype(h) * lineSize;
}

bool FrameTexture::hasPendingFrame() const
{
    return m_framePending;
}

bool FrameTexture::hasImage() const
{
    return bool(m_texture);
}

QSize FrameTexture::imageSize() const
{
    return QSize(m_width, m_height);
}

void FrameTexture::setBorderColor(const QColor &color)
{
    // Kept as well as applied, so that prepareTexture can give the same colour to a texture made
    // later.
    m_borderColor = color;
    if (m_texture)
        m_texture->setBorderColor(color);
}

void FrameTexture::prepareTexture(int w, int h, int stride)
{
    // Allocated storage cannot change size, so a new size means a new texture. Size and format
    // have to be set before allocateStorage.
    m_texture.reset();

    m_texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    m_texture->create();
    m_texture->bind();
    m_texture->setSize(w, h, 1);
    m_texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    m_texture->allocateStorage();
    // The pixels arrive as R, G, B, A and are uploaded as BGRA: the swizzle
    // puts red and blue back in their places.
    m_texture->setSwizzleMask(QOpenGLTexture::BlueValue, QOpenGLTexture::GreenValue, QOpenGLTexture::RedValue,
                              QOpenGLTexture::AlphaValue);
    m_texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    m_texture->setWrapMode(QOpenGLTexture::ClampToBorder);
    m_texture->setBorderColor(m_borderColor);
    m_texture->release();

    m_unpackBuffer.bind();
    // The usage pattern takes effect in allocate, so it is set first. The buffer holds whole lines
    // with their padding, exactly what upload copies.
    m_unpackBuffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    m_unpackBuffer.allocate(stride * h);
    m_unpackBuffer.release();

    m_width = w;
    m_height = h;
    m_stride = stride;
}

// Does no checking of its own: the caller must have passed the same arguments through accepts,
// since the copy reads h * lineSize bytes from data.
bool FrameTexture::upload(const QByteArray &data, int w, int h, int lineSize)
{
    const bool resized = !m_texture || m_width != w || m_height != h || m_stride != lineSize;
    if (resized)
        prepareTexture(w, h, lineSize);

    const int bytes = h * lineSize;
    m_unpackBuffer.bind();
    if (void *target = m_unpackBuffer.mapRange(0, bytes,
                                               QOpenGLBuffer::RangeWrite | QOpenGLBuffer::RangeInvalidate
                                                   | QOpenGLBuffer::RangeUnsynchronized)) {
        std::memcpy(target, data.constData(), size_t(bytes));
        m_unpackBuffer.unmap();
    }

    // With the unpack buffer bound, the null pointer given to glTexSubImage2D means offset 0 in
    // that buffer, so it must not be released before the call. Row length counts pixels, not
    // bytes, and lets OpenGL skip the padding after each line.
    m_texture->bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, lineSize / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Row length is context state and would skew later uploads by other code, so it goes back to
    // the default.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_texture->release();
    m_unpackBuffer.release();

    m_framePending = true;
    return resized;
}

// View rectangle -------------------------------------------------------------

bool FrameTexture::setViewRect(const QRect &rect)
{
    if (m_width <= 0 || m_height <= 0)
        return false;
    // The edges are clamped separately, so a rectangle hanging over the border is cut, not
    // shifted: in an image 100 wide, left 90 and width 20 become left 90 and width 10. If nothing
    // remains, the former rectangle stays.
    const int x0 = qBound(0, rect.left(), m_width);
    const int y0 = qBound(0, rect.top(), m_height);
    const int x1 = qBound(0, rect.left() + rect.width(), m_width);
    const int y1 = qBound(0, rect.top() + rect.height(), m_height);
    if (x1 <= x0 || y1 <= y0)
        return false;
    m_viewRect = QRect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

bool FrameTexture::moveView(int dx, int dy)
{
    if (m_width <= 0 || m_height <= 0)
        return false;
    // Unlike setViewRect, this keeps the size and stops at the border: 40 wide at left 50, moved
    // by 30 in an image 100 wide, ends at left 60. While no view rectangle has been set, the width
    // is 0 and the move is refused.
    QRect moved = m_viewRect.translated(dx, dy);
    if (moved.left() < 0)
        moved.moveLeft(0);
    if (moved.top() < 0)
        moved.moveTop(0);
    if (moved.left() + moved.width() > m_width)
        moved.moveLeft(m_width - moved.width());
    if (moved.top() + moved.height() > m_height)
        moved.moveTop(m_height - moved.height());
    if (moved.width() <= 0 || moved.height() <= 0)
        return false;
    m_viewRect = moved;
    return true;
}

QRect FrameTexture::sourceRect() const
{
    // A default QRect is not valid, so the whole image is the source until setViewRect succeeds.
    return m_viewRect.isValid() ? m_viewRect : QRect(0, 0, m_width, m_height);
}

// Transform and drawing ------------------------------------------------------

QMatrix3x3 FrameTexture::textureTransform(const Placement &placement) const
{
    // Divides by the image size, so callers first make sure there is an image. Example: 200 pixels
    // wide with a source from 50 to 150 gives uL = 0.25 and du = 0.5; mirrored horizontally, u
    // runs from 0.75 down to 0.25.
    const QRect source = sourceRect();
    const float W = float(m_width);
    const float H = float(m_height);
    const float uL = float(source.left()) / W;
    const float vT = float(source.top()) / H;
    const float du = float(source.left() + source.width()) / W - uL;
    const float dv = float(source.top() + source.height()) / H - vT;

    const float mx = placement.mirrorHorizontal ? -1.f : 1.f;
    const float my = placement.mirrorVertical ? -1.f : 1.f;
    float c = 1.f;
    float s = 0.f;
    // Sine and cosine are written out to stay exact; an angle not listed counts as no turn. At 90
    // without a flip, the top left of the quad, q = (0, 0), gives p = (1, 0), the top right of the
    // source.
    switch (placement.rotation) {
    case 90:
        c = 0.f;
        s = 1.f;
        break;
    case 180:
        c = -1.f;
        s = 0.f;
        break;
    case 270:
        c = 0.f;
        s = -1.f;
        break;
    default:
        break;
    }

    // Flip and turn about the centre of the source rectangle, so the
    // picture stays where it is:
    //   p = M R (q - 0.5) + 0.5,   tex = (uL, vT) + (du, dv) * p.
    const float a = mx * c, b = -mx * s;
    const float d = my * s, e = my * c;
    QMatrix3x3 t;
    t(0, 0) = du * a;
    t(0, 1) = du * b;
    t(0, 2) = uL + du * (0.5f - 0.5f * (a + b));
    t(1, 0) = dv * d;
    t(1, 1) = dv * e;
    t(1, 2) = vT + dv * (0.5f - 0.5f * (d + e));
    t(2, 0) = 0.f;
    t(2, 1) = 0.f;
    t(2, 2) = 1.f;
    return t;
}

void FrameTexture::draw(const QSize &viewSize, const QColor &background, const Placement &placement)
{
    // Without a texture even the background is not cleared, and the display rectangle and pending
    // flag keep their values.
    if (!m_texture)
        return;

    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    m_program->bind();
    glActiveTexture(GL_TEXTURE0);
    m_texture->bind();
    m_vao.bind();

    const QRect source = sourceRect();
    m_program->setUniformValue(m_uTexLocation, textureTransform(placement));

    const float wd = float(viewSize.width());
    const float hd = float(viewSize.height());
    double rw = source.width();
    double rh = source.height();
    // A quarter turn shows the picture on its side.
    if (placement.rotation == 90 || placement.rotation == 270)
        std::swap(rw, rh);
    double sx = 1.0;
    double sy = 1.0;
    // Scales are fractions of the view, 1 filling it. A fixed size takes precedence over the
    // aspect ratio, and with neither the picture is stretched to the view.
    if (placement.fixedSize) {
        sx = placement.fixedSize->width() / wd;
        sy = placement.fixedSize->height() / hd;
    } else if (placement.keepAspectRatio) {
        // The longer fit fills the view and the other side shrinks: 1920 x 1080 in a 1000 x 1000
        // view has a = 1.78 and b = 1, so sy = 0.5625.
        const float a = float(rw / rh);
        const float b = wd / hd;
        if (a >= b) {
            sx = 1.0;
            sy = b / a;
        } else {
            sx = a / b;
            sy = 1.0;
        }
    }
    const float scaleX = float(sx * placement.zoom);
    const float scaleY = float(sy * placement.zoom);
    // The same centred scaling as the matrix below, in view pixels. A zoom above 1 can make left
    // and top negative.
    m_displayRect = QRectF(wd * (1.f - scaleX) / 2.f, hd * (1.f - scaleY) / 2.f, scaleX * wd, scaleY * hd);

    QMatrix4x4 mvp;
    mvp(0, 0) = scaleX;
    mvp(1, 1) = scaleY;
    m_program->setUniformValue(m_uMvpLocation, mvp);

    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);

    m_vao.release();
    m_texture->release();
    m_program->release();
    m_framePending = false;
}

QRectF FrameTexture::displayRect() const
{
    return m_displayRect;
}

std::optional<QPointF> FrameTexture::mapToImage(const QPointF &viewPoint, const Placement &placement) const
{
    // This rectangle dates from the last draw, so the placement should be the one used there or
    // the point maps wrongly.
    const QRectF d = m_displayRect;
    if (!d.isValid() || !d.contains(viewPoint) || m_width <= 0 || m_height <= 0)
        return std::nullopt;
    // The point goes through the same transform as the texture coordinates,
    // so it names the image pixel drawn under it whatever the view
    // rectangle, flip and turn.
    const float qx = float((viewPoint.x() - d.left()) / d.width());
    const float qy = float((viewPoint.y() - d.top()) / d.height());
    const QMatrix3x3 t = textureTransform(placement);
    const float u = t(0, 0) * qx + t(0, 1) * qy + t(0, 2);
    const float v = t(1, 0) * qx + t(1, 1) * qy + t(1, 2);
    // The result is fractional, and contains accepts the edges: on the right edge of an uncropped,
    // unturned picture x equals the image width, one past the last pixel index.
    return QPointF(u * float(m_width), v * float(m_height));
}
