#include "windowmanager.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>

WindowManager::~WindowManager()
{
    m_openbox.terminate();
    m_openbox.waitForFinished();
}

bool WindowManager::start()
{
    m_openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // A guard only: a busy machine starts it late.
    return m_openbox.waitForStarted() && QTest::qWaitFor(&WindowManager::named, 30000) && mapsWindows();
}

// Openbox names itself on the root window early in its start.
bool WindowManager::named()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished() && xprop.readAllStandardOutput().contains("window id");
}

// A window mapped while openbox still starts may never be shown: it manages
// windows once one of ours, asked again if need be, is on the screen.
bool WindowManager::mapsWindows()
{
    QWindow probe;
    probe.resize(16, 16);
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        probe.show();
        if (QTest::qWaitForWindowExposed(&probe, 3000))
            return true;
        probe.hide();
    }
    return false;
}
