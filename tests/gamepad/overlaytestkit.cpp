/*
 * Drives real widgets with synthetic events and answers overlay prompts, so that tests run without
 * an operator. Events go out through QApplication::sendEvent, which returns only after the widget
 * has handled them, so a caller can check the result at once. Menus are handled by a timer that
 * fires while the event is still being delivered.
 */
#include "overlaytestkit.h"

#include <gamepad/actions/actiontoolbox.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// Takes a global point and maps it anew for each event, so the local position stays right even if
// the widget moves during a drag.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

namespace OverlayTestKit {

bool chooseFromMenu(QWidget *widget, QPoint local, const QString &text, QStringList *offered)
{
    bool found = false;
    // A menu run from inside the event handler holds up sendEvent below, so the choice has to come
    // from a timer served by the menu's own event loop.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the click, since the chosen action may run another event loop in which
        // the timer would fire again.
        poll.stop();
        QAction *wanted = nullptr;
        for (QAction *action : menu->actions()) {
            if (offered && !action->isSeparator())
                offered->append(action->text());
            if (!text.isEmpty() && action->text() == text)
                wanted = action;
        }
        found = wanted != nullptr;
        if (wanted)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(wanted).center());
        else
            menu->close();
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
    return found;
}

void drag(QWidget *widget, QPoint local, QPoint step, int steps)
{
    const QPoint start = widget->mapToGlobal(local);
    sendMouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Each move is measured from the start: a step of (5, 0) taken 3 times visits 5, 10 and 15,
    // and the release lands on 15 too.
    for (int i = 1; i <= steps; ++i)
        sendMouse(widget, QEvent::MouseMove, start + step * i, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, start + step * steps, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget *widget, QPoint local)
{
    const QPoint at = widget->mapToGlobal(local);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QJsonArray catalogue()
{
    return QJsonDocument::fromJson(R"j([
        {"name": "setZoom", "params": [{"name": "speed", "preferredType": "double"}],
         "tasks": [{"prop": "label.text", "value": "param:speed"}]},
        {"name": "capture", "params": [{"name": "pressed", "preferredType": "bool"}],
         "tasks": [{"prop": "label.text", "value": "param:pressed"}]},
        {"name": "blank"}
    ])j")
        .array();
}

bool chooseAction(Gamepad::ActionToolBox *box, const QString &name)
{
    auto *combo = box->findChild<QComboBox *>();
    if (!combo)
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        // Every string starts with an empty one, so an empty name has to be matched against an
        // empty entry explicitly.
        if (name.isEmpty() ? item.isEmpty() : item.startsWith(name)) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

Answers::Answers(Reply reply)
{
    // The handler captures this, so the destructor has to replace it before the object goes away.
    OverlayPrompts::setHandler(
        [this, reply](const OverlayPrompts::Request &request, const OverlayPrompts::Answer &answer) {
            asked.append(request);
            if (reply)
                answer(reply(request));
            else if (request.kind == OverlayPrompts::Kind::Message)
                answer(QMessageBox::Ok);
            else
                answer(OverlayPrompts::Reply());
        });
}

Answers::~Answers()
{
    OverlayPrompts::setHandler({});
}

} // namespace OverlayTestKit
