/*
 * Lays a form loaded from a file over the first child widget, the content, and shares input
 * between the two. The form is built as soon as both the content and a path are known, and built
 * again for another path. Values reach its widgets by name or through properties that map a key to
 * a target property, and mapped writes can be undone. Mouse and wheel events that arrive at the
 * form's root are passed on to the content unless a form widget lies under the pointer. A language
 * change translates again from source texts kept on the widgets.
 */
#include "overlaywidget.h"

#include "layoutmarginmirror.h"
#include "overlaycatalogue.h"
#include "overlaytextcatalogue.h"
#include "widgetcatalogoverridinguiloader.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace {

const char *const AcceptsMouseProperty = "overlayAcceptsMouse";
const char *const ClickThroughProperty = "overlayClickThrough";
const char *const OriginalTextProperty = "originalText";
const char *const OriginalTitleProperty = "originalTitle";
const char *const OriginalToolTipProperty = "originalToolTip";

// A property that a form adds to a widget is dynamic and missing from the meta-object, so both
// places are searched.
bool hasProperty(const QObject *object, const QByteArray &name)
{
    return object->metaObject()->indexOfProperty(name.constData()) >= 0
           || object->dynamicPropertyNames().contains(name);
}

bool isDeclaredProperty(const QObject *object, const QByteArray &name)
{
    return object->metaObject()->indexOfProperty(name.constData()) >= 0;
}

// Stream metadata is text from outside: a label showing it must never read it
// as rich text, where markup could load pictures or fake other labels.
void writeReceivedValue(QWidget *widget, const QByteArray &property, const QVariant &value)
{
    // Set before the text, because a label in its automatic format inspects each new text for
    // markup.
    if (auto *label = qobject_cast<QLabel *>(widget); label && property == "text")
        label->setTextFormat(Qt::PlainText);
    widget->setProperty(property.constData(), value);
}

bool isTranslatedKind(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QGroupBox *>(widget);
}

// Puts widget in old's place inside the layout that holds it; false when that
// layout does not hold old.
bool replaceInLayout(QLayout *layout, QWidget *old, QWidget *widget)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const int index = grid->indexOf(old);
        if (index >= 0) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // The cell and spans are read first: once the old widget is removed its index means
            // nothing.
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            grid->removeWidget(old);
            grid->addWidget(widget, row, column, rowSpan, columnSpan);
            return true;
        }
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (const QFormLayout::ItemRole role : {QFormLayout::FieldRole, QFormLayout::LabelRole}) {
            for (int row = 0; row < form->rowCount(); ++row) {
                // A row may have no item in one of the roles, and an item may hold a layout
                // instead of a widget.
                const QLayoutItem *item = form->itemAt(row, role);
                if (item && item->widget() == old) {
                    form->removeWidget(old);
                    form->setWidget(row, role, widget);
                    return true;
                }
            }
        }
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const int index = box->indexOf(old);
        if (index >= 0) {
            // Inserting first keeps the index valid: with the old widget at 2, the new one takes
            // 2, the old one moves to 3, and its removal closes the gap.
            box->insertWidget(index, widget);
            box->removeWidget(old);
            return true;
        }
    } else if (auto *stack = qobject_cast<QStackedLayout *>(layout)) {
        const int index = stack->indexOf(old);
        if (index >= 0) {
            const bool current = stack->currentWidget() == old;
            stack->insertWidget(index, widget);
            stack->removeWidget(old);
            // Removing the current page makes the stack show its neighbour.
            if (current)
                stack->setCurrentWidget(widget);
            return true;
        }
    }
    // Also the answer when the old widget sits in a nested layout; replaceWidget() then searches
    // deeper.
    return false;
}

} // namespace

OverlayWidget::OverlayWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Before the content exists the path is only stored, and childEvent() builds the form later. The
// same path again does not reload the form.
void OverlayWidget::setOverlayUi(const QString &path)
{
    if (path == m_overlayUi)
        return;
    m_overlayUi = path;
    tryCreateOverlay();
}

