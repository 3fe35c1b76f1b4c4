#include "windowmanager.h"

#include <QTest>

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
    return m_openbox.waitForStarted() && QTest::qWaitFor(&WindowManager::manages, 30000);
}

// Openbox names itself on the root window once it manages windows.
bool WindowManager::manages()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished() && xprop.readAllStandardOutput().contains("window id");
}
