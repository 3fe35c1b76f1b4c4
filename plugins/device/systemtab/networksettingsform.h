#pragma once

#include <administration/systemctl.h>

#include <QGroupBox>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The "Network settings" group of the System tab: reads the onboard
// computer's IPv4 settings into its three fields through a command queue,
// applies the operator's changes with NetworkManager through the same
// queue, and holds the tab's status line. What the operator typed is checked
// before anything is sent; the queue quotes every value.
// Its texts translate in the context of the whole tab, SystemTabWidget, so
// that translators find the tab's texts together.
class NetworkSettingsForm : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int commandTimeoutMs = 15000;

    NetworkSettingsForm(const QString &sudoPassword, QWidget *parent = nullptr);
    // Used by the next Apply.
    void setSudoPassword(const QString &sudoPassword) { m_sudoPassword = sudoPassword; }

    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *gatewayEdit() const { return m_gateway; }
    QLineEdit *dnsEdit() const { return m_dns; }
    QPushButton *applyButton() const { return m_apply; }
    QLabel *statusLabel() const { return m_status; }
    QString deviceName() const { return m_deviceName; }
    QString connectionName() const { return m_connectionName; }

    void setStatus(const QString &text, bool error);

    // The queue the form's commands go through; its completions are told here.
    void setQueue(SystemCtl *queue);
    SystemCtl *queue() const { return m_queue; }
    // Forgets the queue and every request under way.
    void resetSession();

    void requestNetworkInfo();
    void onApplyClicked();
    void parseNetworkInfo(const QString &text);

Q_SIGNALS:
    // The board's address after a change of it went through.
    void boardAddressApplied(const QString &address);

private:
    void onCommandFinished(const QString &cmd, bool ok, const QString &stdoutBuf, const QString &stderrBuf);
    void stopWaitingForPane();
    // The first of the reasons an Apply is refused, empty when none.
    QString refusal(const QString &address, const QString &gateway, const QString &dns) const;

    QLineEdit *m_address = nullptr;
    QLineEdit *m_gateway = nullptr;
    QLineEdit *m_dns = nullptr;
    QPushButton *m_apply = nullptr;
    QLabel *m_status = nullptr;

    QString m_sudoPassword;
    QPointer<SystemCtl> m_queue;
    QMetaObject::Connection m_queueFinished;
    QString m_deviceName;
    QString m_connectionName;
    QString m_infoCommand;
    bool m_infoPending = false;
    bool m_applyPending = false;
    bool m_waitingForPane = false;
    QMetaObject::Connection m_paneWait;
    QString m_pendingBoardIp;
};