void OverlayWidget::setOverlayChildrenClickThrough(bool on)
{
    if (on == m_childrenClickThrough)
        return;
    m_childrenClickThrough = on;
    // At this point only the flag has changed; the form's widgets follow in the next step.
    Q_EMIT overlayChildrenClickThroughChanged(on);
    applyMouseRuleToForm();
}

void OverlayWidget::tryCreateOverlay()
{
    if (!m_content || m_overlayUi.isEmpty())
        return;
    // The cached widgets, saved values and translation context belong to the old form and must go
    // with it, or lookups would answer for a form that is no longer there.
    delete m_root;
    m_root = nullptr;
    m_mappedWidgets.clear();
    m_formValues.clear();
    m_translationContext.clear();

    QFile file(m_overlayUi);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "OverlayWidget: cannot open" << m_overlayUi;
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll() leaves the file at its end, and the loader reads the same file from the start. The
    // bytes are kept for the text scan below.
    file.seek(0);

    WidgetCatalogOverridingUiLoader loader;
    registerOverlayCatalogue(loader);
    // The root becomes a child of this widget while the content is already set, so childEvent()
    // does not mistake the form for the content.
    QWidget *root = loader.load(&file, this);
    file.close();
    if (!root) {
        qWarning() << "OverlayWidget: failed to load" << m_overlayUi;
        return;
    }
    m_root = root;
    LayoutMarginMirror::attach(root);
    root->setAttribute(Qt::WA_NoSystemBackground);
    root->setAttribute(Qt::WA_StyledBackground);
    // Without tracking, the root would get moves only while a button is held, and hovering would
    // not reach the content.
    root->setMouseTracking(true);
    // Installed after loading, so the filter has not seen the form's own widgets arrive;
    // applyMouseRuleToForm() below covers them.
    root->installEventFilter(this);

    const OverlayTextCatalogue texts = OverlayTextCatalogue::scan(bytes);
    // The context under which the form's texts are looked up; the root's object name serves when
    // the form names no class.
    m_translationContext = texts.className.isEmpty() ? root->objectName() : texts.className;
    for (QWidget *widget : formWidgets()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        // Kept as dynamic properties on the widgets themselves, so a later language change needs
        // neither the file nor the catalogue.
        if (const auto text = texts.texts.constFind(name); text != texts.texts.cend())
            widget->setProperty(OriginalTextProperty, *text);
        if (const auto title = texts.titles.constFind(name); title != texts.titles.cend())
            widget->setProperty(OriginalTitleProperty, *title);
        if (const auto toolTip = texts.toolTips.constFind(name); toolTip != texts.toolTips.cend())
            widget->setProperty(OriginalToolTipProperty, *toolTip);
    }

    applyMouseRuleToForm();
    root->show();
    root->setGeometry(rect());
    // On top of the content, so that the form is the first to get the mouse.
    root->raise();
}

// findChildren() leaves out the object it is called on, so the root is added by hand, in first
// place.
QList<QWidget *> OverlayWidget::formWidgets() const
{
    if (!m_root)
        return {};
    QList<QWidget *> widgets {m_root.data()};
    widgets += m_root->findChildren<QWidget *>();
    return widgets;
}

// Several widgets may share a name, and all of them are returned. An empty name is refused because
// findChildren() without a name matches every child.
QList<QWidget *> OverlayWidget::namedFormWidgets(const QString &objectName) const
{
    QList<QWidget *> widgets;
    if (!m_root || objectName.isEmpty())
        return widgets;
    if (m_root->objectName() == objectName)
        widgets.append(m_root);
    widgets += m_root->findChildren<QWidget *>(objectName);
    return widgets;
}

