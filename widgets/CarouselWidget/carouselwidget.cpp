/*
 * Keeps child widgets as pages and switches between them through painted snapshots. Child events
 * fill the page list; the activation chord takes a snapshot of each page, hides the pages and
 * grabs the keyboard, so that further keys turn the pages and the modifier's release ends the
 * switching. While open, paintEvent() draws the snapshots in one of two styles, with the current
 * page in front or in the middle. Changes of size, pages or look mark the snapshots stale, and the
 * next paint while open rebuilds them.
 */
#include "carouselwidget.h"

#include <QChildEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QtMath>

namespace {

// The key a modifier of the activation chord is released with.
bool releasesModifierOf(int key, QKeyCombination chord)
{
    // For Ctrl+Tab the release of Ctrl gives true, while that of Tab or Alt gives false. Tab can
    // therefore be let go between presses without ending the switching.
    const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
    return (key == Qt::Key_Control && modifiers.testFlag(Qt::ControlModifier))
           || (key == Qt::Key_Alt && modifiers.testFlag(Qt::AltModifier))
           || (key == Qt::Key_Shift && modifiers.testFlag(Qt::ShiftModifier))
           || (key == Qt::Key_Meta && modifiers.testFlag(Qt::MetaModifier));
}

QPainterPath roundedPath(const QRectF &rect, int radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPen outlinePen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

CarouselWidget::CarouselWidget(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CarouselWidget::setCarouselWidgetRotation(int rotation)
{
    if (rotation == m_rotation)
        return;
    // The animation writes here on each step through the property, so an unchanged integer value
    // costs neither a signal nor a repaint.
    m_rotation = rotation;
    Q_EMIT CarouselWidgetRotationChanged();
    onCarouselWidgetRotationChanged();
}

void CarouselWidget::setDepthRotation(QSize rotation)
{
    if (rotation == m_depthRotation)
        return;
    m_depthRotation = rotation;
    Q_EMIT depthRotationChanged();
    onDepthRotationChanged();
}

void CarouselWidget::setSpacing(QSize spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    onSpacingChanged();
}

void CarouselWidget::setCornerRadius(int radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
    onCornerRadiusChanged();
}

void CarouselWidget::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    Q_EMIT backgroundColorChanged();
}

void CarouselWidget::setActivationSequence(const QKeySequence &sequence)
{
    if (sequence == m_activationSequence)
        return;
    m_activationSequence = sequence;
    Q_EMIT activationSequenceChanged();
}

void CarouselWidget::setViewStyle(ViewStyle style)
{
    if (style == m_viewStyle)
        return;
    m_viewStyle = style;
    Q_EMIT viewStyleChanged();
}

void CarouselWidget::onCarouselWidgetRotationChanged()
{
    update();
}

void CarouselWidget::onDepthRotationChanged()
{
    invalidateSnapshots();
    update();
}

void CarouselWidget::onSpacingChanged()
{
    invalidateSnapshots();
    update();
}

void CarouselWidget::onCornerRadiusChanged()
{
    // The radius is cut into the snapshots when they are built, so the old ones would keep the
    // former corners.
    invalidateSnapshots();
    update();
}

void CarouselWidget::childEvent(QChildEvent *event)
{
    if (event->added()) {
        // Other children, such as the animation object, give null here and never become pages. The
        // page may still be under construction, so only its QWidget part can be used.
        auto *page = qobject_cast<QWidget *>(event->child());
        if (page && !m_pages.contains(page)) {
            // An explicit hide keeps the page hidden when this container is shown, since Qt then
            // shows only children that were not hidden explicitly.
            page->hide();
            page->setGeometry(rect());
            m_pages.append(page);
            invalidateSnapshots();
            if (m_pages.size() == 1)
                showCurrentPage();
            update();
        }
    } else if (event->removed()) {
        // A page being destroyed is no widget any more: it is found by its
        // address alone.
        const QObject *child = event->child();
        const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                        [child](QWidget *page) { return page == child; });
        if (found != m_pages.end()) {
            m_pages.erase(found);
            invalidateSnapshots();
            // Keeps the index in range: with 3 pages and the last one current, removing it leaves
            // 2 pages and index 1. With no page left the index is 0.
            if (m_current >= m_pages.size())
                m_current = qMax(0, int(m_pages.size()) - 1);
            showCurrentPage();
            update();
        }
    }
    QWidget::childEvent(event);
}

void CarouselWidget::showCurrentPage()
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == m_current);
}

