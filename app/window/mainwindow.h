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
class Configuration;
class Control;
class DebugAndTuning;
class QAction;
class QToolButton;
class Welcome;

// The program's only main window: the pages in a stack with a navigation
// history, a narrow side bar with one button per page, and the full-screen
// action. Building it builds every page, and with the welcome page the device
// manager and the device plug-ins, and then the action engine with the system
// profile.
//
// It raises its start-up value from 0 to 100 once the event loop runs; the
// splash screen follows that value and start-up shows the window when the
// splash has finished.
//
// The pages are built in the constructor, or, when start-up asks for it, one
// page group per tick of the start-up value: the splash screen's second is
// then spent building them, and the splash keeps moving meanwhile. The value
// stops at 99 until the last page is built, so the window is never shown
// with a page missing.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(int startingValue READ startingValue WRITE setStartingValue NOTIFY startingValueChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)

public:
    enum class PageBuild {
        InConstructor,
        DuringStartup,
    };

    explicit MainWindow(QWidget *parent = nullptr, PageBuild build = PageBuild::InConstructor);
    ~MainWindow() override;

    int startingValue() const;
    void setStartingValue(int value);
    bool fullScreen() const;
    void setFullScreen(bool on);
    // True once every page exists and the window is wired to them.
    bool pagesBuilt() const;

    // Which page buttons a user of `level` sees (administrator 2, developer 1,
    // other 0).
    void applyLevel(int level);

Q_SIGNALS:
    void startingValueChanged();
    void startingValueUpdated(int value);
    void fullScreenChanged();
    void pagesReady();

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
    // Builds the next group of pages; after the last one, wires the window
    // to its pages and announces pagesReady().
    void buildNextPages();
    void connectPages();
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
    Welcome *m_pageWelcome = nullptr;
    QWidget *m_pageMission = nullptr;
    Configuration *m_pageConfiguration = nullptr;
    QWidget *m_pageMedia = nullptr;
    Control *m_pageControl = nullptr;
    DebugAndTuning *m_pageDebugAndTuning = nullptr;
    int m_pageGroupsBuilt = 0;
    QTimer startupTimer;
    QElapsedTimer startupClock;
    QAction *m_fullScreenAction = nullptr;
    bool m_framedFit = false;
};
