#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QString>

class IpCidrLineEdit;
class QComboBox;
class QProcess;
class QPushButton;

// Adds one address of a payload's subnet to a local network interface, so
// that a payload found on a network this workstation is not part of can be
// reached. The operator picks the address's last number and the prefix
// length; Apply adds the address, at once when it is already there.
class NetworkJoinDialog : public QDialog
{
    // Its texts are translated under its own name, not QDialog's.
    Q_DECLARE_TR_FUNCTIONS(NetworkJoinDialog)

public:
    NetworkJoinDialog(const QString &deviceAddress, const QString &interfaceLabel, int prefixLength,
                      QWidget *parent = nullptr);

    IpCidrLineEdit *addressEditor() const { return m_editor; }

    // Whether Apply may run with the current input.
    bool canApply() const;
    void apply();

    static QString styleSheet();

private:
    void buildUi();
    void onPrefixChanged();
    void updateApply();
    void onToolError();
    void onToolFinished(int exitCode, int exitStatus);
    void fail(const QString &text);
    void releaseTool();

    QString m_deviceAddress;
    QString m_interfaceLabel;
    int m_prefixLength = 24;
    IpCidrLineEdit *m_editor = nullptr;
    QComboBox *m_prefix = nullptr;
    QPushButton *m_apply = nullptr;
    QPointer<QProcess> m_tool;
    bool m_elevated = false;
};
