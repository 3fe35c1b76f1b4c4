/*
 * Keeps a layer of nodes over a background picture, each made of a touch area, an action tool box
 * and the line joining them. The widgets' signals lead to slots that update one shared list of
 * bindings, where positions are held as fractions of the picture's content area, so a resize or a
 * new background can place the widgets again from it. Loading an overlay document replaces the
 * nodes, while loading a profile fills in the actions and inputs of nodes already present, matched
 * by title, so the document must come first. While m_syncing is raised, a change reported by a box
 * is not copied to the other boxes.
 */
#include "interactiveoverlay.h"

#include "overlaydocument.h"
#include "overlaygeometry.h"
#include "overlayinputkey.h"
#include "overlaymapping.h"
#include "overlayprompts.h"

#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/overlay/toucharea.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QMenu>
#include <QMetaType>
#include <QScopeGuard>

namespace {

// Distance in pixels from the top left corner of a new pastille to that of its tool box.
const QPoint toolBoxOffset(120, 20);
// Left, top, width and height handed to readRect() as the fallback for a node's rectangle. Like a
// rectangle read from the document, the result still goes through toContentFractions().
const QRectF defaultPastilleRect(0.1, 0.1, 0.05, 0.05);
const QRectF defaultToolBoxRect(0.2, 0.2, 0.18, 0.06);
const QString jsonFilter = QStringLiteral("JSON (*.json)");
const QString mappingFileName = QStringLiteral("configActionGamepad.json");

// The action a pastille without a title of its own is named after. A
// catalogue's "none" stands for no action, and a new box chooses it by
// itself: a pastille named "none" would say it runs something.
QString chosenAction(const Gamepad::ActionToolBox *box)
{
    // A missing "ref" gives an empty string. The test ignores case and outer blanks, so " None "
    // also counts as no action, while a real name is returned exactly as the box holds it.
    const QString name = box->toJson().value(QStringLiteral("ref")).toString();
    return name.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ? QString() : name;
}

// Widgets leave at once but are deleted later: the request to remove a node
// comes from inside the pastille's own event handler.
void discard(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

} // namespace

InteractiveOverlay::InteractiveOverlay(QWidget *parent)
    : OverlayLines(parent)
{
    // Registered under its full name so that the type can be carried by queued connections and
    // variants.
    qRegisterMetaType<InteractiveOverlay::Mode>("InteractiveOverlay::Mode");
    setAttribute(Qt::WA_StyledBackground, false);
    setAttribute(Qt::WA_MouseTracking, true);
    // Both changes can alter the content area, so the same fractions stand for other pixels and
    // the nodes must be placed again.
    connect(this, &OverlayLines::backgroundPixmapChanged, this, &InteractiveOverlay::relayoutNodes);
    connect(this, &OverlayLines::backgroundScaleModeChanged, this, &InteractiveOverlay::relayoutNodes);
}

// Switches the nodes that exist now; a node added later reads m_mode in addPastille().
void InteractiveOverlay::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    for (const PastilleBinding &binding : std::as_const(m_bindings)) {
        if (binding.pastille)
            binding.pastille->setEditable(mode == Edit);
        if (binding.box)
            binding.box->setEditable(mode == Edit);
    }
}

// Appends exactly one binding at the end of m_bindings, which fromJson() relies on to find the
// node it has just asked for. An empty title asks for an automatic one.
void InteractiveOverlay::addPastille(const QPoint &pos, const QString &title)
{
    auto *pastille = new TouchArea(this);
    // Centres the pastille on the point: with a width of 60 and a point at x = 200, its left edge
    // goes to 170.
    pastille->move(pos - QPoint(pastille->width() / 2, pastille->height() / 2));
    pastille->setEditable(m_mode == Edit);

    auto *box = new Gamepad::ActionToolBox(this);
    box->move(pastille->pos() + toolBoxOffset);
    box->setEditable(m_mode == Edit);
    // The catalogue goes in before chosenAction() reads the box further down, so the title can
    // follow what the box holds by then.
    if (!m_refDefinitions.isEmpty())
        box->setRefDefinitions(m_refDefinitions);

    PastilleBinding binding;
    binding.pastille = pastille;
    binding.box = box;
    // The id is kept because removePastille() needs it to take the line away with its two ends.
    binding.lineId = addLine(pastille, box, 0.1, 6, Qt::white, 2.0);
    // A new node starts as a joystick input with the next number. raiseCounter() keeps that number
    // above the joystick indexes bound so far.
    binding.stringKey = OverlayInputKey::text(true, m_joyCounter++);
    // While this stays set, onToolBoxChanged() may rename the pastille after the action chosen in
    // its box.
    binding.autoTitle = title.isEmpty();
    m_bindings.append(binding);

    QString shown = title;
    // The title is the caller's, else the box's action, else a numbered "Bouton". The counter
    // advances only when its number is used.
    if (shown.isEmpty())
        shown = chosenAction(box);
    if (shown.isEmpty())
        shown = QStringLiteral("Bouton %1").arg(m_titleCounter++);
    pastille->setTitle(shown);
    box->setTitle(tr("Action"));

    box->show();
    pastille->show();

    // Fractions of an empty area cannot be computed, so none are stored then; toJson() and
    // relayoutNodes() test the rectangles with isValid() before using them.
    const QRect content = contentRect();
    if (!content.isEmpty()) {
        m_bindings.last().pastilleRect = OverlayGeometry::normalized(pastille->geometry(), content);
        m_bindings.last().boxRect = OverlayGeometry::normalized(box->geometry(), content);
    }
    // Connected last, so the moves and titles set above do not run the slots as if the operator
    // had made them.
    connectNode(pastille, box);
    update();
    Q_EMIT dirty();
}

