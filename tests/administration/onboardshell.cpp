#include "onboardshell.h"

#include <administration/terminalpane.h>

#include <QSignalSpy>
#include <QTest>

bool OnboardShell::start()
{
    if (!m_sim.start())
        return false;
    m_session = std::make_unique<ApiSession>();
    m_session->setBaseUrl(m_sim.baseUrl());
    QSignalSpy succeeded(m_session.get(), &ApiSession::loginSucceeded);
    m_session->login(OnboardSimProcess::email, OnboardSimProcess::password);
    if (!succeeded.wait(10000))
        return false;
    m_core = std::make_unique<TerminalCore>(m_session.get());
    return true;
}

TerminalPane *OnboardShell::connectedPane()
{
    TerminalPane *pane = m_core->createPane();
    if (!QTest::qWaitFor([pane] { return pane->status() == TerminalPane::Connected; }, 10000))
        return nullptr;
    return pane;
}