// A widget's own property beats the general flag, and accepting beats click-through when both are
// set. With the flag on, a button marked overlayAcceptsMouse still gets clicks; with it off, a
// label marked overlayClickThrough lets them pass. The root is left out, since it has to receive
// the events that filterRootEvent() forwards.
void OverlayWidget::applyMouseRule(QWidget *widget) const
{
    if (!widget || widget == m_root)
        return;
    bool transparent = m_childrenClickThrough;
    if (widget->property(AcceptsMouseProperty).toBool())
        transparent = false;
    else if (widget->property(ClickThroughProperty).toBool())
        transparent = true;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void OverlayWidget::applyMouseRuleToForm() const
{
    if (!m_root)
        return;
    for (QWidget *widget : m_root->findChildren<QWidget *>())
        applyMouseRule(widget);
}

QWidget *OverlayWidget::findChildWidget(const QString &name) const
{
    if (!m_root || name.isEmpty())
        return nullptr;
    // An empty list gives null here. The root itself is not searched, unlike in
    // namedFormWidgets().
    return m_root->findChildren<QWidget *>(name).value(0);
}

// With "*" only widgets that already have the property are written; a widget addressed by name
// gets it as a new dynamic property if it lacks it.
void OverlayWidget::setChildProperty(const QString &objectName, const QString &propertyName, const QVariant &value)
{
    if (!m_root)
        return;
    const QByteArray property = propertyName.toUtf8();
    if (objectName == QLatin1String("*")) {
        for (QWidget *widget : formWidgets()) {
            if (!hasProperty(widget, property))
                continue;
            widget->setProperty(property.constData(), value);
            widget->update();
        }
        return;
    }
    for (QWidget *widget : namedFormWidgets(objectName)) {
        // setProperty() returns false for a dynamic property, even though the value is stored.
        if (widget->setProperty(property.constData(), value))
            widget->update();
        else
            m_mappedWidgets.clear(); // a dynamic property made or removed may map a key
    }
}

QList<QWidget *> OverlayWidget::mappedWidgets(const QByteArray &key) const
{
    // Metadata arrives many times a second with dozens of keys: the form is
    // searched once per key, not once per key and packet.
    auto found = m_mappedWidgets.find(key);
    if (found == m_mappedWidgets.end()) {
        QList<QPointer<QWidget>> widgets;
        for (QWidget *widget : formWidgets()) {
            if (hasProperty(widget, key))
                widgets << widget;
        }
        // An empty result is stored too, so a key that no widget maps costs one search. The list
        // holds until the form is rebuilt, a widget is replaced or a named write touches a dynamic
        // property.
        found = m_mappedWidgets.insert(key, widgets);
    }
    QList<QWidget *> alive;
    // Guarded pointers, because a widget may be deleted while its key stays cached.
    for (const QPointer<QWidget> &widget : std::as_const(*found)) {
        if (widget)
            alive << widget;
    }
    return alive;
}

// The key names a property whose value is the name of the property to write. A widget with KEY set
// to "text" shows "12.5" after a call with KEY and "12.5".
void OverlayWidget::setMappedChildProperty(const QString &objectName, const QString &key, const QVariant &value)
{
    if (!m_root)
        return;
    const QByteArray keyName = key.toUtf8();
    if (objectName == QLatin1String("*")) {
        for (QWidget *widget : mappedWidgets(keyName)) {
            // The target is read anew on each call; only the list of widgets is cached.
            const QByteArray target = widget->property(keyName.constData()).toString().toUtf8();
            // A widget without the target property is skipped here, while the branch by name below
            // would create it.
            if (target.isEmpty() || !hasProperty(widget, target))
                continue;
            writeMappedValue(widget, target, value);
            widget->update();
        }
        return;
    }
    for (QWidget *widget : namedFormWidgets(objectName)) {
        const QByteArray target = widget->property(keyName.constData()).toString().toUtf8();
        if (target.isEmpty())
            continue;
        qDebug() << "[OverlayWidget] setMappedChildProperty" << target << value;
        writeMappedValue(widget, target, value);
        // A dynamic target only stores the value, so no repaint is asked for.
        if (isDeclaredProperty(widget, target))
            widget->update();
    }
}

void OverlayWidget::writeMappedValue(QWidget *widget, const QByteArray &property, const QVariant &value)
{
    // Widget and property together form the key, so two properties of one widget are restored
    // separately.
    const auto key = qMakePair(static_cast<const QWidget *>(widget), property);
    // Only the first write since the last reset saves the old value. If the form shows "--" and
    // then receives "5" and "7", the reset brings back "--" and not "5".
    if (!m_formValues.contains(key))
        m_formValues.insert(key, {widget, property, widget->property(property.constData())});
    writeReceivedValue(widget, property, value);
}

void OverlayWidget::resetMappedChildProperties()
{
    // Taking the whole table out leaves it empty, so the next mapped write saves the form's values
    // afresh, and a write set off by the loop cannot disturb it.
    const QHash<QPair<const QWidget *, QByteArray>, FormValue> written = std::exchange(m_formValues, {});
    for (const FormValue &formValue : written) {
        if (!formValue.widget)
            continue;
        formValue.widget->setProperty(formValue.property.constData(), formValue.value);
        formValue.widget->update();
    }
}

// On success the new widget belongs to the form under the given name, and the old one is deleted
// later. The refusals at the top change nothing, so the caller still has its widget. Passing the
// widget that already holds the name counts as success.
bool OverlayWidget::replaceWidget(const QString &name, QWidget *widget)
{
    if (!m_root || !widget || name.isEmpty())
        return false;
    if (m_root->objectName() == name) {
        qWarning() << "OverlayWidget::replaceWidget:" << name << "réfère à la racine overlay; opération ignorée.";
        return false;
    }
    QWidget *old = m_root->findChild<QWidget *>(name);
    if (!old) {
        qWarning() << "OverlayWidget::replaceWidget: aucun widget nommé" << name << "trouvé.";
        return false;
    }
    if (old == widget)
        return true;
    // Cached lists may name the old widget and know nothing of the properties the new one brings.
    m_mappedWidgets.clear();
    QWidget *p = old->parentWidget();
    if (!p)
        return false;
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false
    // merely because a parent is not shown yet.
    const bool oldHidden = old->isHidden();
    if (widget->objectName() != name)
        widget->setObjectName(name);

    // A tab page's parent is the tab widget's inner stack and a scrolled
    // widget's the area's viewport: the tab widget and the area are the
    // holders that must learn of the swap. Stacks and tab widgets show only
    // their current page and decide the new widget's visibility themselves.
    auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget());
    auto *area = qobject_cast<QScrollArea *>(p->parentWidget());
    auto *stack = qobject_cast<QStackedWidget *>(p);
    auto *splitter = qobject_cast<QSplitter *>(p);
    bool pageOfAStack = false;
    if (tabs && tabs->indexOf(old) >= 0) {
        pageOfAStack = true;
        const int index = tabs->indexOf(old);
        // Icon, text, tool tip and selection are all read before removeTab(), which drops them
        // with the tab but does not delete the page.
        const bool current = tabs->currentIndex() == index;
        const QIcon icon = tabs->tabIcon(index);
        const QString text = tabs->tabText(index);
        const QString toolTip = tabs->tabToolTip(index);
        tabs->removeTab(index);
        tabs->insertTab(index, widget, icon, text);
        tabs->setTabToolTip(index, toolTip);
        if (current)
            tabs->setCurrentIndex(index);
    } else if (stack && stack->indexOf(old) >= 0) {
        // A stacked widget keeps its pages in a stacked layout of its own.
        pageOfAStack = replaceInLayout(stack->layout(), old, widget);
    } else if (splitter && splitter->indexOf(old) >= 0) {
        // The splitter refuses a widget that is already one of its children.
        splitter->replaceWidget(splitter->indexOf(old), widget);
    } else if (area && area->widget() == old) {
        // setWidget() deletes the widget the area still holds, so the old one is taken out first
        // and lives until the end of this method.
        area->takeWidget();
        area->setWidget(widget);
    } else if (QLayout *layout = p->layout()) {
        widget->setParent(p);
        if (!replaceInLayout(layout, old, widget)) {
            // Reached when the old widget sits in a layout nested inside the parent's own. The
            // item returned no longer belongs to any layout and has to be deleted here.
            if (QLayoutItem *item = layout->replaceWidget(old, widget, Qt::FindChildrenRecursively)) {
                delete item;
            } else {
                // Last resort, when no layout holds the old widget: the new one is added at the
                // layout's end.
                layout->removeWidget(old);
                layout->addWidget(widget);
            }
        }
    } else {
        widget->setParent(p);
        widget->setGeometry(old->geometry());
    }

    applyMouseRule(widget);
    // A change of parent hides a widget, so the old one's state is applied explicitly.
    if (!pageOfAStack)
        widget->setVisible(!oldHidden);
    // Out of the form at once, so that a lookup by the same name finds the
    // new widget and not the one waiting for deletion.
    old->hide();
    old->setParent(nullptr);
    // Deferred, because the call may come from a signal or event of the old widget itself.
    old->deleteLater();
    return true;
}