// Ties a node's widgets to the overlay. The lambdas capture the widgets and not the binding, whose
// address changes when the list grows or shrinks; the slots look the binding up again.
void InteractiveOverlay::connectNode(TouchArea *pastille, Gamepad::ActionToolBox *box)
{
    // The mode is tested when the signal arrives, so one connection serves both modes and an
    // activation while editing goes no further.
    connect(pastille, &TouchArea::activated, this, [this](QUuid id, const QString &title) {
        if (m_mode == Normal)
            Q_EMIT pastilleActivated(id, title);
    });
    connect(pastille, &TouchArea::requestDelete, this, &InteractiveOverlay::removePastille);
    // A resize changes the stored rectangle just as a move does, so both signals share one
    // handler.
    for (auto signal : {&TouchArea::moved, &TouchArea::resized}) {
        connect(pastille, signal, this, [this, pastille] {
            storePastilleGeometry(pastille);
            update();
            Q_EMIT dirty();
        });
    }
    connect(pastille, &TouchArea::requestStartListening, this, &InteractiveOverlay::onStartListening);
    connect(pastille, &TouchArea::requestSetActive, this, &InteractiveOverlay::onSetActive);
    // Another pastille may have begun listening in the meantime; its place must not be cleared by
    // this one's end.
    connect(pastille, &TouchArea::listeningCompleted, this, [this, pastille] {
        if (m_listeningPastille == pastille)
            m_listeningPastille = nullptr;
    });
    connect(pastille, &TouchArea::stateChanged, this,
            [this, pastille](TouchArea::State newState) { onStateChanged(pastille, newState); });
    connect(box, &Gamepad::ActionToolBox::moved, this, [this, box] {
        storeBoxGeometry(box);
        update();
        Q_EMIT dirty();
    });
    connect(box, &Gamepad::ActionToolBox::durty, this, [this, box] { onToolBoxChanged(box); });
}

// Takes out the line, both widgets and the binding of one node. A pastille that is in no binding
// changes nothing and announces nothing.
void InteractiveOverlay::removePastille(TouchArea *pastille)
{
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(), [pastille](const PastilleBinding &binding) {
        return binding.pastille == pastille;
    });
    // A null argument could match a binding whose pastille is already gone, so it is refused
    // whatever the search found.
    if (!pastille || found == m_bindings.end())
        return;
    if (found->lineId >= 0)
        removeLine(found->lineId);
    discard(found->box);
    discard(found->pastille);
    // The widget outlives this call because its deletion is deferred, so the pointers to it are
    // cleared by hand.
    if (m_activePastille == pastille)
        m_activePastille = nullptr;
    if (m_listeningPastille == pastille)
        m_listeningPastille = nullptr;
    // Erased last, since the iterator is used up to here and is invalid afterwards.
    m_bindings.erase(found);
    update();
    Q_EMIT dirty();
}

// Gives the listening pastille the input that was caught. The listening pointer is not cleared
// here: that is left to the slots that follow listeningCompleted and stateChanged.
void InteractiveOverlay::completeListening(const QString &key)
{
    // A copy, because a slot run by the calls below may clear or replace the member.
    const QPointer<TouchArea> pastille = m_listeningPastille;
    if (!pastille)
        return;
    pastille->setTitle(key);
    if (PastilleBinding *binding = bindingOf(pastille)) {
        // Text that parses as an input is stored in its normal form and ends automatic titles.
        // Other text becomes the title only, and the binding keeps its earlier input.
        if (const auto input = OverlayInputKey::parse(key)) {
            binding->autoTitle = false;
            bindInput(*binding, OverlayInputKey::text(input->isJoy, input->index), input->isJoy, input->index);
        }
    }
    Q_EMIT dirty();
}

