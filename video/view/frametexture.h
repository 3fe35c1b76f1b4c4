#pragma once

#include <QColor>
#include <QMatrix3x3>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLVertexArrayObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <memory>
#include <optional>

class QByteArray;
class QOpenGLShaderProgram;
class QOpenGLTexture;

// The picture of a video view on the GPU: an RGBA texture filled through a
// pixel-unpack buffer, the shader that draws it as one quad, and the
// transform between the view and the image (the part of the image shown, its
// flip and turn, its scale), which pointer positions go through too. Every
// call that reaches OpenGL needs the view's context current.
class FrameTexture : protected QOpenGLExtraFunctions
{
public:
    // How the picture is laid into the view.
    struct Placement
    {
        bool mirrorHorizontal = false;
        bool mirrorVertical = false;
        int rotation = 0; // 0, 90, 180 or 270 degrees
        bool keepAspectRatio = false;
        std::optional<QSize> fixedSize; // drawn at this size in view pixels
        double zoom = 1.0;
    };

    FrameTexture();
    ~FrameTexture();

    // The shader and the quad; the texture waits for the first image.
    void create();
    void destroy();
    bool isCreated() const;
    void setViewport(int w, int h);

    // Whole RGBA lines only, and never more bytes than were handed over.
    static bool accepts(const QByteArray &data, int w, int h, int lineSize);
    // Copies an accepted image into the texture, which is made anew when the
    // image's size or line length changes; true when it was.
    bool upload(const QByteArray &data, int w, int h, int lineSize);
    // An image was uploaded and has not been drawn yet.
    bool hasPendingFrame() const;
    bool hasImage() const;
    QSize imageSize() const;
    // What shows around the picture where it does not fill the view.
    void setBorderColor(const QColor &color);

    // The part of the image shown, in image pixels, kept inside the image;
    // true when it changed.
    bool setViewRect(const QRect &rect);
    bool moveView(int dx, int dy);

    void draw(const QSize &viewSize, const QColor &background, const Placement &placement);
    // Where the last draw put the picture, in view pixels.
    QRectF displayRect() const;
    // The image pixel drawn under a point of the view, if the picture is there.
    std::optional<QPointF> mapToImage(const QPointF &viewPoint, const Placement &placement) const;

private:
    void prepareTexture(int w, int h, int stride);
    QRect sourceRect() const;
    QMatrix3x3 textureTransform(const Placement &placement) const;

    std::unique_ptr<QOpenGLShaderProgram> m_program;
    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_vertexBuffer {QOpenGLBuffer::VertexBuffer};
    int m_uTexLocation = -1;
    int m_uMvpLocation = -1;
    bool m_created = false;

    std::unique_ptr<QOpenGLTexture> m_texture;
    QOpenGLBuffer m_unpackBuffer {QOpenGLBuffer::PixelUnpackBuffer};
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    QColor m_borderColor {0, 0, 0};
    bool m_framePending = false;

    QRect m_viewRect;
    QRectF m_displayRect;
};
