#pragma once

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class ControlManette;
class InteractiveOverlay;
class QWidget;

// Teaches a listening pastille of the overlay editor which input of the
// attached gamepad it stands for: the first qualifying input opens a short
// window, and what came within it names the pastille. A trigger that sends an
// axis and a button at once asks which one to use, and can remember the
// answer per gamepad name for the listener's life.
//
// A gamepad is read only while it polls: attaching one that does not poll yet
// connects it (and releasing it disconnects it again); one that already polls,
// selected in the device list, is used as it is and keeps its calibration.
class GamepadInputListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int InputWindowMs = 200;
    static constexpr double AxisThreshold = 40.0;

    // `prompts` is the parent of the trigger question.
    GamepadInputListener(InteractiveOverlay *overlay, QWidget *prompts);
    ~GamepadInputListener() override;

    void attach(ControlManette *gamepad);
    void detach();
    ControlManette *attached() const { return m_attached; }

public Q_SLOTS:
    void onAxisChanged(int axis, double value);
    void onButtonChanged(int button, bool pressed);

private:
    void clearPendingInput();
    void resolvePendingInput();
    QString chooseTriggerKey(const QString &axisKey, const QString &buttonKey);

    InteractiveOverlay *m_overlay;
    QWidget *m_prompts;
    QTimer m_inputTimer;
    QPointer<ControlManette> m_attached;
    bool m_connectedHere = false;
    QList<QMetaObject::Connection> m_connections;
    int m_pendingAxis = -1;
    int m_pendingButton = -1;
    // Per gamepad name: 1 = use the axis, 2 = use the button.
    QMap<QString, int> m_rememberedChoices;
};