// Sets the kind and key of a node's input. An empty key keeps the earlier one, and a negative
// index means that no number is known, so the counters stay as they are.
void InteractiveOverlay::bindInput(PastilleBinding &binding, const QString &key, bool isJoy, int index)
{
    binding.isJoy = isJoy;
    if (!key.isEmpty())
        binding.stringKey = key;
    // The box reports the new kind at once, and may be answered by a
    // synchronisation that changes the list of bindings: the counter comes
    // first, and the binding is not touched afterwards.
    if (index >= 0)
        raiseCounter(isJoy, index);
    if (binding.box)
        binding.box->setInputKind(isJoy ? 0 : 1);
}

// Keeps the next number above those in use: with the counter at 3, index 7 raises it to 8, while
// index 1 leaves it at 3.
void InteractiveOverlay::raiseCounter(bool isJoy, int index)
{
    int &counter = isJoy ? m_joyCounter : m_butCounter;
    counter = std::max(counter, index + 1);
}

// Hands the single listening place to this pastille, stopping the one that held it.
void InteractiveOverlay::onStartListening(TouchArea *pastille)
{
    if (pastille) {
        if (m_listeningPastille && m_listeningPastille != pastille)
            m_listeningPastille->stopListening();
        // Set before startListening(), so that if the state change is reported at once,
        // onStateChanged() finds this pastille already in place and stops no other.
        m_listeningPastille = pastille;
        if (pastille->state() != TouchArea::Listening)
            pastille->startListening();
    }
    Q_EMIT dirty();
}

// Gives or takes the single active place. Switching off clears the pointer only if this pastille
// holds it, so a late request cannot unseat another one.
void InteractiveOverlay::onSetActive(TouchArea *pastille, bool on)
{
    if (pastille) {
        if (on) {
            if (m_activePastille && m_activePastille != pastille)
                m_activePastille->setActive(false);
            m_activePastille = pastille;
            // The state is tested first so that a pastille already active is not activated again;
            // the same holds for switching off below.
            if (pastille->state() != TouchArea::Active)
                pastille->setActive(true);
        } else {
            if (m_activePastille == pastille)
                m_activePastille = nullptr;
            if (pastille->state() == TouchArea::Active)
                pastille->setActive(false);
        }
    }
    Q_EMIT dirty();
}

// Follows the states the pastilles report and keeps at most one active and one listening pointer.
// A pastille entering one role gives up the other, and any other state gives up both.
void InteractiveOverlay::onStateChanged(TouchArea *pastille, int newState)
{
    switch (newState) {
    case TouchArea::Active:
        // The former pastille's own state change may re-enter this slot and clear
        // m_activePastille, so the new pointer is stored only after this call.
        if (m_activePastille && m_activePastille != pastille)
            m_activePastille->setActive(false);
        m_activePastille = pastille;
        if (m_listeningPastille == pastille)
            m_listeningPastille = nullptr;
        break;
    case TouchArea::Listening:
        if (m_activePastille == pastille)
            m_activePastille = nullptr;
        // The same order as for the active one: stop the former listener, then store the new one.
        if (m_listeningPastille && m_listeningPastille != pastille)
            m_listeningPastille->stopListening();
        m_listeningPastille = pastille;
        break;
    default:
        if (m_activePastille == pastille)
            m_activePastille = nullptr;
        if (m_listeningPastille == pastille)
            m_listeningPastille = nullptr;
        break;
    }
    Q_EMIT dirty();
}

// Shares a changed action among pastilles of the same title. With pastilles "A", "a" and "B", a
// change in the box of "A" is copied to that of "a" and leaves "B" alone.
void InteractiveOverlay::onToolBoxChanged(Gamepad::ActionToolBox *box)
{
    // The box is being written by a load or by the copy below, so the change is announced but not
    // spread again.
    if (m_syncing) {
        Q_EMIT dirty();
        return;
    }
    PastilleBinding *binding = bindingOf(box);
    const QPointer<TouchArea> pastille = binding ? binding->pastille : nullptr;
    if (binding && binding->autoTitle && pastille) {
        const QString action = chosenAction(box);
        // With no action chosen the pastille keeps the title it has.
        if (!action.isEmpty()) {
            pastille->setTitle(action);
            box->setTitle(tr("Action"));
        }
    }
    // The title is read after the renaming above, so the copy goes to the pastilles that share the
    // new title.
    const QString key = pastille ? pastille->title().trimmed() : QString();
    if (!key.isEmpty()) {
        QJsonObject call = box->toJson();
        // An explicit "none" is passed on, so the other boxes are given a call even when this one
        // has nothing to say.
        if (call.isEmpty())
            call = QJsonObject {{QStringLiteral("action"), QStringLiteral("none")}};
        // Without this flag each box loaded below could start a round of copying of its own.
        m_syncing = true;
        // A copy: a tool box answering the load must not change the list
        // being walked.
        const QList<PastilleBinding> bindings = m_bindings;
        for (const PastilleBinding &other : bindings) {
            if (other.box && other.pastille && other.box != box
                && other.pastille->title().compare(key, Qt::CaseInsensitive) == 0)
                other.box->fromJson(call);
        }
        m_syncing = false;
    }
    Q_EMIT dirty();
}

