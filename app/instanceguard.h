#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QWidget;

// Keeps one running instance of the program per user: a lock file says that
// an instance runs and which process holds it, and the running instance
// listens on a local server for a newer one asking it to quit.
//
// Both live in the user's own runtime folder, never in the shared temporary
// folder, and the server hears only processes of the same user.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit InstanceGuard(const QString &name, QObject *parent = nullptr);
    ~InstanceGuard() override;

    bool acquire(QWidget *parent, int timeoutMs);
    bool startServer();

    // The folder of the lock file and the server's socket: the per-user
    // runtime folder, created readable by its owner only.
    static QString runtimeFolder();
    QString lockFilePath() const;
    // The address that listen and connect use: the socket file's path in the
    // runtime folder where local sockets are files, the bare name elsewhere.
    QString serverAddress() const;

private:
    void onNewConnection();
    // What keeps the lock file from being made, in the operator's words.
    QString folderProblem() const;

    QString name;
    QString serverName;
    QLockFile lockFile;
    QLocalServer server;
};
