/*
 * Keeps a panel glued to one corner of its parent, lets the user resize it from the opposite
 * corner and moves its content into a separate window and back. Size changes by drag, setter or
 * anchor pass through applyRect, which clamps and positions them in placed; the automatic size
 * comes from placeInCorner when the parent resizes. detach hands the content to a FloatingWindow
 * while the empty panel stays behind as the drop target. That window reports its moves to
 * trackDrop, and its closing calls dockFromFloating, which restores the content and the remembered
 * geometry.
 */
#include "resizablecontainer.h"

#include "floatingwindow.h"

#include <QCursor>
#include <QDebug>
#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int HandleSize = 26;
constexpr int ButtonSize = 22;
// Gap between a control and the panel edges beside it. placeControls adds it to the control's size
// when measuring from the right or bottom edge.
constexpr int ControlInset = 6;

// Where a w x h panel sits in a parent of the given size for an anchor.
QPoint anchoredPosition(ResizableContainer::Anchor anchor, QSize parent, const QMargins &margins, int w, int h)
{
    switch (anchor) {
    case ResizableContainer::BottomRight:
        return {parent.width() - margins.right() - w, parent.height() - margins.bottom() - h};
    case ResizableContainer::TopLeft:
        return {margins.left(), margins.top()};
    case ResizableContainer::TopRight:
        return {parent.width() - margins.right() - w, margins.top()};
    case ResizableContainer::BottomLeft:
        break;
    }
    return {margins.left(), parent.height() - margins.bottom() - h};
}

// The corner controls draw their own translucent triangles over the content:
// a program-wide window colour must not fill their squares. A style sheet of
// the page can still give them a background.
const QString ControlStyleSheet = QStringLiteral("background: transparent;");

// Looks at the layout's direct items, passing over spacers and nested layouts, and returns null
// for a missing layout or one without widgets. It finds content that was put into a layout without
// setContentWidget.
QWidget *firstLayoutWidget(const QLayout *layout)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            return widget;
    }
    return nullptr;
}

// The painting of the corner controls is drawn for a panel glued to its
// bottom-left corner (handle top-right) and mirrored for the other corners.
QTransform mirrorFor(ResizableContainer::Anchor anchor, QSize size)
{
    QTransform transform;
    const bool horizontal = anchor == ResizableContainer::BottomRight || anchor == ResizableContainer::TopRight;
    const bool vertical = anchor == ResizableContainer::TopLeft || anchor == ResizableContainer::TopRight;
    // Maps x to width - x, so in a 26 pixel square the right edge lands on 0. The vertical flip
    // does the same for y, and TopRight gets both.
    if (horizontal)
        transform = QTransform(-1, 0, 0, 1, size.width(), 0) * transform;
    if (vertical)
        transform = QTransform(1, 0, 0, -1, 0, size.height()) * transform;
    return transform;
}

} // namespace

// The handle in the panel's free corner: dragging it resizes the panel while
// the anchored corner stays where it is.
class ResizableContainer::CornerHandle : public QWidget
{
public:
    explicit CornerHandle(ResizableContainer *panel)
        : QWidget(panel)
        , m_panel(panel)
    {
        setObjectName(QStringLiteral("resizeHandle"));
        setCursor(Qt::SizeBDiagCursor);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(ControlStyleSheet);
        setMouseTracking(true);
        resize(sizeHint());
    }

