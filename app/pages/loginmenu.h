#pragma once

#include <QWidget>

namespace Ui {
class LoginMenu;
}

// The welcome page's pop-up while nobody is logged in: one button creates
// an account, the other logs in; both through SignUpDialog.
class LoginMenu : public QWidget
{
    Q_OBJECT

public:
    explicit LoginMenu(QWidget *parent = nullptr);
    ~LoginMenu() override;

Q_SIGNALS:
    void loggedIn();

private Q_SLOTS:
    void on_toolButtonSignIn_clicked();
    void on_toolButtonLogIn_clicked();

private:
    void runDialog(int mode);

    Ui::LoginMenu *ui;
};
