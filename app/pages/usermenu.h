#pragma once

#include <QWidget>

namespace Ui {
class UserMenu;
}
class QGridLayout;

// The welcome page's pop-up while somebody is logged in: the operator's
// picture and names, "Log out", and "About" with the program's identity.
class UserMenu : public QWidget
{
    Q_OBJECT

public:
    // Where the "Updates" row of the About dialog points.
    static QString productSite();
    // The maker's web domain shown when the application has none.
    static QString makerDomain();

    explicit UserMenu(QWidget *parent = nullptr);
    ~UserMenu() override;

    void refreshUser();
    void addAboutRow(const QString &key, const QString &value, int row);

Q_SIGNALS:
    void logout();

private Q_SLOTS:
    void on_pushButtonAbout_clicked();

private:
    Ui::UserMenu *ui;
    QGridLayout *m_aboutGrid = nullptr;
};