    QSize sizeHint() const override { return {HandleSize, HandleSize}; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return;
        // Global coordinates are needed because the handle moves with the panel's free corner
        // during the drag, which would shift local positions under the pointer.
        m_pressPoint = event->globalPosition().toPoint();
        m_startGeometry = m_panel->geometry();
        m_dragging = true;
        Q_EMIT m_panel->userResizeStarted();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!m_dragging)
            return;
        // Measured from the press, not from the previous move, so movement lost to clamping does
        // not build up and the corner meets the pointer again when it returns into range.
        const QPoint delta = event->globalPosition().toPoint() - m_pressPoint;
        const int w = m_startGeometry.width();
        const int h = m_startGeometry.height();
        QSize size;
        // Moving away from the anchored corner enlarges the panel, so the signs depend on the
        // anchor. For BottomLeft, a 300 x 200 panel dragged by (+40, -30) becomes 340 x 230.
        switch (m_panel->m_anchor) {
        case BottomLeft:
            size = QSize(w + delta.x(), h - delta.y());
            break;
        case BottomRight:
            size = QSize(w - delta.x(), h - delta.y());
            break;
        case TopLeft:
            size = QSize(w + delta.x(), h + delta.y());
            break;
        case TopRight:
            size = QSize(w - delta.x(), h + delta.y());
            break;
        }
        // Set on the first move, not on the press: from here on eventFilter keeps the chosen size
        // instead of recomputing the automatic one.
        m_panel->m_userSized = true;
        m_panel->applyRect(QRect(m_startGeometry.topLeft(), size));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton || !m_dragging)
            return;
        m_dragging = false;
        // Reports the panel's actual size, after the limits in placed, which can differ from the
        // distance dragged.
        Q_EMIT m_panel->userResizeFinished(m_panel->size());
    }

    void enterEvent(QEnterEvent *event) override
    {
        event->accept();
        m_hovered = true;
        update();
    }

    void leaveEvent(QEvent *event) override
    {
        event->accept();
        m_hovered = false;
        update();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(mirrorFor(m_panel->m_anchor, size()));
        const qreal w = width();

        QPainterPath triangle;
        triangle.moveTo(w, 0);
        triangle.lineTo(w - 20, 0);
        triangle.lineTo(w, 20);
        triangle.closeSubpath();
        painter.fillPath(triangle, m_hovered ? QColor(40, 90, 180, 120) : QColor(0, 0, 0, 90));

        painter.setPen(QPen(m_hovered ? QColor(70, 150, 255, 255) : m_panel->m_borderColor, 2, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        const QPointF from(w - 11, 11);
        const QPointF tip(w - 3, 3);
        painter.drawLine(from, tip);
        // The shaft points up and to the right, at -45 degrees in Qt's downward y axis. Each barb
        // starts at the tip and runs back at 180 degrees plus or minus 30, with a length of 8 *
        // sqrt(2) - 7, about 4.3 pixels.
        const qreal angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
        const qreal length = 8 * M_SQRT2 - 7;
        for (const qreal spread : {-30.0, 30.0}) {
            const qreal a = angle + qDegreesToRadians(180.0 + spread);
            painter.drawLine(tip, tip + QPointF(std::cos(a), std::sin(a)) * length);
        }
    }

private:
    ResizableContainer *m_panel;
    QPoint m_pressPoint;
    QRect m_startGeometry;
    bool m_dragging = false;
    bool m_hovered = false;
};

// The small button that detaches the panel into its own window.
class ResizableContainer::TitleCornerButton : public QWidget
{
public:
    explicit TitleCornerButton(ResizableContainer *panel)
        : QWidget(panel)
        , m_panel(panel)
    {
        setObjectName(QStringLiteral("windowButton"));
        setFixedSize(ButtonSize, ButtonSize);
        setStyleSheet(ControlStyleSheet);
        setToolTip(ResizableContainer::tr("Détacher / Re-docker"));
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        m_hovered = true;
        setCursor(Qt::PointingHandCursor);
        update();
        QWidget::enterEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        m_hovered = false;
        unsetCursor();
        update();
        QWidget::leaveEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        // Accepting the press keeps it from travelling on to the panel and its parents.
        event->accept();
        qDebug() << "mousePressEvent";
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mouseReleaseEvent(event);
            return;
        }
        qDebug() << "mouseReleaseEvent";
        // Docking goes through closing the window, whose closeEvent calls dockFromFloating, so the
        // button and the window's own close box share one path.
        if (m_panel->m_floating && m_panel->m_window)
            m_panel->m_window->close();
        else
            m_panel->detach();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(20, 0);
        triangle.lineTo(0, 20);
        triangle.closeSubpath();
        painter.fillPath(triangle, m_hovered ? QColor(30, 80, 180, 140) : QColor(0, 0, 0, 90));
        painter.setPen(QPen(m_hovered ? QColor(80, 170, 255, 255) : m_panel->m_borderColor, 2, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(4, 6, 10, 8), 2, 2);
    }

private:
    ResizableContainer *m_panel;
    bool m_hovered = false;
};

ResizableContainer::ResizableContainer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The button exists from the start and is used without a null check, while the resize handle
    // is created the first time resizing is enabled and has to be tested before use.
    m_button = new TitleCornerButton(this);
    m_button->hide();
    // The automatic placement depends on this filter: eventFilter reacts to the parent's resizes,
    // which the panel would not otherwise hear of.
    if (parent)
        parent->installEventFilter(this);
}