// Writer of the property. An equal catalogue ends here with no signal; otherwise listeners hear of
// the new value before the boxes receive it.
void InteractiveOverlay::setExternalServices(const QJsonArray &services)
{
    if (services == m_externalServices)
        return;
    m_externalServices = services;
    Q_EMIT externalServicesChanged();
    applyExternalServices(services);
}

// Passes the stored catalogue to the boxes and keeps it for those added later. The member is read
// instead of the argument: if a listener of externalServicesChanged sets another catalogue, the
// later one stays in force when the outer call gets here.
void InteractiveOverlay::applyExternalServices(const QJsonArray &services)
{
    Q_UNUSED(services)
    // Every caller has stored the catalogue in the property first.
    m_refDefinitions = m_externalServices;
    for (const PastilleBinding &binding : std::as_const(m_bindings)) {
        if (binding.box)
            binding.box->setRefDefinitions(m_refDefinitions);
    }
    Q_EMIT dirty();
}

// Applies the catalogue to the boxes even when it equals the stored one, unlike
// setExternalServices().
void InteractiveOverlay::takeCatalogue(const QJsonArray &catalogue)
{
    // The property changes without its writer, which would apply the
    // catalogue a second time.
    if (catalogue != m_externalServices) {
        m_externalServices = catalogue;
        Q_EMIT externalServicesChanged();
    }
    applyExternalServices(catalogue);
}

// Takes the oldest node whose box still exists; false means there was no box to open.
bool InteractiveOverlay::openFirstToolboxSettings()
{
    for (const PastilleBinding &binding : std::as_const(m_bindings)) {
        if (binding.box) {
            binding.box->openSettings();
            return true;
        }
    }
    return false;
}

// Computed at each call, as it depends on the picture's size, the scale mode and the widget's
// size, which can each change.
QRect InteractiveOverlay::contentRect() const
{
    return OverlayGeometry::contentRect(backgroundPixmap().size(), backgroundScaleMode(), size());
}

// The result points into m_bindings and holds only until that list changes. A null argument finds
// nothing, even if a binding has lost its pastille.
PastilleBinding *InteractiveOverlay::bindingOf(const TouchArea *pastille)
{
    for (PastilleBinding &binding : m_bindings) {
        if (pastille && binding.pastille == pastille)
            return &binding;
    }
    return nullptr;
}

PastilleBinding *InteractiveOverlay::bindingOf(const Gamepad::ActionToolBox *box)
{
    for (PastilleBinding &binding : m_bindings) {
        if (box && binding.box == box)
            return &binding;
    }
    return nullptr;
}

// While the content area is empty the last known fractions are kept, so a move made then does not
// overwrite them.
void InteractiveOverlay::storePastilleGeometry(TouchArea *pastille)
{
    const QRect content = contentRect();
    PastilleBinding *binding = bindingOf(pastille);
    if (binding && !content.isEmpty())
        binding->pastilleRect = OverlayGeometry::normalized(pastille->geometry(), content);
}

void InteractiveOverlay::storeBoxGeometry(Gamepad::ActionToolBox *box)
{
    const QRect content = contentRect();
    PastilleBinding *binding = bindingOf(box);
    if (binding && !content.isEmpty())
        binding->boxRect = OverlayGeometry::normalized(box->geometry(), content);
}

// Places the widgets from the stored fractions and not from their present pixels. With an empty
// content area they stay where they are.
void InteractiveOverlay::relayoutNodes()
{
    const QRect content = contentRect();
    if (content.isEmpty())
        return;
    for (const PastilleBinding &binding : std::as_const(m_bindings)) {
        if (binding.pastille && binding.pastilleRect.isValid()) {
            const QRect placed = OverlayGeometry::placed(binding.pastilleRect, content);
            // An earlier fixed size also bounds the widget, so a plain resize would be held to it;
            // the fixed size itself has to change.
            binding.pastille->setFixedSize(placed.size());
            binding.pastille->move(placed.topLeft());
        }
        if (binding.box && binding.boxRect.isValid())
            binding.box->setGeometry(OverlayGeometry::placed(binding.boxRect, content));
    }
    update();
}

void InteractiveOverlay::resizeEvent(QResizeEvent *event)
{
    OverlayLines::resizeEvent(event);
    relayoutNodes();
}

