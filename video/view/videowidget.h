#pragma once

#include "frametexture.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QOpenGLWidget>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QSurfaceFormat>
#include <QUrl>

#include <memory>
#include <optional>

class KlvDecoder;
class QImage;
class StreamSource;

// The operator's video view: plays one entry of a list of stream locations
// through a StreamSource and draws its frames with a FrameTexture. It polls
// the source every 16 ms, decodes the KLV metadata on the GUI thread into
// `klv` (empty again when the stream stalls or another one opens), shows a
// placeholder while the source delivers nothing, and reports pointer and
// wheel input in image pixels.
class VideoWidget : public QOpenGLWidget
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QStringList urlList READ urlList WRITE setUrlList NOTIFY urlListChanged)
    Q_PROPERTY(int currentUrlIndex READ currentUrlIndex WRITE setCurrentUrlIndex NOTIFY currentUrlIndexChanged)
    Q_PROPERTY(MirrorMode mirrorMode READ mirrorMode WRITE setMirrorMode NOTIFY mirrorModeChanged)
    Q_PROPERTY(RotationAngle rotationAngle READ rotationAngle WRITE setRotationAngle NOTIFY rotationAngleChanged)
    Q_PROPERTY(ScalingMode scalingMode READ scalingMode WRITE setScalingMode NOTIFY scalingModeChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(QSize fixedImageSize READ fixedImageSize WRITE setFixedImageSize NOTIFY fixedImageSizeChanged)
    Q_PROPERTY(QUrl noImagePath READ noImagePath WRITE setNoImagePath NOTIFY noImagePathChanged)
    Q_PROPERTY(bool enableClickInteraction READ enableClickInteraction WRITE setEnableClickInteraction NOTIFY
                   enableClickInteractionChanged)
    Q_PROPERTY(bool connected READ connected WRITE setConnected NOTIFY connectedChanged)
    Q_PROPERTY(double fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(
        bool centerCrossVisible READ centerCrossVisible WRITE setCenterCrossVisible NOTIFY centerCrossVisibleChanged)
    Q_PROPERTY(int centerCrossSize READ centerCrossSize WRITE setCenterCrossSize NOTIFY centerCrossSizeChanged)
    Q_PROPERTY(QColor centerCrossColor READ centerCrossColor WRITE setCenterCrossColor NOTIFY centerCrossColorChanged)
    Q_PROPERTY(QString codecName READ codecName WRITE setCodecName NOTIFY codecNameChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(QJsonObject klv READ klv WRITE setKlv NOTIFY klvChanged)
    Q_PROPERTY(qlonglong positionMs READ positionMs NOTIFY timelineChanged)
    Q_PROPERTY(qlonglong durationMs READ durationMs NOTIFY timelineChanged)
    Q_PROPERTY(qlonglong bufferHeadMs READ bufferHeadMs NOTIFY timelineChanged)
    Q_PROPERTY(qlonglong bufferTailMs READ bufferTailMs NOTIFY timelineChanged)
    Q_PROPERTY(bool live READ live NOTIFY timelineChanged)
    Q_PROPERTY(bool forceAspectRatio READ forceAspectRatio WRITE setForceAspectRatio NOTIFY forceAspectRatioChanged)

public:
    enum MirrorMode { Normal = 0, MirrorHorizontal = 1, MirrorVertical = 2, MirrorBoth = 3 };
    Q_ENUM(MirrorMode)
    enum RotationAngle { Rotation0 = 0, Rotation90 = 90, Rotation180 = 180, Rotation270 = 270 };
    Q_ENUM(RotationAngle)
    enum ScalingMode { Fill = 0, KeepAspectRatio = 1, FixedSize = 2 };
    Q_ENUM(ScalingMode)

    explicit VideoWidget(QWidget *parent = nullptr);
    ~VideoWidget() override;

    // The OpenGL format the view's shaders are written for (3.3 core),
    // double-buffered and not held to the vertical sync. A program sets it
    // as the default before it creates its application object.
    static QSurfaceFormat surfaceFormat();

    QString url() const;
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QStringList urlList() const;
    void setUrlList(const QStringList &list);
    int currentUrlIndex() const;
    void setCurrentUrlIndex(int index);
    MirrorMode mirrorMode() const;
    void setMirrorMode(MirrorMode mode);
    RotationAngle rotationAngle() const;
    void setRotationAngle(RotationAngle angle);
    ScalingMode scalingMode() const;
    void setScalingMode(ScalingMode mode);
    double zoom() const;
    void setZoom(double zoom);
    QSize fixedImageSize() const;
    void setFixedImageSize(const QSize &size);
    QUrl noImagePath() const;
    void setNoImagePath(const QUrl &path);
    bool enableClickInteraction() const;
    void setEnableClickInteraction(bool enable);
    bool connected() const;
    void setConnected(bool connected);
    double fps() const;
    void setFps(double fps);
    bool centerCrossVisible() const;
    void setCenterCrossVisible(bool visible);
    int centerCrossSize() const;
    void setCenterCrossSize(int size);
    QColor centerCrossColor() const;
    void setCenterCrossColor(const QColor &color);
    QString codecName() const;
    void setCodecName(const QString &name);
    QSize imageSize() const;
    void setImageSize(const QSize &size);
    QJsonObject klv() const;
    void setKlv(const QJsonObject &klv);
    qlonglong positionMs() const;
    qlonglong durationMs() const;
    qlonglong bufferHeadMs() const;
    qlonglong bufferTailMs() const;
    // Virtual, like the transport commands below, so that a transport bar
    // can be tried against a view that plays nothing.
    virtual bool live() const;
    bool forceAspectRatio() const;
    void setForceAspectRatio(bool force);

    // The locations come from a device (its information or discovery), not
    // from the operator: decoder threads started from now on open them with
    // the network protocols only, never as local files.
    void setLocationFromDevice(bool fromDevice);
    bool locationFromDevice() const;

    Q_INVOKABLE void nextUrl();
    Q_INVOKABLE void previousUrl();
    Q_INVOKABLE virtual void play();
    Q_INVOKABLE virtual void pause();
    Q_INVOKABLE virtual void stop();
    Q_INVOKABLE virtual void goLive();
    Q_INVOKABLE void goToRealTime();
    Q_INVOKABLE virtual void seekMs(qlonglong posMs);
    Q_INVOKABLE virtual void playFromDelay(qlonglong delayMs);
    Q_INVOKABLE virtual void setTimeshift(bool enabled);
    Q_INVOKABLE void setTimeshiftBufferMs(int ms);

    // False when the view has no stream to record yet (or records already);
    // the decoder logs why.
    bool startRecording(const QString &path);
    void stopRecording();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

public Q_SLOTS:
    void setUrl(const QString &url);
    void setViewRect(const QRect &rect);
    void moveView(int dx, int dy);
    void updateFrame(const QByteArray &data, int w, int h, int lineSize);
    void checkFrameTimeout();

Q_SIGNALS:
    void urlChanged(QString url);
    void connectedChanged();
    void urlListChanged(QStringList list);
    void currentUrlIndexChanged(int index);
    void mirrorModeChanged(VideoWidget::MirrorMode mode);
    void rotationAngleChanged(VideoWidget::RotationAngle angle);
    void scalingModeChanged(VideoWidget::ScalingMode mode);
    void zoomChanged(double zoom);
    void fixedImageSizeChanged(QSize size);
    void noImagePathChanged();
    void enableClickInteractionChanged();
    void centerCrossVisibleChanged();
    void centerCrossSizeChanged();
    void centerCrossColorChanged();
    void scrollEvent(int delta);
    void selectionFinished(QRect rect);
    void selectionFinished(int x, int y, int w, int h);
    void mouseMove(QPoint point);
    void imageClicked(QPoint point);
    void imageClicked(int x, int y);
    void imageClickedNormalized(QPointF pt);
    void imageClickedNormalized(float x, float y);
    void selectionFinishedNormalized(QRectF rect);
    void selectionFinishedNormalized(float x, float y, float w, float h);
    void fpsChanged();
    void imageSizeChanged();
    void codecNameChanged();
    void klvChanged();
    void backgroundColorChanged();
    void positionChanged();
    void stateChanged(int state);
    void timelineChanged(qlonglong headMs, qlonglong posMs, qlonglong tailMs, qlonglong durationMs, bool isLive);
    void forceAspectRatioChanged();
    // The recording started with startRecording() failed after it had
    // started (its file could not be opened, or stopped taking data);
    // `message` says why in the operator's words.
    void recordingFailed(QString message);
    // The recording started with startRecording() has ended, asked for or
    // not: the stream was lost or changed, the view stopped, or it failed.
    void recordingStopped();

protected:
    void timerEvent(QTimerEvent *e) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyCurrentUrl();
    void onCameraFrame(const QImage &image);
    void onStalled();
    void showPlaceholder();
    QImage placeholderImage() const;
    void estimateConnected();
    void uploadImage(const QByteArray &data, int w, int h, int lineSize);
    void updateBorderColor();
    FrameTexture::Placement placement() const;
    std::optional<QPointF> mapToImage(const QPointF &widgetPoint) const;
    void finishSelection();
    void emitClick(const QPointF &position);

    QColor m_backgroundColor {0, 0, 0, 0};
    QUrl m_noImagePath;
    bool m_enableClickInteraction = false;
    bool m_connected = false;
    double m_fps = 0.0;
    bool m_centerCrossVisible = false;
    int m_centerCrossSize = 12;
    QColor m_centerCrossColor {255, 255, 255, 220};
    QString m_codecName;
    QSize m_imageSize;
    QJsonObject m_klv;
    bool m_forceAspectRatio = true;
    int m_mirrorMode = Normal;
    int m_rotationAngle = Rotation0;
    int m_scalingMode = Fill;
    double m_zoom = 1.0;
    QSize m_fixedImageSize {640, 480};

    QStringList m_urlList;
    int m_currentUrlIndex = -1;
    QString m_url;
    StreamSource *m_source = nullptr;
    std::unique_ptr<KlvDecoder> m_klvDecoder;
    FrameTexture m_frameTexture;
    int m_pollTimerId = 0;
    QList<qint64> m_imageArrivals;

    bool m_selecting = false;
    QRect m_selection;
    QPoint m_pressOrigin;
    QPoint m_lastHover;
};