// releasePanel clears the window's link to the panel before closing it, so closeEvent skips
// docking. The window deletes itself on close, and the content, by then its child, goes with it.
ResizableContainer::~ResizableContainer()
{
    // A detached window must not dock back into a panel that is going away.
    if (m_window)
        m_window->releasePanel();
}

FloatingWindow *ResizableContainer::floatingWindow() const
{
    return m_window;
}

void ResizableContainer::setCornerRadius(int radius)
{
    m_cornerRadius = std::max(radius, 0);
    update();
}

void ResizableContainer::setBorderWidth(int width)
{
    m_borderWidth = std::max(width, 0);
    update();
}

void ResizableContainer::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void ResizableContainer::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

// These margins separate the panel from its parent's edges, unlike setMargin, which sets the space
// around the content inside. The current size is applied again so that the new limits take effect
// at once.
void ResizableContainer::setOuterMargins(const QMargins &margins)
{
    m_outerMargins = margins;
    applyRect(geometry());
}

// The signal goes out before the handle is shown or hidden, so a directly connected slot still
// sees the old controls. setFloatingEnable and setMargin use the same order.
void ResizableContainer::setResizeEnable(bool enable)
{
    if (enable == m_resizeEnable)
        return;
    m_resizeEnable = enable;
    Q_EMIT resizeEnableChanged();
    onResizeEnableChanged();
}

void ResizableContainer::setFloatingEnable(bool enable)
{
    if (enable == m_floatingEnable)
        return;
    m_floatingEnable = enable;
    Q_EMIT floatingEnableChanged();
    onFloatingEnableChanged();
}

void ResizableContainer::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    Q_EMIT marginChanged();
    onMarginChanged();
}

// Also called by dockFromFloating to bring the handle back, so it must work when the setting
// itself has not changed. While the panel floats the handle is prepared but stays hidden.
void ResizableContainer::onResizeEnableChanged()
{
    if (!m_resizeEnable) {
        if (m_handle)
            m_handle->hide();
        return;
    }
    if (!m_handle)
        m_handle = new CornerHandle(this);
    placeControls();
    m_handle->raise();
    m_handle->setVisible(!m_floating);
}

void ResizableContainer::onFloatingEnableChanged()
{
    const bool shown = m_floatingEnable && !m_floating;
    if (shown) {
        placeControls();
        // Raised as well: a content docked back is raised over the panel's
        // children, and the button must stay reachable to detach it again.
        m_button->raise();
    }
    m_button->setVisible(shown);
}

void ResizableContainer::onMarginChanged()
{
    layout()->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
}

