#pragma once

#include <administration/terminalpane.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

// One long-running command typed into a terminal pane of its own, such as a
// log that follows: typed once the pane is connected and again each time
// the pane connects anew (a pane reopens by itself after a socket error),
// its raw output passed on. stop() ends it on the board and closes the pane,
// so that nothing of it keeps running or keeps writing here once the
// session that started it is over.
class TerminalStream : public QObject
{
    Q_OBJECT

public:
    TerminalStream(TerminalPane *pane, const QString &command, QObject *parent = nullptr);
    ~TerminalStream() override;

    TerminalPane *pane() const { return m_pane; }
    QString command() const { return m_command; }
    bool isRunning() const { return !m_connections.isEmpty(); }

    void start();
    void stop();
    // Ends what runs in PANE's shell (Ctrl-C) and the shell itself: the
    // pane's core deletes the pane once it has closed.
    static void endOnBoard(TerminalPane *pane);

Q_SIGNALS:
    void output(const QString &chunk);

private:
    void typeCommand();

    QPointer<TerminalPane> m_pane;
    QString m_command;
    QList<QMetaObject::Connection> m_connections;
};
