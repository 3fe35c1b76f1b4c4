#pragma once

#include "controlsettingsvalues.h"

#include <QString>
#include <QWidget>

class QAction;
class QGridLayout;
class QLCDNumber;
class QTimer;
class QToolButton;

namespace Ui {
class ControlConfig;
}

// The settings panel of the control page: camera, laser pointer, range
// finder, night-camera palette, stabilisation, map style, navigation mode,
// joystick, tracking box and recording options on five pages behind an icon
// side bar. Most controls act on the payload only through the action
// engine's rules, which find them by object name; the page itself switches
// pages, shows the range finder's window, interlocks the laser pointer's arm
// and fire buttons, and keeps seven settings and the map style per operator.
class ControlConfig : public QWidget
{
    Q_OBJECT

public:
    explicit ControlConfig(QWidget *parent = nullptr);
    ~ControlConfig() override;

    // The settings keys of an operator, from the pseudo: trimmed, lower-cased,
    // with "/" and "\" encoded so that a pseudo cannot reach another group.
    static QString userKey(const QString &pseudo);
    // The settings group SECTION/key of the logged-in operator; empty
    // without one, so that nothing is read or written for nobody.
    static QString operatorGroup(const QString &section);

private Q_SLOTS:
    void on_pushButtonFocus_clicked();
    void on_pushButtonFocusMoins_clicked();
    void on_pushButtonFocusPlus_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setUpRangeDisplay();
    void setUpLaserInterlock();
    void updateFireButton();
    void disarmLaser(bool checked);
    void createActionMenus();
    void buildActionMenu(QToolButton *button, const QList<QAction *> &actions, int index, bool exclusive);
    QAction *createAction(const char *objectName, const char *text);
    static void styleLcd(QLCDNumber *display, int digits);
    static void wrapWithUnit(QGridLayout *layout, int row, int column, QLCDNumber *display, const QString &unit);

    void setUpPersistence();
    ControlSettingsValues currentValues() const;
    void applyValues(const ControlSettingsValues &values);
    void loadSettings();
    void saveSettings();
    void restoreMapStyle();
    void saveMapStyle();
    void reportUnsavedSettings();

    Ui::ControlConfig *ui = nullptr;
    QTimer *m_repaintTimer = nullptr;
    ControlSettingsValues m_snapshot;
    bool m_loading = false;
    bool m_mapListReady = false;
    bool m_saveFailureShown = false;
};
