#pragma once

#include <QObject>
#include <QWidget>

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

// The organisation and application names the program sets, so that settings
// are read and written where the program's are.
void useProgramIdentity();

// Nobody logged in and no device manager: each test starts from there.
void endSession();
