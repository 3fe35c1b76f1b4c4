#pragma once

#include <gamepad/overlay/overlayprompts.h>

#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace Gamepad {
class ActionToolBox;
}
class QWidget;

// What the gamepad overlay's tests share: the operator's gestures on real
// widgets, a catalogue of actions, and the overlay's questions answered.
namespace OverlayTestKit {

// Opens the context menu of `widget` at `local` as a right click does (the
// event goes to the parent when the widget leaves it) and clicks the entry
// `text` in the real menu; an empty text closes the menu. `offered` receives
// the entries shown. False when the menu did not offer the entry.
bool chooseFromMenu(QWidget *widget, QPoint local, const QString &text, QStringList *offered = nullptr);

// A left press at `local`, `steps` moves by `step`, and the release, each
// reported as the real pointer would.
void drag(QWidget *widget, QPoint local, QPoint step, int steps);

// A left press and release at `local`.
void click(QWidget *widget, QPoint local);

// "setZoom" (a double "speed", one task writing it into label.text),
// "capture" (a bool "pressed", the same) and "blank" (no task).
QJsonArray catalogue();

// Chooses, as the operator does in the box's combo, the action whose entry
// begins with `name`; an empty name chooses no action.
bool chooseAction(Gamepad::ActionToolBox *box, const QString &name);

// Answers the overlay's questions while it lives: each request is recorded
// and answered by `reply` (by default: cancelled, or OK for a message).
class Answers
{
public:
    using Reply = std::function<OverlayPrompts::Reply(const OverlayPrompts::Request &)>;

    explicit Answers(Reply reply = {});
    ~Answers();
    Answers(const Answers &) = delete;
    Answers &operator=(const Answers &) = delete;

    QList<OverlayPrompts::Request> asked;
};

} // namespace OverlayTestKit
