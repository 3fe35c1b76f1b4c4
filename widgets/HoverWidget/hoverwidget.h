#pragma once

#include <QSize>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

// A container that grows by a factor, animated, while the mouse is over it and
// shrinks back to its first size when the mouse leaves (or, auto-reverting,
// after a delay).
class HoverWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize currentSize READ currentSize WRITE setCurrentSize)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor)
    Q_PROPERTY(int animDuration READ animDuration WRITE setAnimDuration)
    Q_PROPERTY(bool autoRevert READ autoRevert WRITE setAutoRevert)

public:
    Q_INVOKABLE explicit HoverWidget(QWidget *parent = nullptr);

    QSize currentSize() const { return size(); }
    void setCurrentSize(const QSize &size);
    double scaleFactor() const { return m_scaleFactor; }
    int animDuration() const { return m_animDuration; }
    bool autoRevert() const { return m_autoRevert; }

public Q_SLOTS:
    void setScaleFactor(double factor);
    void setAnimDuration(int ms);
    void setAutoRevert(bool yes);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void animateTo(const QSize &target);
    void revertIfLeft();
    bool hasBaseSize() const { return m_baseSize.width() >= 1 && m_baseSize.height() >= 1; }

    double m_scaleFactor = 1.1;
    int m_animDuration = 650;
    bool m_autoRevert = false;
    QSize m_baseSize;
    QPropertyAnimation *m_animation = nullptr;
    QTimer *m_revertTimer = nullptr;
};
