/*
 * Carries a failed UDP bind through to a new transport or to giving up. start() sorts out the
 * cases in which nobody can be asked, and those end at once; otherwise it keeps the processes that
 * may be ended in m_owners and opens a question. The reply comes back through onAnswer(), which
 * ends them and schedules bindAgain(). A run that reaches its end emits givenUp or bound and then
 * calls deleteLater(). As start() can finish before it returns, its signals must be connected
 * before it is called.
 */
#include "busyportrelease.h"

#include "linklog.h"
#include "linkports.h"

#include "styledmessagebox.h"
#include "udppeerdevice.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kRebindDelayMs = 150;

// Tested on the int, ahead of the casts to quint16: 70000 would wrap to 4464 and the search would
// name the holders of another port.
bool validPort(int port)
{
    return port >= 1 && port <= 65535;
}

QString nameOf(const PortOwner &owner)
{
    return owner.name.isEmpty() ? QStringLiteral("<unknown>") : owner.name;
}

} // namespace

BusyPortRelease::BusyPortRelease(const QString &address, int port, QObject *link)
    : QObject(link)
    , m_address(address)
    , m_port(port)
{
}

void BusyPortRelease::report(const QString &reason)
{
    if (validPort(m_port))
        Q_EMIT bindStateChanged(false, QObject::tr("Port UDP %1: %2").arg(QString::number(m_port), reason));
    else
        Q_EMIT bindStateChanged(false, reason);
}

// Deletion is deferred because the callers are still running inside this object; each returns
// without touching the port again.
void BusyPortRelease::giveUp()
{
    Q_EMIT givenUp();
    deleteLater();
}

void BusyPortRelease::start(const QString &socketError)
{
    qCWarning(lcDeviceLinker) << "UDP bind failed:" << socketError;
    const QString reason = socketError.isEmpty() ? QObject::tr("Impossible de lier le port UDP.") : socketError;
    if (!validPort(m_port)) {
        report(reason);
        giveUp();
        return;
    }
    // Only a port a payload link uses may lead the operator to end its
    // holder: a system or discovery service's port is never offered.
    if (!LinkPorts::isAllowed(m_port)) {
        qCWarning(lcDeviceLinker) << "UDP port" << m_port << "is no payload link's port: its holder is left alone";
        report(reason);
        giveUp();
        return;
    }

    const QList<PortOwner> owners = UdpPortRelease::udpPortOwners(quint16(m_port));
    if (owners.isEmpty()) {
        qCWarning(lcDeviceLinker) << "UDP port" << m_port << "owner not found";
        report(reason);
        giveUp();
        return;
    }
    for (const PortOwner &owner : owners) {
        qCWarning(lcDeviceLinker) << "UDP port" << m_port << "used by pid" << owner.pid << "name" << nameOf(owner);
        // A protected process is logged but neither shown nor ended. If it shares the port with
        // others, the question still comes up for those others.
        if (!UdpPortRelease::isProtectedPid(owner.pid))
            m_owners.append(owner);
    }
    if (m_owners.isEmpty()) {
        report(reason);
        giveUp();
        return;
    }

    QStringList lines;
    for (const PortOwner &owner : std::as_const(m_owners))
        lines.append(QStringLiteral("PID %1 - %2").arg(QString::number(owner.pid), nameOf(owner)));
    StyledMessageBox::Request request;
    request.kind = StyledMessageBox::Kind::Question;
    request.icon = QMessageBox::Question;
    request.title = QCoreApplication::translate("DeviceLinker", "Port UDP utilise");
    request.text = QCoreApplication::translate(
                       "DeviceLinker",
                       "Le port UDP %1 est deja utilise par:\n%2\n\nVoulez-vous fermer ce(s) processus et reessayer ?")
                       .arg(QString::number(m_port), lines.join(QLatin1Char('\n')));
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    // The reply may arrive after the link has deleted this object, its child; the guarded pointer
    // is then null and the reply is dropped.
    const QPointer<BusyPortRelease> self(this);
    StyledMessageBox::open(request, [self](const StyledMessageBox::Reply &reply) {
        if (self)
            self->onAnswer(reply.button);
    });
}

void BusyPortRelease::onAnswer(int result)
{
    // Whatever is not an explicit Yes counts as a refusal, and no process is touched.
    if (result != QMessageBox::Yes) {
        Q_EMIT declined();
        Q_EMIT bindStateChanged(false, QObject::tr("Fermeture des processus refusée."));
        giveUp();
        return;
    }
    // One failure does not stop the loop, nor the new bind: the flag only picks the message shown
    // if that bind fails too.
    bool killFailed = false;
    for (const PortOwner &owner : std::as_const(m_owners)) {
        if (!UdpPortRelease::killPid(owner.pid, quint16(m_port))) {
            qCWarning(lcDeviceLinker) << "Failed to kill pid" << owner.pid;
            killFailed = true;
        }
    }
    // With this object as context, the timer's call is dropped if the link goes away during the
    // delay.
    QTimer::singleShot(kRebindDelayMs, this, [this, killFailed] { bindAgain(killFailed); });
}

void BusyPortRelease::bindAgain(bool killFailed)
{
    QString error;
    if (UdpPeerDevice *device = UdpPeerDevice::bindTo(m_address, quint16(m_port), &error)) {
        Q_EMIT bindStateChanged(true, QString());
        // The receiver takes the device over; no pointer to it is kept here.
        Q_EMIT bound(device);
        deleteLater();
        return;
    }
    const QString text =
        killFailed ? QObject::tr("Impossible de fermer tous les processus. Le port UDP %1 reste occupe.").arg(m_port)
                   : QObject::tr("Le port UDP %1 reste occupe.").arg(m_port);
    // The text already names the port, so it is emitted directly: report() would put the number in
    // front a second time.
    Q_EMIT bindStateChanged(false, text);
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.title = QObject::tr("Port UDP utilise");
    request.text = text;
    request.buttons = QMessageBox::Ok;
    StyledMessageBox::open(request);
    giveUp();
}
