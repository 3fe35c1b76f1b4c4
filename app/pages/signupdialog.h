#pragma once

#include <QDialog>

namespace Ui {
class SignUpDialog;
}
class User;
class UserRepository;

// The one dialog through which operators create a local account or log in.
// It ends accepted only once somebody is logged in.
class SignUpDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { SignUp = 0, LogIn = 1 };
    Q_ENUM(Mode)

    // The picture of an account whose creator picked none.
    static QString defaultAvatar();
    // The shortest password a new account may have.
    static constexpr int minimumPasswordLength = 6;

    explicit SignUpDialog(Mode mode, QWidget *parent = nullptr);
    ~SignUpDialog() override;

    Mode mode() const { return m_mode; }

private Q_SLOTS:
    void on_pushButtonOk_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillAvatars();
    void logIn(UserRepository &repository, const QString &pseudo, const QString &password);
    void signUp(UserRepository &repository, const QString &pseudo, const QString &password);
    void logInAs(const User &user);
    bool approvedByAdministrator(UserRepository &repository);
    static QString unreadableStore(const UserRepository &repository);

    Ui::SignUpDialog *ui;
    const Mode m_mode;
};
