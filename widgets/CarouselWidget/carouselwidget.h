/*
 * Declares the look of the switcher as Qt properties and keeps its state beside them: the pages,
 * the current index, the open flag and the cached snapshots. The setters ignore an unchanged
 * value; those for rotation, depth, spacing and corner radius emit their signal and then call a
 * virtual hook that asks for the repaint. Key and child events drive the private methods.
 */
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QPainter;
class QPropertyAnimation;

// A container whose child widgets are pages, one shown at a time. The
// activation chord (Ctrl+Tab by default) replaces them by a painted view of
// their snapshots, further presses or the arrow keys turn the pages, and
// releasing the chord's modifier shows the chosen one, as a window switcher.
class CarouselWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int CarouselWidgetRotation READ carouselWidgetRotation WRITE setCarouselWidgetRotation NOTIFY
                   CarouselWidgetRotationChanged)
    Q_PROPERTY(QSize depthRotation READ depthRotation WRITE setDepthRotation NOTIFY depthRotationChanged)
    Q_PROPERTY(QSize spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QKeySequence activationSequence READ activationSequence WRITE setActivationSequence NOTIFY
                   activationSequenceChanged)
    Q_PROPERTY(ViewStyle viewStyle READ viewStyle WRITE setViewStyle NOTIFY viewStyleChanged)

public:
    // VistaStyle stacks all the pages behind the current one; PictureStyle shows the current page
    // with one neighbour on each side.
    enum ViewStyle { VistaStyle = 0, PictureStyle = 1 };
    Q_ENUM(ViewStyle)

    Q_INVOKABLE explicit CarouselWidget(QWidget *parent = nullptr);

    int carouselWidgetRotation() const { return m_rotation; }
    QSize depthRotation() const { return m_depthRotation; }
    QSize spacing() const { return m_spacing; }
    int cornerRadius() const { return m_cornerRadius; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QKeySequence activationSequence() const { return m_activationSequence; }
    ViewStyle viewStyle() const { return m_viewStyle; }

    void setCarouselWidgetRotation(int rotation);
    void setDepthRotation(QSize rotation);
    void setSpacing(QSize spacing);
    void setCornerRadius(int radius);
    void setBackgroundColor(const QColor &color);
    void setActivationSequence(const QKeySequence &sequence);
    void setViewStyle(ViewStyle style);

    // What tests and callers may read of the state.
    int currentIndex() const { return m_current; }
    bool isOpen() const { return m_open; }

Q_SIGNALS:
    // Emitted by the setter, and so by the animation, but not when closing puts the angle back to
    // 0.
    void CarouselWidgetRotationChanged();
    void depthRotationChanged();
    void spacingChanged();
    void cornerRadiusChanged();
    void backgroundColorChanged();
    void viewStyleChanged();
    void activationSequenceChanged();

protected Q_SLOTS:
    // The setters call these hooks directly, after the signal. An override that leaves out the
    // base version loses the repaint, and in the other three hooks also the marking of the
    // snapshots as stale.
    virtual void onCarouselWidgetRotationChanged();
    virtual void onDepthRotationChanged();
    virtual void onSpacingChanged();
    virtual void onCornerRadiusChanged();

protected:
    void childEvent(QChildEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCurrentPage();
    void stepPage(int delta);
    void openCarousel();
    void closeCarousel();
    void buildSnapshots();
    void invalidateSnapshots();
    void paintPictureView(QPainter &painter);
    void paintStackedView(QPainter &painter);
    void drawPage(QPainter &painter, const QPixmap &snapshot, const QPointF &topLeft, qreal opacity) const;

    int m_rotation = 0;
    // Two angles in degrees, not a size: width tilts about the X axis, height about the Y axis.
    // The stacked view uses a fifth of each.
    QSize m_depthRotation {0, 30};
    // Pixels in the picture view, thousandths of the widget's size in the stacked view.
    QSize m_spacing {40, 25};
    int m_cornerRadius = 10;
    QColor m_backgroundColor {100, 100, 100, 255};
    QKeySequence m_activationSequence {QStringLiteral("Ctrl+Tab")};
    ViewStyle m_viewStyle = VistaStyle;

    // In order of arrival. The pages belong to the widget as its children; the list just points to
    // them and is kept in step by childEvent().
    QList<QWidget *> m_pages;
    int m_current = 0;
    bool m_open = false;
    // In the order of m_pages, so m_current serves as index for both; after a change of pages that
    // holds only once they are rebuilt.
    QList<QPixmap> m_snapshots;
    bool m_snapshotsValid = false;
    float m_snapshotScale = 0.5f;
    // Null until the first opening, hence the tests before use; it also turns null by itself if
    // the animation is deleted.
    QPointer<QPropertyAnimation> m_animation;
};
