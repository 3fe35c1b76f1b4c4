#pragma once

#include <QDialog>

class QLineEdit;

// Asks an administrator to vouch, with their own pseudo and password, for a
// new account that would get more than the "User" level.
class AdminApprovalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AdminApprovalDialog(QWidget *parent = nullptr);

    QString pseudo() const;
    QString password() const;

private:
    QLineEdit *m_pseudo;
    QLineEdit *m_password;
};
