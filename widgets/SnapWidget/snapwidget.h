#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;
class QSequentialAnimationGroup;

// A one-shot camera flash: a click-through layer of one colour that fades in
// and out over its parent (over every screen without one), then closes and
// deletes itself. When it starts it grabs the screen area of a target widget,
// before the flash itself has been painted, so the picture shows the page and
// not the flash. One widget per flash.
class SnapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int fadeInDuration READ fadeInDuration WRITE setFadeInDuration)
    Q_PROPERTY(int fadeOutDuration READ fadeOutDuration WRITE setFadeOutDuration)
    Q_PROPERTY(int maxOpacityPercent READ maxOpacityPercent WRITE setMaxOpacityPercent)

public:
    explicit SnapWidget(QWidget *parent = nullptr, const QColor &color = Qt::white);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    int fadeInDuration() const { return m_fadeInDuration; }
    int fadeOutDuration() const { return m_fadeOutDuration; }
    int maxOpacityPercent() const;

    // Starts the flash and returns the screen picture of TARGET (the parent
    // when null); a null pixmap when there is no visible target.
    QPixmap flash(QWidget *target = nullptr);
    QPixmap pixmap() const { return m_pixmap; }

Q_SIGNALS:
    void opacityChanged(double opacity);

public Q_SLOTS:
    void setFadeInDuration(int ms);
    void setFadeOutDuration(int ms);
    void setMaxOpacityPercent(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void configureAnimations();
    static QPixmap grabScreenArea(QWidget *target);

    QColor m_color;
    QPixmap m_pixmap;
    double m_opacity = 0.0;
    double m_maxOpacity = 1.0;
    int m_fadeInDuration = 100;
    int m_fadeOutDuration = 200;
    QPropertyAnimation *m_fadeIn = nullptr;
    QPropertyAnimation *m_fadeOut = nullptr;
    QSequentialAnimationGroup *m_group = nullptr;
};