// Needs a loaded form, which changeEvent() checks beforehand, as the walk starts at the root
// without a test. The root's own texts are not translated, only those below it.
void OverlayWidget::retranslate()
{
    const std::function<void(QObject *)> walk = [&](QObject *parent) {
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget)
                continue;
            // Other kinds are passed over, tool tips included, but their children are still
            // visited.
            if (isTranslatedKind(widget))
                retranslateWidget(widget);
            walk(widget);
        }
    };
    walk(m_root);
}

void OverlayWidget::retranslateWidget(QWidget *widget) const
{
    if (widget->objectName().isEmpty())
        return;
    const QByteArray context = m_translationContext.toUtf8();
    const struct
    {
        const char *property;
        const char *original;
        // Tool tips that code sets while the page runs are its own: only the
        // form's are translated again.
        bool formOnly;
    } properties[] = {{"text", OriginalTextProperty, false},
                      {"title", OriginalTitleProperty, false},
                      {"toolTip", OriginalToolTipProperty, true}};
    for (const auto &[property, original, formOnly] : properties) {
        const QVariant current = widget->property(property);
        // Skips properties the widget does not have, such as the title of a label, and texts that
        // are empty at the moment.
        if (!current.isValid() || current.toString().isEmpty())
            continue;
        // A text the scan did not keep (one marked not to be translated)
        // starts from what the widget shows the first time.
        if (!widget->property(original).isValid()) {
            if (formOnly)
                continue;
            widget->setProperty(original, current.toString());
        }
        // The source is translated, not the text on show, so switching between languages does not
        // depend on the one before. Without a translation Qt returns the source itself.
        const QByteArray source = widget->property(original).toString().toUtf8();
        widget->setProperty(property,
                            QCoreApplication::translate(context.constData(), source.constData(), nullptr, -1));
    }
}

