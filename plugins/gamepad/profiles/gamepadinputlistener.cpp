/*
 * Turns what the attached gamepad sends into the input key of the overlay pastille that is
 * listening. The axis and button handlers only note the input and start a one-shot timer; when it
 * fires, the noted input becomes a key and goes to the overlay. The short wait lets a trigger that
 * reports both an axis and a button be recognised as one gesture, and the user then picks which to
 * use.
 */
#include <gamepad/profiles/gamepadinputlistener.h>

#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/overlayinputkey.h>
#include <gamepad/profiles/profileconstants.h>

#include <QtMath>

namespace {

// Both values differ from 0, because 0 is what the lookup in chooseTriggerKey yields for a name
// with no remembered choice.
constexpr int UseAxis = 1;
constexpr int UseButton = 2;

} // namespace

GamepadInputListener::GamepadInputListener(InteractiveOverlay *overlay, QWidget *prompts)
    : m_overlay(overlay)
    , m_prompts(prompts)
{
    m_inputTimer.setSingleShot(true);
    m_inputTimer.setInterval(InputWindowMs);
    connect(&m_inputTimer, &QTimer::timeout, this, &GamepadInputListener::resolvePendingInput);
}

GamepadInputListener::~GamepadInputListener()
{
    detach();
}

void GamepadInputListener::attach(ControlManette *gamepad)
{
    if (gamepad == m_attached)
        return;
    clearPendingInput();
    // A gamepad that is already polling belongs to someone else's connection. Only one connected
    // here is disconnected again in detach.
    const bool connectHere = gamepad && !gamepad->isPolling();
    if (connectHere)
        gamepad->comConnect(QString());
    detach();
    // Set after detach, which resets both members. A null gamepad stops just below, so
    // attach(nullptr) amounts to a detach.
    m_attached = gamepad;
    m_connectedHere = connectHere;
    if (!gamepad)
        return;
    m_connections = {
        connect(gamepad, &ControlManette::buttonChanged, this, &GamepadInputListener::onButtonChanged),
        connect(gamepad, &ControlManette::axisChanged, this, &GamepadInputListener::onAxisChanged),
        connect(gamepad, &QObject::destroyed, this, &GamepadInputListener::detach),
    };
}

void GamepadInputListener::detach()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    clearPendingInput();
    if (m_attached && m_connectedHere)
        m_attached->comDisconnect();
    m_attached = nullptr;
    m_connectedHere = false;
}

void GamepadInputListener::onAxisChanged(int axis, double value)
{
    // The absolute value makes both directions count; a value exactly at the threshold passes.
    if (qAbs(value) < AxisThreshold)
        return;
    if (!m_overlay->listeningPastille()) {
        clearPendingInput();
        return;
    }
    m_pendingAxis = axis;
    // The window runs from the first input and is not restarted, so a moving axis cannot postpone
    // the result. Within it, the latest axis replaces the earlier one.
    if (!m_inputTimer.isActive())
        m_inputTimer.start();
}

void GamepadInputListener::onButtonChanged(int button, bool pressed)
{
    if (!pressed)
        return;
    if (!m_overlay->listeningPastille()) {
        clearPendingInput();
        return;
    }
    m_pendingButton = button;
    if (!m_inputTimer.isActive())
        m_inputTimer.start();
}

void GamepadInputListener::clearPendingInput()
{
    // -1 stands for no input, since 0 is a valid index.
    m_pendingAxis = -1;
    m_pendingButton = -1;
    m_inputTimer.stop();
}

void GamepadInputListener::resolvePendingInput()
{
    // Checked again because listening may have ended while the timer ran.
    if (!m_overlay->listeningPastille()) {
        clearPendingInput();
        return;
    }
    if (m_pendingAxis < 0 && m_pendingButton < 0)
        return;
    QString key;
    // Axis -1 with button 3 gives the button's key, axis 2 with button -1 the axis's; with both
    // set, the choice is made in chooseTriggerKey.
    if (m_pendingAxis < 0)
        key = OverlayInputKey::text(false, m_pendingButton);
    else if (m_pendingButton < 0)
        key = OverlayInputKey::text(true, m_pendingAxis);
    else
        key = chooseTriggerKey(OverlayInputKey::text(true, m_pendingAxis),
                               OverlayInputKey::text(false, m_pendingButton));
    if (!key.isEmpty())
        m_overlay->completeListening(key);
    clearPendingInput();
}

QString GamepadInputListener::chooseTriggerKey(const QString &axisKey, const QString &buttonKey)
{
    const QString name = m_attached ? m_attached->name() : QString();
    if (const int remembered = m_rememberedChoices.value(name))
        return remembered == UseAxis ? axisKey : buttonKey;

    GamepadPrompts::Request request = GamepadPrompts::Request::box(
        GamepadPrompts::Kind::Question, QMessageBox::Question, m_prompts, ProfilesTr::tr("Gâchette détectée"),
        ProfilesTr::tr("Cette gâchette envoie un axe (%1) et un bouton (%2).\nQue souhaitez-vous utiliser ?")
            .arg(axisKey, buttonKey));
    request.choices = {{ProfilesTr::tr("Utiliser l’axe (%1)").arg(axisKey), QMessageBox::AcceptRole},
                       {ProfilesTr::tr("Utiliser le bouton (%1)").arg(buttonKey), QMessageBox::DestructiveRole}};
    request.checkBox = ProfilesTr::tr("Se souvenir pour « %1 »").arg(name);
    const GamepadPrompts::Reply reply = GamepadPrompts::ask(request);
    // Choice 0 is the axis, first in the list above; any other reply counts as the button, and a
    // ticked box remembers it under the gamepad's name.
    const bool useAxis = reply.choice == 0;
    if (reply.checked)
        m_rememberedChoices.insert(name, useAxis ? UseAxis : UseButton);
    return useAxis ? axisKey : buttonKey;
}
