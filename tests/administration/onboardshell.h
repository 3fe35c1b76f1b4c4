#pragma once

#include "onboardsimprocess.h"

#include <administration/apisession.h>
#include <administration/terminalcore.h>

#include <QObject>

#include <memory>

class TerminalPane;

// A session on SIM, logged in; null when the login failed.
std::unique_ptr<ApiSession> loggedInSession(const OnboardSimProcess &sim);

// What the terminal, command-queue and updater tests start from: the
// simulator, a session logged in to it and a terminal core on that session.
class OnboardShell : public QObject
{
public:
    // False when the simulator did not start or the login failed; see
    // unavailable() and errorText().
    bool start();
    bool unavailable() const { return m_sim.unavailable(); }
    QString errorText() const { return m_sim.errorText(); }

    OnboardSimProcess &sim() { return m_sim; }
    ApiSession *session() const { return m_session.get(); }
    TerminalCore *core() const { return m_core.get(); }
    // A new pane of the core, once connected; null when it does not connect.
    TerminalPane *connectedPane();

private:
    OnboardSimProcess m_sim;
    std::unique_ptr<ApiSession> m_session;
    std::unique_ptr<TerminalCore> m_core;
};
