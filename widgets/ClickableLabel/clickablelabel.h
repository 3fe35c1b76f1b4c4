#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>

// A picture label that reports clicks and, in crop mode, lets the operator
// draw a crop rectangle with Shift and the mouse over the picture scaled to
// fit; label points map back to image pixels.
class ClickableLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool activeCropImage READ activeCropImage WRITE setActiveCropImage NOTIFY activeCropImageChanged)

public:
    Q_INVOKABLE explicit ClickableLabel(QWidget *parent = nullptr);

    bool activeCropImage() const { return m_activeCropImage; }
    void setActiveCropImage(bool active);

    Q_INVOKABLE void setText(const QString &text) { QLabel::setText(text); }
    Q_INVOKABLE QString text() const { return QLabel::text(); }
    Q_INVOKABLE void setPixmap(const QString &path);
    Q_INVOKABLE void setPixmap(const QPixmap &img);
    Q_INVOKABLE void setPixmapScaled(const QString &path);
    Q_INVOKABLE void setImage(const QImage &img);
    Q_INVOKABLE void setImageScaled(const QImage &img);
    Q_INVOKABLE QPoint mapToImage(const QPoint &labelPoint) const;

Q_SIGNALS:
    void activeCropImageChanged(bool active);
    void clicked(QPoint pos);
    void croped(QRect rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followShift(bool shiftHeld);
    static bool shiftHeldNow();
    static QRect spanning(QPoint a, QPoint b);

    bool m_activeCropImage = true;
    bool m_selecting = false;
    QPoint m_origin;
    QRect m_selection;
};
