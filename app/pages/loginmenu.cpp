/*
 * Both buttons open the same modal SignUpDialog in a different mode, and loggedIn() goes out only
 * after the dialog was accepted and UserAccess has a current user, so a cancel changes nothing.
 */
#include "loginmenu.h"
#include "ui_loginmenu.h"

#include "signupdialog.h"
#include <accounts/useraccess.h>

LoginMenu::LoginMenu(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginMenu)
{
    ui->setupUi(this);
}

LoginMenu::~LoginMenu()
{
    delete ui;
}

void LoginMenu::on_toolButtonSignIn_clicked()
{
    runDialog(SignUpDialog::SignUp);
}

void LoginMenu::on_toolButtonLogIn_clicked()
{
    runDialog(SignUpDialog::LogIn);
}

void LoginMenu::runDialog(int mode)
{
    SignUpDialog dialog(static_cast<SignUpDialog::Mode>(mode), this);
    dialog.setFixedWidth(417);
    if (dialog.exec() == QDialog::Accepted && UserAccess::instance()->currentUser())
        Q_EMIT loggedIn();
}