void OverlayWidget::childEvent(QChildEvent *event)
{
    // The first widget child becomes the content; later ones, the form's root among them, leave it
    // unchanged.
    if (event->added() && event->child()->isWidgetType() && !m_content) {
        // The event can arrive while the child is still being constructed, so it is treated as a
        // plain QWidget only.
        auto *widget = static_cast<QWidget *>(event->child());
        m_content = widget;
        widget->installEventFilter(this);
        // If this widget has a layout, placing the content is the layout's task; the form is
        // always sized by hand.
        if (!layout())
            widget->setGeometry(rect());
        tryCreateOverlay();
    }
    QWidget::childEvent(event);
}

void OverlayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content && !layout())
        m_content->setGeometry(rect());
    if (m_root)
        m_root->setGeometry(rect());
}

void OverlayWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    qDebug() << "overlay text changed to implement!";
    if (!m_root) {
        qWarning() << "OverlayWidget: no overlay loaded, skip retranslate";
        return;
    }
    retranslate();
}

bool OverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && m_content) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            // The form covers this widget's whole area, whatever the content does.
            if (m_root)
                m_root->setGeometry(rect());
            break;
        default:
            break;
        }
        // The content's events are only observed and go on to it as usual.
        return false;
    }
    if (watched == m_root && m_root)
        return filterRootEvent(event);
    return QWidget::eventFilter(watched, event);
}

