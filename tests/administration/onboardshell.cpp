#include "onboardshell.h"

#include <administration/terminalpane.h>

#include <QSignalSpy>
#include <QTest>

std::unique_ptr<ApiSession> loggedInSession(const OnboardSimProcess &sim)
{
    auto session = std::make_unique<ApiSession>();
    session->setBaseUrl(sim.baseUrl());
    QSignalSpy succeeded(session.get(), &ApiSession::loginSucceeded);
    session->login(OnboardSimProcess::email, OnboardSimProcess::password);
    if (!succeeded.wait(10000))
        return nullptr;
    return session;
}

bool OnboardShell::start()
{
    if (!m_sim.start())
        return false;
    m_session = loggedInSession(m_sim);
    if (!m_session)
        return false;
    m_core = std::make_unique<TerminalCore>(m_session.get());
    return true;
}

TerminalPane *OnboardShell::connectedPane()
{
    TerminalPane *pane = m_core->createPane();
    // A pane that failed stays failed: no use waiting for it.
    const bool settled = QTest::qWaitFor([pane] { return pane->status() != TerminalPane::Connecting; }, 30000);
    if (!settled || pane->status() != TerminalPane::Connected) {
        qWarning() << "terminal pane not connected:" << pane->status() << "simulator said:" << m_sim.errorText();
        return nullptr;
    }
    return pane;
}