// Describes the layout and inputs as the document that fromJson() reads. The actions are not in
// it: buildBridges() gives those.
QJsonObject InteractiveOverlay::toJson() const
{
    QRect content = contentRect();
    // Without a content area the whole widget stands in, so that nodes with no stored fractions
    // still get a rectangle.
    if (content.isEmpty())
        content = rect();

    QJsonArray nodes;
    for (const PastilleBinding &binding : m_bindings) {
        // A node that has lost either widget is left out.
        if (!binding.pastille || !binding.box)
            continue;
        // The stored fractions come first, so what is saved does not depend on the pixel rounding
        // of the present window size.
        const QRectF pastilleRect = binding.pastilleRect.isValid()
                                        ? binding.pastilleRect
                                        : OverlayGeometry::normalized(binding.pastille->geometry(), content);
        const QRectF boxRect = binding.boxRect.isValid()
                                   ? binding.boxRect
                                   : OverlayGeometry::normalized(binding.box->geometry(), content);
        nodes.append(QJsonObject {
            {QStringLiteral("id"), binding.pastille->id().toString(QUuid::WithoutBraces)},
            {QStringLiteral("title"), binding.pastille->title()},
            {QStringLiteral("state"), OverlayDocument::stateName(binding.pastille->state())},
            {QStringLiteral("freeAspect"), binding.pastille->freeAspect()},
            {QStringLiteral("pastille"), OverlayDocument::rectJson(pastilleRect)},
            {QStringLiteral("toolbox"), OverlayDocument::rectJson(boxRect)},
            {QStringLiteral("src"), OverlayDocument::inputJson(binding)},
        });
    }
    // The rectangles are relative to the background; the overlay's size and scale mode are written
    // beside them.
    return QJsonObject {
        {QStringLiteral("type"), OverlayDocument::typeName},
        {QStringLiteral("version"), OverlayDocument::currentVersion},
        {QStringLiteral("coordSpace"), QStringLiteral("background")},
        {QStringLiteral("overlaySize"), QJsonObject {{QStringLiteral("w"), width()}, {QStringLiteral("h"), height()}}},
        {QStringLiteral("bgMode"), OverlayDocument::scaleModeName(backgroundScaleMode())},
        {QStringLiteral("nodes"), nodes},
    };
}

QByteArray InteractiveOverlay::toJsonBytes(bool indented) const
{
    return QJsonDocument(toJson()).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
}

// Empties the overlay without announcing it. The counters are not reset, so later default keys and
// titles go on from the numbers reached.
void InteractiveOverlay::removeAllNodes()
{
    for (auto it = m_bindings.crbegin(); it != m_bindings.crend(); ++it) {
        discard(it->box);
        discard(it->pastille);
    }
    clearLines();
    m_bindings.clear();
    m_activePastille = nullptr;
    m_listeningPastille = nullptr;
}