bool OverlayWidget::filterRootEvent(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // Widgets put under the root after loading get the mouse rule here; only direct children
        // of the root are reported.
        if (child->isWidgetType())
            applyMouseRule(static_cast<QWidget *>(child));
        return false;
    }
    if (!m_content)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF position = m_root->mapTo(this, mouse->position());
        // The root fills rect(), so a point in this widget's coordinates fits the root as well.
        const QWidget *hit = m_root->childAt(position.toPoint());
        // Qt hands a press that a form widget ignored up to the root. It ends there, so a click on
        // a panel does not act on the content behind it.
        if (hit && !hit->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            m_pointerTarget = nullptr;
            return false;
        }
        QWidget *target = contentWidgetAt(position);
        if (!target)
            return false;
        // The gesture stays with this widget until the release, wherever the
        // pointer goes meanwhile.
        m_pointerTarget = target;
        forwardMouse(mouse, target);
        // True keeps the root from handling the event a second time.
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The target is read before the release clears it, so the widget that got the press also
        // gets its release. Without a held target, as when hovering or on a double click, which Qt
        // sends after the first release, the widget under the pointer is used.
        QWidget *target = m_pointerTarget ? m_pointerTarget.data()
                                          : contentWidgetAt(m_root->mapTo(this, mouse->position()));
        if (event->type() == QEvent::MouseButtonRelease)
            m_pointerTarget = nullptr;
        if (!target)
            return false;
        forwardMouse(mouse, target);
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPointF position = m_root->mapTo(this, wheel->position());
        // Each wheel step is judged by its own position; no target is held as it is for a press.
        const QWidget *hit = m_root->childAt(position.toPoint());
        if (hit && !hit->testAttribute(Qt::WA_TransparentForMouseEvents))
            return false;
        QWidget *target = contentWidgetAt(position);
        if (!target)
            return false;
        forwardWheel(wheel, target);
        return true;
    }
    default:
        return false;
    }
}

QWidget *OverlayWidget::contentWidgetAt(const QPointF &position) const
{
    if (!m_content)
        return nullptr;
    const QPoint inContent = m_content->mapFrom(this, position).toPoint();
    QWidget *child = m_content->childAt(inContent);
    // Where the content has no child at the point, the content itself is the target.
    return child ? child : m_content.data();
}

void OverlayWidget::forwardMouse(QMouseEvent *event, QWidget *target) const
{
    // Mapped by way of this widget, the common ancestor: root and target lie in separate branches,
    // and mapFrom() accepts only an ancestor.
    const QPointF local = target->mapFrom(this, m_root->mapTo(this, event->position()));
    // A new event is needed because the positions differ for the target. The global one is rounded
    // to whole pixels: (110.4, 70.6) becomes (110, 71).
    QMouseEvent forwarded(event->type(), local, QPointF(target->mapToGlobal(local).toPoint()), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
    // Delivered before the call returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(target, &forwarded);
}

void OverlayWidget::forwardWheel(QWheelEvent *event, QWidget *target) const
{
    const QPointF local = target->mapFrom(this, m_root->mapTo(this, event->position()));
    // Both deltas, the phase and the inversion are carried over, so the target sees the same
    // scroll as the root did.
    QWheelEvent forwarded(local, QPointF(target->mapToGlobal(local).toPoint()), event->pixelDelta(),
                          event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                          event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(target, &forwarded);
}
