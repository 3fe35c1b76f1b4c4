#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace Ui {
class Welcome;
}
class LoginMenu;
class UserMenu;

// The first page of the main window: language selector, log-in, application
// menu and user buttons in the top bar; the product logo; one device card per
// device plug-in type while somebody is logged in; a footer with the date and
// time. Building the page loads the device plug-ins.
class Welcome : public QWidget
{
    Q_OBJECT

public:
    explicit Welcome(QWidget *parent = nullptr);
    ~Welcome() override;

public Q_SLOTS:
    void updateUser();
    void initLanguage();
    void on_languageChanged(QString arg1);
    void loadLanguage(QString languageCode);
    void updateSystemDateTime();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildApplicationMenu();
    void openConfigurationWindow(QString type);
    void clearCards();
    void buildCards();
    void watchDeviceManager();
    void dropPluginObjects();

    Ui::Welcome *ui;
    QTranslator translator;
    // The direction of start-up's language, in force again when the page's
    // own translation is gone.
    const Qt::LayoutDirection startupDirection;
    QTimer clock;
    LoginMenu *m_loginMenu = nullptr;
    UserMenu *m_userMenu = nullptr;
    // Windows opened from the application menu: they hold plug-in widgets.
    QList<QPointer<QWidget>> m_pluginWindows;
};
