#pragma once

#include "layoutstate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class OverlayWidget;
class PiPSwitchWidget;
class QTimer;
class ResizableContainer;
class QWidget;

// Remembers, per logged-in operator, how the control page is arranged: map
// panel and joystick shown, picture-in-picture and video on, and the sizes
// the operator gave the map and picture-in-picture panels. Changes are
// written 250 ms after the last one; without a logged-in operator nothing is
// read or written and the page returns to the layout it was built with.
//
// Saved sizes are applied once the panels' hosts are large enough for them,
// and a restore waits for the hosts to be laid out: both are driven by the
// hosts' resize, show and layout events, so nothing runs while the page is
// hidden.
class ControlLayoutKeeper : public QObject
{
    Q_OBJECT

public:
    // `settingsPanelVisible` tells whether the page's settings panel is up:
    // the joystick stays hidden under it.
    ControlLayoutKeeper(QWidget *page, OverlayWidget *commandOverlay, PiPSwitchWidget *pipSwitch,
                        std::function<bool()> settingsPanelVisible);
    ~ControlLayoutKeeper() override;

    void initLayoutPersistence();
    static QString layoutSettingsGroup();
    // The video views were rebuilt: they take the restored picture-in-picture
    // layout again, without it being captured or saved.
    void reapplyPipLayout();
    // Captures the layout and writes it at once (the page is going away).
    void saveNow();
    // A host of a panel, or the page, was resized, shown or laid out: a
    // waiting restore runs, else pending sizes are tried again.
    void hostChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayoutState captureLayoutState() const;
    void applyLayoutState(const LayoutState &s);
    void applyPipLayout(const LayoutState &s);
    void restoreLayout();
    void applyPendingSizes();
    void scheduleLayoutSave(bool sizeChanged);
    void saveLayout();
    ResizableContainer *mapContainer() const;
    QWidget *commandChild(const char *name) const;
    void watchHost(QPointer<QWidget> &slot, QWidget *host);
    void onUserChanged();
    static bool usable(QSize size) { return size.isValid() && !size.isEmpty(); }

    QWidget *m_page;
    QPointer<OverlayWidget> m_command;
    QPointer<PiPSwitchWidget> m_pipSwitch;
    std::function<bool()> m_settingsPanelVisible;
    QPointer<ResizableContainer> m_pipContainer;
    QPointer<QWidget> m_mapHost;
    QPointer<QWidget> m_pipHost;
    QTimer *m_saveTimer = nullptr;

    LayoutState m_initial;
    LayoutState m_current;
    bool m_restored = false;
    bool m_applying = false;
    bool m_sizesPending = false;
    bool m_restoreWaiting = false;
};