// Replaces all nodes by those of the document. The type is checked before anything is removed, so
// a document of another type leaves the overlay as it was.
bool InteractiveOverlay::fromJson(const QJsonObject &overlay)
{
    if (overlay.value(QStringLiteral("type")).toString() != OverlayDocument::typeName)
        return false;
    removeAllNodes();

    // How the document's rectangles are measured; toContentFractions() uses it to bring each one
    // to the fractions the bindings hold.
    const OverlayDocument::Space space = OverlayDocument::readSpace(overlay, backgroundPixmap(), backgroundScaleMode(),
                                                                    size());
    // At least one pixel each way, so a widget that has no size yet still has a size to compute
    // with.
    const QRect current = OverlayGeometry::contentRect(backgroundPixmap().size(), backgroundScaleMode(),
                                                       size().expandedTo(QSize(1, 1)));
    QPointer<TouchArea> listening;
    QPointer<TouchArea> active;
    for (const QJsonValue &element : overlay.value(QStringLiteral("nodes")).toArray()) {
        const QJsonObject node = element.toObject();
        const QJsonValue titleValue = node.value(QStringLiteral("title"));
        // A missing title becomes "Bouton" and counts as given. An empty string is passed on, and
        // addPastille() then chooses the title and keeps it automatic.
        const QString title = titleValue.isString() ? titleValue.toString() : QStringLiteral("Bouton");
        const TouchArea::State state = OverlayDocument::readState(node.value(QStringLiteral("state")));
        const QRectF pastilleRect = OverlayDocument::toContentFractions(
            OverlayDocument::readRect(node.value(QStringLiteral("pastille")), defaultPastilleRect), space);
        const QRectF boxRect = OverlayDocument::toContentFractions(
            OverlayDocument::readRect(node.value(QStringLiteral("toolbox")), defaultToolBoxRect), space);

        // The point is provisional: the rectangles stored just below replace the ones
        // addPastille() derives from it.
        addPastille(QPoint(0, 0), title);
        PastilleBinding &binding = m_bindings.last();
        // Held apart from the binding, because the state is still set after bindInput(), when the
        // reference may no longer be valid.
        const QPointer<TouchArea> pastille = binding.pastille;
        pastille->setFreeAspect(node.value(QStringLiteral("freeAspect")).toBool(false));
        binding.pastilleRect = pastilleRect;
        binding.boxRect = boxRect;
        if (!current.isEmpty()) {
            const QRect placed = OverlayGeometry::placed(pastilleRect, current);
            pastille->setFixedSize(placed.size());
            pastille->move(placed.topLeft());
            binding.box->setGeometry(OverlayGeometry::placed(boxRect, current));
        }
        // A missing or malformed id parses to a null one, and the pastille then keeps the id it
        // was created with.
        const QUuid id(node.value(QStringLiteral("id")).toString());
        if (!id.isNull())
            pastille->setId(id);

        const OverlayDocument::NodeInput input = OverlayDocument::readInput(node, title, binding);
        binding.deviceType = input.deviceType;
        binding.deviceId = input.deviceId;
        binding.packetId = input.packetId;
        // The last use of the binding in this round, since the call may lead to a change of the
        // list.
        bindInput(binding, input.stringKey, input.isJoy, input.index);

        // Only the first listening and the first active node keep their
        // state: at most one of each.
        if (state == TouchArea::Listening && !listening)
            listening = pastille;
        else if (state == TouchArea::Active && !active)
            active = pastille;
        else if (pastille)
            pastille->setState(TouchArea::Normal);
    }
    // Applied once all nodes exist. For nodes saved as Listening, Active and Listening, the first
    // two get their states back here and the third was set to Normal above.
    if (active) {
        m_activePastille = active;
        if (active->state() != TouchArea::Active)
            active->setActive(true);
        Q_EMIT dirty();
    }
    if (listening) {
        m_listeningPastille = listening;
        if (listening->state() != TouchArea::Listening)
            listening->startListening();
    }
    update();
    return true;
}

// Gives one bridge per complete node, with the title trimmed; nodes for which nodeBridge() returns
// an empty object are left out.
QJsonObject InteractiveOverlay::buildBridges() const
{
    QJsonArray bridges;
    for (const PastilleBinding &binding : m_bindings) {
        if (!binding.pastille || !binding.box)
            continue;
        const QJsonObject bridge = nodeBridge(binding, binding.pastille->title().trimmed(), binding.box->toJson(),
                                              m_refDefinitions);
        if (!bridge.isEmpty())
            bridges.append(bridge);
    }
    return QJsonObject {{QStringLiteral("bridges"), bridges}};
}

