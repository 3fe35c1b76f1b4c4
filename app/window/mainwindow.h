#pragma once

#include <accounts/user.h>

#include <interfaces/icominterface.h>

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QTimer>

namespace Ui {
class MainWindow;
}
class QAction;
class QToolButton;

// The program's only main window: the pages in a stack with a navigation
// history, a narrow side bar with one button per page, and the full-screen
// action. Building it builds every page, and with the welcome page the device
// manager and the device plug-ins, and then the action engine with the system
// profile.
//
// It raises its start-up value from 0 to 100 once the event loop runs; the
// splash screen follows that value and start-up shows the window when the
// splash has finished.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(int startingValue READ startingValue WRITE setStartingValue NOTIFY startingValueChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    int startingValue() const;
    void setStartingValue(int value);
    bool fullScreen() const;
    void setFullScreen(bool on);

    // Which page buttons a user of `level` sees (administrator 2, developer 1,
    // other 0).
    void applyLevel(int level);

Q_SIGNALS:
    void startingValueChanged();
    void startingValueUpdated(int value);
    void fullScreenChanged();

public Q_SLOTS:
    void toggleFullScreen();
    void on_pushButtonCam_clicked();
    void verificationAllGood();
    // Kept on purpose: a slot that callers reach by name through the
    // meta-object, and that does nothing.
    void updateDeviceViews();
    void updateApp(QList<IComInterface *> selectedIfaces);

protected:
    virtual void onStartingValueChanged();
    virtual void onFullScreenChanged();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onStartupTick();
    void updateLogo();
    void onUserLoggedIn(User user);
    void onUserLoggedOut();
    void followDeviceManager(const QString &context);
    void showMediaControl();
    void removeMediaControl();
    void restoreGeometrySettings();
    void fitToScreen(bool centre);
    void saveGeometrySettings();
    QList<QToolButton *> pageButtons() const;

    int m_startingValue = 0;
    bool m_fullScreen = false;
    Ui::MainWindow *ui = nullptr;
    QTimer startupTimer;
    QElapsedTimer startupClock;
    QAction *m_fullScreenAction = nullptr;
    bool m_framedFit = false;
};
