#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>

// A top-level main window without the system frame: it draws its own header
// (a light band with an icon and a bold title), can be dragged by that header
// and resized from its edges and corners.
//
// Moving and resizing go to the window system first (it follows the pointer
// beyond the window, snaps to screen edges, and is the only way on systems
// where a client cannot place its own window); where the window system
// cannot do it, the window moves and resizes itself from its mouse events.
class FrameLessWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(int headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY headerHeightChanged)
    Q_PROPERTY(QIcon windowIcon READ windowIcon WRITE setWindowIcon NOTIFY windowIconChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit FrameLessWindow(QWidget *parent = nullptr);
    ~FrameLessWindow() override;

    int headerHeight() const;
    void setHeaderHeight(int height);
    // The icon drawn in the header; the window system's icon is left alone.
    QIcon windowIcon() const;
    void setWindowIcon(const QIcon &icon);
    QString title() const;
    void setTitle(const QString &title);

Q_SIGNALS:
    void headerHeightChanged();
    void windowIconChanged();
    void titleChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool startSystemGesture();
    void clearGesture();

    bool pressed = false;
    bool resizeLeft = false;
    bool resizeRight = false;
    bool resizeTop = false;
    bool resizeBottom = false;
    bool moving = false;
    QPoint dragOffset;
    QRect startGeometry;
    int resizeMargin = 5;
    int m_headerHeight = 30;
    QIcon m_windowIcon;
    QString m_title;
};