// Puts a profile's actions on the nodes already present and creates none. True means that at least
// one bridge found a pastille; a profile without bridges returns false, yet its catalogue has been
// merged by then.
bool InteractiveOverlay::loadMapping(const QJsonObject &profile)
{
    if (profile.isEmpty())
        return false;

    const QJsonValue ownCatalogue = profile.value(QStringLiteral("ref"));
    if (ownCatalogue.isArray() && !m_keepExternalServices) {
        // The entries already present come first and win: with A and B present, a profile bringing
        // B and C gives A, B, C with the earlier B. With m_keepExternalServices set, the profile's
        // catalogue is ignored.
        QJsonArray merged = m_externalServices;
        QSet<QString> seen;
        for (const QJsonValue &entry : std::as_const(merged)) {
            if (const QString key = refDefinitionKey(entry); !key.isEmpty())
                seen.insert(key);
        }
        for (const QJsonValue &entry : ownCatalogue.toArray()) {
            const QString key = refDefinitionKey(entry);
            if (!key.isEmpty() && seen.contains(key))
                continue;
            // An entry without a name cannot be told from another by its
            // name: taken once, it is not taken again at the next load.
            if (key.isEmpty() && merged.contains(entry))
                continue;
            merged.append(entry);
            if (!key.isEmpty())
                seen.insert(key);
        }
        takeCatalogue(merged);
    }

    const QJsonArray bridges = profile.value(QStringLiteral("bridges")).toArray();
    if (bridges.isEmpty())
        return false;

    // Raised for the clearing and the loading alike, or one box's action would be copied to the
    // others of its title. Any return added before it is lowered would leave that sharing switched
    // off.
    m_syncing = true;
    const QJsonObject noAction {{QStringLiteral("action"), QStringLiteral("none")}};
    // Several pastilles may bear one title, so each title leads to a list of positions in
    // m_bindings.
    QHash<QString, QList<int>> byTitle;
    for (int i = 0; i < m_bindings.size(); ++i) {
        const PastilleBinding &binding = m_bindings.at(i);
        // Boxes that no bridge mentions are cleared too, so no action of the former profile
        // remains in them.
        if (binding.box)
            binding.box->fromJson(noAction);
        if (!binding.pastille)
            continue;
        const QString title = binding.pastille->title().trimmed().toLower();
        if (!title.isEmpty())
            byTitle[title].append(i);
    }

    bool reached = false;
    for (const QJsonValue &element : bridges) {
        if (!element.isObject())
            continue;
        const QJsonObject bridge = element.toObject();
        const QJsonObject src = bridge.value(QStringLiteral("src")).toObject();
        const QString sk = src.value(QStringLiteral("stringKey")).toString();

        QList<int> targets = byTitle.value(sk.trimmed().toLower());
        // The second search compares the titles as they are now and stops at its first match,
        // whereas the index may give several targets.
        if (targets.isEmpty() && !sk.trimmed().isEmpty()) {
            for (int i = 0; i < m_bindings.size() && targets.isEmpty(); ++i) {
                const PastilleBinding &binding = m_bindings.at(i);
                if (binding.pastille && binding.pastille->title().compare(sk, Qt::CaseInsensitive) == 0)
                    targets.append(i);
            }
        }
        if (targets.isEmpty())
            continue;

        const QJsonArray dst = bridge.value(QStringLiteral("dst")).toArray();
        // The bridge's own "action" wins, else the first "ref" in "dst" that is not blank. An
        // empty action with the tasks {} and {"ref": "jump"} gives "jump".
        QString name = bridge.value(QStringLiteral("action")).toString().trimmed();
        for (auto task = dst.begin(); name.isEmpty() && task != dst.end(); ++task)
            name = task->toObject().value(QStringLiteral("ref")).toString().trimmed();
        QJsonObject call;
        if (name.isEmpty()) {
            // With no name found, the first task that has a "ref" or "action" key is passed on
            // whole, such as {"action": "fire"}.
            for (auto task = dst.begin(); call.isEmpty() && task != dst.end(); ++task) {
                const QJsonObject object = task->toObject();
                if (object.contains(QStringLiteral("ref")) || object.contains(QStringLiteral("action")))
                    call = object;
            }
        } else {
            call = QJsonObject {{QStringLiteral("action"), name}};
            // Arguments are taken from the bridge itself, and only when they form an object.
            const QJsonValue args = bridge.value(QStringLiteral("args"));
            if (args.isObject())
                call.insert(QStringLiteral("args"), args);
        }

        for (const int index : std::as_const(targets)) {
            PastilleBinding &binding = m_bindings[index];
            QString key = binding.stringKey;
            bool isJoy = binding.isJoy;
            // Stays at -1 when the key holds no readable number, which tells bindInput() to leave
            // the counters alone.
            int keyIndex = -1;
            if (!sk.isEmpty()) {
                if (const auto input = OverlayInputKey::parse(sk)) {
                    key = OverlayInputKey::text(input->isJoy, input->index);
                    isJoy = input->isJoy;
                    keyIndex = input->index;
                } else {
                    // A key that does not parse is kept as written. Its kind comes from "isJoy" if
                    // that is a boolean, else from whether the key starts like a button's.
                    key = sk;
                    const QJsonValue srcIsJoy = src.value(QStringLiteral("isJoy"));
                    isJoy = srcIsJoy.isBool() ? srcIsJoy.toBool() : !OverlayInputKey::hasButtonPrefix(sk);
                }
            }
            const QString deviceType = src.value(QStringLiteral("deviceType")).toString();
            if (!deviceType.isEmpty())
                binding.deviceType = deviceType;
            // An identifier that cannot be read leaves the binding's own in place.
            binding.deviceId =
                OverlayInputKey::readIdentifier(src.value(QStringLiteral("deviceId"))).value_or(binding.deviceId);
            binding.packetId =
                OverlayInputKey::readIdentifier(src.value(QStringLiteral("packetId"))).value_or(binding.packetId);
            // Taken before bindInput(), after which the binding must not be touched. If no call
            // was found, the box keeps the "none" it was given above.
            const QPointer<Gamepad::ActionToolBox> box = binding.box;
            bindInput(binding, key, isJoy, keyIndex);
            if (box && !call.isEmpty())
                box->fromJson(call);
        }
        reached = true;
    }
    m_syncing = false;
    return reached;
}