// The previous content is taken out and left without a parent, not deleted, so its owner from then
// on is whoever set it. A null widget just empties the panel.
void ResizableContainer::setContentWidget(QWidget *widget)
{
    if (widget == m_content)
        return;
    if (m_content) {
        // While the panel floats the content sits in the window's layout, so it has to be removed
        // there and not from the panel's own.
        QWidget *holder = m_floating && m_window ? static_cast<QWidget *>(m_window) : this;
        if (holder->layout())
            holder->layout()->removeWidget(m_content);
        m_content->setParent(nullptr);
    }
    m_content = widget;
    if (widget) {
        if (m_floating && m_window) {
            m_window->setContent(widget);
        } else {
            widget->setParent(this);
            layout()->addWidget(widget);
            widget->show();
            // The stacking order matters: the content is raised first, then the controls, which
            // would otherwise lie covered and out of the mouse's reach.
            widget->raise();
            if (m_handle)
                m_handle->raise();
            m_button->raise();
        }
    }
    updateGeometry();
    update();
}

void ResizableContainer::setAnchor(int anchor)
{
    // The anchor arrives as a plain int, so values outside the enum are ignored before the cast.
    if (anchor < BottomLeft || anchor > TopRight)
        return;
    m_anchor = static_cast<Anchor>(anchor);
    applyRect(geometry());
    // Needed besides applyRect: a new anchor may move the panel without changing its size, and
    // then no resizeEvent comes to place the controls.
    placeControls();
}

// Takes the size from the request and the position from the anchor; without a parent, or with an
// empty one, the request is returned unchanged. If the margins leave no room the result is an
// empty rectangle.
QRect ResizableContainer::placed(const QRect &requested) const
{
    const QWidget *parent = parentWidget();
    if (!parent || parent->size().isEmpty())
        return requested;
    const QSize area = parent->size();
    const QMargins &m = m_outerMargins;
    const int aw = area.width() - m.left() - m.right();
    const int ah = area.height() - m.top() - m.bottom();
    if (aw <= 0 || ah <= 0)
        return QRect(m.left(), m.top(), 0, 0);
    // The minimum wins over a smaller request, and the available area wins over both. With 980
    // pixels available and a minimum of 200, a request of 1200 gives 980 and one of 50 gives 200;
    // with 150 available the result is 150.
    const int w = std::max(std::min(requested.width(), aw), std::min(m_minSize.width(), aw));
    const int h = std::max(std::min(requested.height(), ah), std::min(m_minSize.height(), ah));
    return QRect(anchoredPosition(m_anchor, area, m, w, h), QSize(w, h));
}

void ResizableContainer::applyRect(const QRect &rect)
{
    const QRect result = placed(rect);
    setGeometry(result);
    // While floating, the remembered geometry keeps the last docked value, which dockFromFloating
    // applies again.
    if (!m_floating)
        m_rememberedGeometry = result;
    updateGeometry();
}

// Computes the automatic size and leaves m_userSized alone, so the panel goes on following its
// parent. Unlike applyRect it updates the remembered geometry while floating too, so a later
// docking uses the new size.
void ResizableContainer::placeInCorner(int width, double aspectRatio)
{
    const QWidget *parent = parentWidget();
    if (!parent || parent->size().isEmpty())
        return;
    const QSize area = parent->size();
    const QMargins &m = m_outerMargins;
    const int aw = area.width() - m.left() - m.right();
    const int ah = area.height() - m.top() - m.bottom();
    QRect rect(m.left(), m.top(), 0, 0);
    if (aw > 0 && ah > 0) {
        int w = std::max(std::min(width, area.width() / 3), m_minSize.width());
        // A parent narrower in shape than the wanted ratio lends the panel its own. With small
        // minimums, no margins and the arguments 600 and 16:9, a 1600 x 800 parent gives 533 x
        // 299, and a 900 x 900 parent gives 300 x 300.
        const double ratio = std::min(double(area.width()) / area.height(), aspectRatio);
        int h = std::max(int(w / ratio), m_minSize.height());
        w = std::min(w, aw);
        h = std::min(h, ah);
        rect = QRect(anchoredPosition(m_anchor, area, m, w, h), QSize(w, h));
    }
    setGeometry(rect);
    m_rememberedGeometry = rect;
}

