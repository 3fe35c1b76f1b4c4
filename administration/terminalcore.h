#pragma once

#include <administration/administration_global.h>

#include <QList>
#include <QObject>
#include <QPointer>

class ApiSession;
class TerminalPane;

// The terminal panes of one API session: opens them, closes them, and
// deletes each once its socket has closed.
class ADMINISTRATION_EXPORT TerminalCore : public QObject
{
    Q_OBJECT

public:
    TerminalCore(ApiSession *session, QObject *parent = nullptr);

    // A new pane, numbered after the panes open now; it starts connecting.
    TerminalPane *createPane();
    // Closes the pane's socket normally; the pane goes once it has closed.
    void closePane(TerminalPane *pane);

private:
    void removePane(TerminalPane *pane);

    QPointer<ApiSession> m_session;
    QList<TerminalPane *> m_panes;
};
