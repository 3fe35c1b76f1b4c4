#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the tests that build the program's windows in the test process share.

// The child called name; a missing one stops the test program, for the form
// has changed under the test.
template<typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Runs action once ready returns an object, polling the event loop: for
// windows that come up inside a call the test makes afterwards (a modal
// loop, a menu).
template<typename T>
void whenReady(std::function<T *()> ready, std::function<void(T *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, action] {
        if (T *found = ready()) {
            poll->stop();
            poll->deleteLater();
            action(found);
        }
    });
    poll->start();
}

// Runs action on the next modal window of type T as soon as it shows.
template<typename T>
void whenModal(std::function<void(T *)> action)
{
    whenReady<T>([] { return qobject_cast<T *>(QApplication::activeModalWidget()); }, std::move(action));
}

// The organisation and application names the program sets, so that settings
// are read and written where the program's are.
void useProgramIdentity();

// Nobody logged in and no device manager: each test starts from there.
void endSession();