// Counts as a user's choice, so later parent resizes keep this size. Without a parent there is no
// corner to hold, and the widget is simply resized.
void ResizableContainer::resizeKeepingAnchor(QSize size)
{
    m_userSized = true;
    if (!parentWidget()) {
        resize(size);
        return;
    }
    QRect rect = geometry();
    if (!rect.isValid() || rect.isEmpty())
        rect = QRect(QPoint(0, 0), size);
    rect.setSize(size);
    applyRect(rect);
}

void ResizableContainer::setContainerGeometry(const QRect &rect)
{
    applyRect(rect);
}

// Applied at once: a panel below the new minimum grows as far as the parent allows, while a larger
// one keeps its size.
void ResizableContainer::setMinSize(QSize size)
{
    m_minSize = size;
    applyRect(geometry());
}

// The handle goes to the corner opposite the anchor, the button to the other corner on that same
// horizontal edge. In a 300 x 200 panel, BottomLeft puts them at (268, 6) and (6, 6), TopRight at
// (6, 168) and (272, 172).
void ResizableContainer::placeControls()
{
    const int w = width();
    const int h = height();
    const int handleFar = HandleSize + ControlInset;
    const int buttonFar = ButtonSize + ControlInset;
    QPoint handle, button;
    switch (m_anchor) {
    case BottomLeft:
        handle = {w - handleFar, ControlInset};
        button = {ControlInset, ControlInset};
        break;
    case BottomRight:
        handle = {ControlInset, ControlInset};
        button = {w - buttonFar, ControlInset};
        break;
    case TopLeft:
        handle = {w - handleFar, h - handleFar};
        button = {ControlInset, h - buttonFar};
        break;
    case TopRight:
        handle = {ControlInset, h - handleFar};
        button = {w - buttonFar, h - buttonFar};
        break;
    }
    if (m_handle) {
        m_handle->setGeometry(QRect(handle, m_handle->sizeHint()));
        m_handle->update();
    }
    m_button->move(button);
}

// Runs the parent's layout immediately instead of waiting for the event loop, so the panel's
// geometry is current for the code that follows. Without a parent layout it does nothing.
void ResizableContainer::activateParentLayout()
{
    if (QWidget *parent = parentWidget(); parent && parent->layout())
        parent->layout()->activate();
}

// When pinned, the panel asks a parent layout for its remembered docked size; otherwise the
// content's own hint decides, even while that content is in the floating window.
QSize ResizableContainer::sizeHint() const
{
    if (m_pinned && m_rememberedGeometry.isValid()) {
        qDebug() << " sizeHint (pinned)" << m_rememberedGeometry.size();
        return m_rememberedGeometry.size();
    }
    if (m_content) {
        const QSize size = m_content->sizeHint();
        qDebug() << " sizeHint (content)" << size;
        return size;
    }
    const QSize size = QWidget::sizeHint();
    qDebug() << " sizeHint (fallback)" << size;
    return size;
}