// Gives an action to every complete node whose title equals the key, ignoring case. The title is
// compared, not the input stored in the binding.
void InteractiveOverlay::assignActionToKey(const QString &actionName, const QString &key)
{
    const QString name = actionName.trimmed();
    const QString wanted = key.trimmed();
    if (name.isEmpty() || wanted.isEmpty())
        return;
    // The name goes in under both keys; chosenAction() reads it back from "ref".
    const QJsonObject call {{QStringLiteral("ref"), name}, {QStringLiteral("action"), name}};
    m_syncing = true;
    bool matched = false;
    for (PastilleBinding &binding : m_bindings) {
        if (!binding.pastille || !binding.box || binding.pastille->title().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // Otherwise a later change in the box could rename the pastille after its action, and this
        // key would no longer find it.
        binding.autoTitle = false;
        binding.box->fromJson(call);
        matched = true;
    }
    m_syncing = false;
    // Announced once for the whole assignment, and not at all when no title matched.
    if (matched)
        Q_EMIT dirty();
}

void InteractiveOverlay::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    QAction *add = menu->addAction(tr("Ajouter une pastille ici"));
    // These stay null in Edit mode. A cancelled menu returns before the comparisons below, so a
    // null entry is never taken for the choice.
    QAction *loadCatalogue = nullptr;
    QAction *exportBridges = nullptr;
    if (m_mode == Normal) {
        menu->addSeparator();
        loadCatalogue = menu->addAction(tr("Charger fonctions (ref)..."));
        exportBridges = menu->addAction(tr("Exporter mapping JSON..."));
    }

    // The menu's loop may see the overlay and its menu deleted.
    const QPointer<InteractiveOverlay> self(this);
    const QPointer<QMenu> guard(menu);
    // The menu is a child of the overlay and may have gone with it; the guarded pointer is then
    // null and deleting it does nothing.
    const auto cleanup = qScopeGuard([guard] { delete guard.data(); });
    const QPoint pos = event->pos();
    QAction *chosen = menu->exec(event->globalPos());
    if (!self || !chosen)
        return;
    if (chosen == add) {
        // An empty title lets addPastille() name the node and keep the name following its action.
        addPastille(pos, QString());
        Q_EMIT dirty();
    } else if (chosen == loadCatalogue) {
        loadCatalogueFile();
    } else if (chosen == exportBridges) {
        exportMapping();
    }
}

// Replaces the whole catalogue by the file's, where loadMapping() merges. A file that cannot be
// read or holds no entries leaves the present catalogue in place.
void InteractiveOverlay::loadCatalogueFile()
{
    const QPointer<InteractiveOverlay> self(this);
    const QString path = OverlayPrompts::openFile(this, tr("Charger fonctions (ref)"), QDir::currentPath(), jsonFilter);
    // The overlay may be deleted while the dialog is open, so its guard is tested before any
    // member is used; an empty path means that no file was chosen.
    if (!self || path.isEmpty())
        return;
    QJsonDocument document;
    QString error;
    if (!readJsonDocumentFile(path, &document, &error)) {
        OverlayPrompts::warning(this, tr("Fonctions"), error);
        return;
    }
    const QJsonArray catalogue = extractRefDefinitions(document);
    if (catalogue.isEmpty()) {
        OverlayPrompts::warning(this, tr("Fonctions"), tr("No 'ref' array found in %1").arg(path));
        return;
    }
    takeCatalogue(catalogue);
    OverlayPrompts::information(this, tr("Fonctions"), tr("Loaded %1 functions").arg(catalogue.size()));
}

// Writes the nodes' bridges to a file the operator chooses and reports the outcome.
void InteractiveOverlay::exportMapping()
{
    const QPointer<InteractiveOverlay> self(this);
    QString path = OverlayPrompts::saveFile(this, tr("Exporter mapping JSON"),
                                            QDir::current().filePath(mappingFileName), jsonFilter);
    if (!self || path.isEmpty())
        return;
    const QJsonObject document = mappingExportDocument(buildBridges().value(QStringLiteral("bridges")).toArray());
    // Only a name without a suffix is completed: "map" becomes "map.json", while "map.txt" stays.
    if (!path.trimmed().isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");

    QString error;
    QString keptAside;
    const bool written = writeMappingFile(path, document, &error, &keptAside);
    // Reported apart from the result, because a file can have been set aside whether or not the
    // writing then succeeded.
    if (!keptAside.isEmpty()) {
        OverlayPrompts::warning(this, tr("Exporter mapping"),
                                tr("%1 could not be read: it is kept as %2.")
                                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(keptAside)));
    }
    // The warning above may also have run an event loop, so the overlay is checked again before it
    // serves as a parent.
    if (!self)
        return;
    if (written)
        OverlayPrompts::information(this, tr("Exporter mapping"),
                                    tr("Mapping exported to %1").arg(QDir::toNativeSeparators(path)));
    else
        OverlayPrompts::warning(this, tr("Exporter mapping"), error);
}
