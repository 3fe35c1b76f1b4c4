#include "instanceguard.h"

#include "platform/processcontrol.h"
#include "shellprompts.h"
#include <accounts/lockproblem.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

constexpr int staleLockTimeMs = 5000;
constexpr int socketWaitMs = 500;
constexpr int lastLockAttemptMs = 1000;
// A holder that was killed is certain to end, but the kernel frees all its
// memory before it closes its files (the lock's among them), which takes a
// large program on a busy machine longer than the start waits for a holder
// that quits. Its end is awaited rather than the start refused.
constexpr int killedHolderEndMs = 60000;

QString lockPathFor(const QString &name)
{
    return QDir(InstanceGuard::runtimeFolder()).filePath(name + QStringLiteral(".instance.lock"));
}

} // namespace

QString InstanceGuard::runtimeFolder()
{
#if defined(Q_OS_WIN)
    // The temporary folder of a Windows account is the account's own.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
#else
    // Qt checks that the runtime folder belongs to this user and that nobody
    // else may enter it, and makes one so when the session has none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A runtime folder that fails those checks is refused: the user's own
    // local data folder serves then.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return folder;
}

InstanceGuard::InstanceGuard(const QString &name, QObject *parent)
    : QObject(parent)
    , name(name)
    , serverName(QStringLiteral("IPC_") + QString(name).replace(QLatin1Char(' '), QLatin1Char('_')))
    , lockFile(lockPathFor(name))
{
    const QString folder = runtimeFolder();
    if (!QDir(folder).exists() && QDir(folder).mkpath(QStringLiteral(".")))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    lockFile.setStaleLockTime(staleLockTimeMs);
    // The socket file is open to its owner only; the connection handler
    // checks the peer's user as well.
    server.setSocketOptions(QLocalServer::UserAccessOption);
}

InstanceGuard::~InstanceGuard()
{
    server.close();
}

QString InstanceGuard::lockFilePath() const
{
    return lockPathFor(name);
}

QString InstanceGuard::serverAddress() const
{
#if defined(Q_OS_WIN)
    return serverName;
#else
    return QDir(runtimeFolder()).filePath(serverName);
#endif
}

bool InstanceGuard::acquire(QWidget *parent, int timeoutMs)
{
    if (lockFile.tryLock(0)) {
        startServer();
        return true;
    }

    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = name;

    // Only a lock held by another process means that another instance runs;
    // a lock that cannot be made says that something is wrong with the
    // folder, and the operator is told what.
    if (lockFile.error() != QLockFile::LockFailedError) {
        const QString problem = folderProblem();
        qWarning().noquote() << "[InstanceGuard]" << problem;
        ShellPrompts::warning(parent, application, problem);
        return false;
    }

    qint64 pid = 0;
    QString hostName;
    QString appName;
    lockFile.getLockInfo(&pid, &hostName, &appName);

    // Only an explicit yes closes the other instance: a box closed any other
    // way leaves it running.
    const QMessageBox::StandardButton answer = ShellPrompts::question(
        parent, tr("%1 déjà en cours").arg(application),
        tr("Une autre instance de %1 est en cours d'exécution.\n"
           "Voulez-vous la fermer et démarrer cette instance ?")
            .arg(application),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;

    {
        QLocalSocket socket;
        socket.connectToServer(serverAddress(), QIODevice::WriteOnly);
        if (socket.waitForConnected(socketWaitMs)) {
            socket.write("QUIT\n");
            socket.flush();
            socket.waitForBytesWritten(socketWaitMs);
            socket.disconnectFromServer();
            if (lockFile.tryLock(timeoutMs)) {
                startServer();
                return true;
            }
        }
    }

    // The holder did not let go. It is ended only when the lock names this
    // machine and the process really is this program run by this user: a
    // lock file says whatever its writer put in it.
    const bool ours = pid > 0 && hostName == QSysInfo::machineHostName() && ProcessControl::isRunning(pid)
                      && ProcessControl::isThisProgramOfThisUser(pid);
    if (ours && ProcessControl::terminate(pid, qMax(timeoutMs, killedHolderEndMs))
        && lockFile.tryLock(lastLockAttemptMs)) {
        startServer();
        return true;
    }

    ShellPrompts::warning(parent, application, tr("Impossible de fermer l'autre instance.\nDémarrage annulé."));
    return false;
}

QString InstanceGuard::folderProblem() const
{
    return LockProblem::describe(lockFile, lockFilePath()) + QLatin1Char('\n')
           + tr(
               "Le verrou qui garantit une seule instance du programme ne peut pas y être créé.\n"
               "Démarrage annulé.");
}

bool InstanceGuard::startServer()
{
    const QString address = serverAddress();
    QLocalServer::removeServer(address);
    connect(&server, &QLocalServer::newConnection, this, &InstanceGuard::onNewConnection, Qt::UniqueConnection);
    return server.listen(address);
}

void InstanceGuard::onNewConnection()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        if (!ProcessControl::peerIsThisUser(socket->socketDescriptor())) {
            qWarning() << "[InstanceGuard] Connexion refusée: client d'un autre utilisateur.";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->readAll().contains("QUIT"))
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QLocalSocket::deleteLater);
    }
}
