#pragma once

#include "reportingpeer.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

// The onboard-computer simulator (onboardsim.py) run by a test: it serves the
// HTTP API and the terminal on port 3000 of a loopback address it picks, and
// runs the terminal's shell as a test account with sudo.
class OnboardSimProcess : public ReportingPeer
{
    Q_OBJECT

public:
    static inline const QString email = QStringLiteral("operator@talvek.invalid");
    static inline const QString password = QStringLiteral("api-password");
    static inline const QString sudoPassword = QStringLiteral("sudo-password");
    static inline const QString account = QStringLiteral("talvekuser");

    explicit OnboardSimProcess(QObject *parent = nullptr);
    ~OnboardSimProcess() override;

    // Runs the simulator in another network namespace (through ip netns
    // exec), as the onboard computer of a payload in that namespace, and on
    // ADDRESS there in place of a free loopback address (empty: the
    // simulator picks one). Both take effect at the next start.
    void setNetworkNamespace(const QString &name, const QString &address = QString());

    // Starts the simulator and waits until it serves. False when it could
    // not; unavailable() then says whether this machine cannot run it at all
    // (not root), which a test reports as a skip.
    bool start(int timeoutMs = 20000);
    bool unavailable() const { return m_unavailable; }

    QString host() const;
    QUrl baseUrl() const;
    // The media store's root and the temporary file store's folder, as this
    // machine sees them.
    QString mediaRoot() const;
    QString workFolder() const;
    // The temporary file store's folder as the onboard shell sees it.
    QString remoteWorkFolder() const;

    // Sends one command to the simulator ({"cmd": NAME}) and waits for it.
    bool command(const QString &name, int timeoutMs = 5000);

    // The HTTP requests it received for PATH (all when empty).
    QList<QJsonObject> requests(const QString &path = QString()) const;
    // How many logins the board was asked for ("/api/login").
    qsizetype logins() const { return requests(QStringLiteral("/api/login")).size(); }

    // Each call of a tool stand-in: {"tool", "argv", "uid"}.
    QList<QJsonObject> toolCalls(const QString &tool = QString()) const;
    // What the stand-ins answer from: connections, units, packages, signature.
    QJsonObject stubState() const;
    bool setStubState(const QJsonObject &state);

private:
    QString listening(const QString &field) const;
    QString simDir() const;

    bool m_unavailable = false;
    QString m_namespace;
    QString m_address;
};