void CarouselWidget::resizeEvent(QResizeEvent *event)
{
    // Hidden pages are resized too, so they have the right size when they are shown or grabbed.
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(rect());
    invalidateSnapshots();
    QWidget::resizeEvent(event);
}

void CarouselWidget::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!keyPressEvent" << objectName();
    const QKeyCombination pressed = event->keyCombination();
    // An empty sequence has no first element, so it is tested before indexing. Just the first
    // combination of a longer sequence counts.
    const bool chord = !m_activationSequence.isEmpty() && pressed == m_activationSequence[0];
    if (!m_open) {
        // While closed only the chord is taken; other keys, arrows included, go on to QWidget.
        if (chord) {
            openCarousel();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    // The chord that opened the view now turns it forward. Shift+Tab reaches Qt as Key_Backtab,
    // which is why that key turns back.
    if (chord || event->key() == Qt::Key_Right) {
        stepPage(+1);
        event->accept();
    } else if (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Left) {
        stepPage(-1);
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CarouselWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (m_open && !m_activationSequence.isEmpty() && releasesModifierOf(event->key(), m_activationSequence[0])) {
        closeCarousel();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CarouselWidget::stepPage(int delta)
{
    const int count = int(m_pages.size());
    if (count == 0)
        return;
    // Adding the count keeps the sum from going negative: with 3 pages, index 0 and delta -1 give
    // (3 + 0 - 1) % 3 = 2, the last page. The widgets' visibility is left alone until
    // closeCarousel().
    m_current = (count + m_current + delta) % count;
    if (m_animation) {
        // start() does nothing on a running animation, so it is stopped first to begin again from
        // its start value.
        m_animation->stop();
        m_animation->start();
    }
    update();
}

void CarouselWidget::openCarousel()
{
    if (m_pages.isEmpty())
        return;
    // Taken afresh at each opening, even if still marked valid, because the pages' contents may
    // have changed since.
    buildSnapshots();
    // Child widgets are drawn on top of their parent, so a visible page would cover the painted
    // view.
    for (QWidget *page : std::as_const(m_pages))
        page->hide();
    m_open = true;
    // The modifier's release must arrive here even though the focused page has been hidden;
    // closeCarousel() gives the keyboard back.
    grabKeyboard();
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
    // The name must match the Q_PROPERTY exactly, as it is looked up by string at run time. The
    // steps run from 0 to 15 in 300 ms, each new value causing a repaint.
    m_animation = new QPropertyAnimation(this, "CarouselWidgetRotation", this);
    m_animation->setDuration(300);
    m_animation->setStartValue(0);
    m_animation->setEndValue(15);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    // Kept after it ends so that stepPage() can start it again.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CarouselWidget::closeCarousel()
{
    m_open = false;
    releaseKeyboard();
    // Back to rest without telling anyone: the angle only drives repaints.
    m_rotation = 0;
    showCurrentPage();
    update();
}

void CarouselWidget::invalidateSnapshots()
{
    m_snapshotsValid = false;
}

void CarouselWidget::buildSnapshots()
{
    m_snapshots.clear();
    // At the default scale of 0.5 a container of 800 by 600 gives snapshots of 400 by 300.
    const QSize target(qRound(width() * m_snapshotScale), qRound(height() * m_snapshotScale));
    for (QWidget *page : std::as_const(m_pages)) {
        page->show();
        const QPixmap picture = page->grab()
                                    .scaled(page->size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap snapshot(picture.size());
        // A new pixmap has undefined contents; clearing it leaves the corners outside the clip
        // transparent.
        snapshot.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is copied into the list, since a
            // pixmap should not be shared while it is being painted on.
            QPainter painter(&snapshot);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setClipPath(roundedPath(QRectF(snapshot.rect()), m_cornerRadius));
            painter.drawPixmap(0, 0, picture);
        }
        m_snapshots.append(snapshot);
        page->hide();
    }
    m_snapshotsValid = true;
}

void CarouselWidget::paintEvent(QPaintEvent *event)
{
    if (m_viewStyle != VistaStyle && m_viewStyle != PictureStyle)
        return;
    // When closed, the current page is an ordinary child that paints itself.
    if (!m_open || m_pages.isEmpty()) {
        QWidget::paintEvent(event);
        return;
    }
    if (!m_snapshotsValid)
        buildSnapshots();
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    if (m_viewStyle == PictureStyle)
        paintPictureView(painter);
    else
        paintStackedView(painter);
}

void CarouselWidget::drawPage(QPainter &painter, const QPixmap &snapshot, const QPointF &topLeft, qreal opacity) const
{
    const QRectF frame(topLeft, QSizeF(snapshot.size()));
    painter.save();
    // The clip and the opacity are undone by the restore before the outline is drawn, so a faded
    // page still gets a full white border.
    painter.setClipPath(roundedPath(frame, m_cornerRadius));
    painter.setOpacity(opacity);
    painter.drawPixmap(topLeft, snapshot);
    painter.restore();
    painter.save();
    painter.setPen(outlinePen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, m_cornerRadius, m_cornerRadius);
    painter.restore();
}

void CarouselWidget::paintPictureView(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int n = int(m_snapshots.size());
    const int cx = width() / 2;
    const int cy = height() / 2;
    // A single page stands alone. With two pages the same neighbour appears on both sides, as (0 -
    // 1 + 2) % 2 and (0 + 1) % 2 are both 1.
    const QList<int> offsets = n > 1 ? QList<int> {-1, 0, 1} : QList<int> {0};
    for (const int i : offsets) {
        const QPixmap &snapshot = m_snapshots.at((m_current + i + n) % n);
        QTransform transform;
        qreal opacity = 1;
        if (n > 1) {
            // The neighbour's distance is its width as seen when turned, less the spacing. At 400
            // wide, turned 30 degrees and with spacing 40, that is 346.4 - 40, so 306 pixels to
            // either side, at scale 0.8 and opacity 0.7.
            const qreal d =
                (snapshot.width() * qCos(qDegreesToRadians(qreal(m_depthRotation.height()))) - m_spacing.width()) * i;
            const qreal scale = 1 - 0.2 * qAbs(i);
            opacity = 1 - 0.3 * qAbs(i);
            const int dy = i != 0 ? m_spacing.height() : 0;
            transform.translate(cx + int(d), cy + dy);
            transform.rotate(i * m_depthRotation.width(), Qt::XAxis);
            transform.rotate(i * m_depthRotation.height(), Qt::YAxis);
            transform.scale(scale, scale);
        } else {
            transform.translate(cx, cy);
        }
        // Replaces the former transform instead of adding to it, so each page is placed from the
        // widget's own origin.
        painter.setTransform(transform);
        drawPage(painter, snapshot, QPointF(-(snapshot.width() / 2), -(snapshot.height() / 2)), opacity);
    }
    painter.resetTransform();
    const QSize first = m_snapshots.first().size();
    // Drawn last and without a transform, so the frame of the middle place lies over the side
    // pages that overlap it.
    painter.setPen(outlinePen(QColor(100, 200, 255, 255), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(QPointF(cx - first.width() / 2.0, cy - first.height() / 2.0), QSizeF(first)),
                            m_cornerRadius, m_cornerRadius);
}

void CarouselWidget::paintStackedView(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int n = int(m_snapshots.size());
    // The spacing counts in thousandths of the widget's size: 40 at a width of 800 is a step of 32
    // pixels.
    const qreal dx = width() * m_spacing.width() / 1000.0;
    const qreal dy = height() * m_spacing.height() / 1000.0;
    const auto drawAt = [&](int page, int offset, qreal scale, qreal opacity) {
        const QPixmap &snapshot = m_snapshots.at(page);
        QTransform transform;
        transform.translate(width() * 0.5, height() * 0.5);
        transform.translate(offset * dx, -offset * dy);
        transform.rotate(m_depthRotation.width() * 0.2, Qt::XAxis);
        transform.rotate(-m_depthRotation.height() * 0.2, Qt::YAxis);
        transform.scale(scale, scale);
        // Qt applies the last call first: the snapshot is centred on the origin, then scaled and
        // turned about its centre, then moved to its place.
        transform.translate(-snapshot.width() * 0.5, -snapshot.height() * 0.5);
        painter.setTransform(transform);
        drawPage(painter, snapshot, QPointF(0, 0), opacity);
    };
    // Farthest back first: the page right after the current one.
    for (int k = 1; k < n; ++k) {
        // The number of places behind the front. With 4 pages k = 1 gives a = 3: the next page
        // lies 3 steps to the left and down, at scale 0.85 and opacity 0.79.
        const int a = n - k;
        drawAt((m_current + k) % n, k - n, 1 - 0.05 * a, 1 - 0.07 * a);
    }
    drawAt(m_current, 0, 1, 1);
}