void ResizableContainer::detach()
{
    if (!m_content)
        m_content = firstLayoutWidget(layout());
    if (m_floating || !m_content)
        return;
    if (!m_rememberedGeometry.isValid())
        m_rememberedGeometry = geometry();
    // Set before the steps below because applyRect, paintEvent and the control handlers read it to
    // tell a docked panel from an empty placeholder.
    m_floating = true;
    m_dropHighlight = false;
    m_pinned = false;
    activateParentLayout();
    // The panel stays visible as the drop target, but mouse events now pass through it to whatever
    // lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (m_handle)
        m_handle->hide();
    m_button->hide();
    update();

    if (!m_window)
        m_window = new FloatingWindow(this);
    layout()->removeWidget(m_content);
    m_content->setParent(nullptr);
    m_window->setContent(m_content);

    QSize size = m_rememberedGeometry.size();
    // A geometry without area gives the window no usable size, so the content's hint is tried,
    // then 400 x 300.
    if (!m_rememberedGeometry.isValid()) {
        size = m_content->sizeHint();
        if (!size.isValid() || size.isEmpty())
            size = QSize(400, 300);
    }
    m_window->resize(size);
    m_window->move(mapToGlobal(QPoint(0, 0)) + QPoint(30, 30));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// Runs inside the window's closeEvent. The content must change parents here, because the window
// deletes itself and its children after closing. The guard ignores a second call and a window that
// is no longer the current one.
void ResizableContainer::dockFromFloating(FloatingWindow *window)
{
    if (!m_floating || window != m_window)
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!m_content)
        m_content = firstLayoutWidget(window->layout());
    if (m_content) {
        if (window->layout())
            window->layout()->removeWidget(m_content);
        m_content->setParent(this);
        if (layout()->indexOf(m_content) < 0)
            layout()->addWidget(m_content);
        m_content->show();
        m_content->raise();
    }
    m_floating = false;
    m_dropHighlight = false;
    // The closed window is on its way to deletion, so it is forgotten here and the next detach
    // creates a new one.
    m_window = nullptr;
    m_pinned = true;

    // These two read m_floating, so they have to follow its reset. They also raise the handle and
    // the button over the content raised above.
    onResizeEnableChanged();
    onFloatingEnableChanged();
    placeControls();
    // Passing through applyRect fits the old size to the parent again, which may have been resized
    // meanwhile.
    if (m_rememberedGeometry.isValid())
        applyRect(m_rememberedGeometry);
    activateParentLayout();
    update();
}

void ResizableContainer::trackDrop(const FloatingWindow *window)
{
    if (window != m_window)
        return;
    if (!window->isActiveWindow() || window->isMaximized()) {
        clearDropHighlight();
        return;
    }
    // The pointer decides, not the window's overlap: the drop counts when the cursor is within the
    // panel's place on the screen.
    const bool inside = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
    if (inside == m_dropHighlight)
        return;
    m_dropHighlight = inside;
    update();
    // Pinning makes sizeHint return the docked size, so a parent layout opens up the place as soon
    // as the window hovers over it.
    setPinned(m_dropHighlight);
}

// Without the highlight, FloatingWindow::dockIfDropped does nothing, so clearing it also cancels a
// pending drop.
void ResizableContainer::clearDropHighlight()
{
    if (!m_dropHighlight)
        return;
    m_dropHighlight = false;
    update();
}

void ResizableContainer::setPinned(bool pinned)
{
    if (pinned == m_pinned)
        return;
    m_pinned = pinned;
    updateGeometry();
    activateParentLayout();
}

// The event is passed on to the base class, so the parent still handles its own resize. The width
// of 600 is a cap, reached once the parent is 1800 pixels wide.
bool ResizableContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // A panel the operator never resized stays a third of its parent's
        // width with a 16:9 shape; one he resized keeps his size.
        if (m_userSized)
            applyRect(geometry());
        else
            placeInCorner(600, 16.0 / 9.0);
    }
    return QWidget::eventFilter(watched, event);
}

void ResizableContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void ResizableContainer::paintEvent(QPaintEvent *)
{
    // The style sheet's background comes first through the styled-background
    // attribute; the panel draws its own fill and border over it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = m_borderWidth / 2.0;
    // A pen is centred on its path, so the frame is inset by half the border. With a width of 4
    // the path lies 2 pixels inside and the stroke ends at the widget's edge instead of being
    // clipped.
    const QRectF frame = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = m_cornerRadius;

    // A detached panel draws no fill or border of its own, just the drop marker while the pointer
    // is over it.
    if (m_floating) {
        if (!m_dropHighlight)
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 255, 80));
        painter.drawRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 120, 255, 180), 2, Qt::DashLine));
        painter.drawRoundedRect(frame.adjusted(2, 2, -2, -2), radius, radius, Qt::AbsoluteSize);
        return;
    }
    if (m_backgroundColor.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_backgroundColor);
        painter.drawRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
    }
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
    }
}
