#pragma once

#include "overlaylines.h"
#include "pastillebinding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QUuid>

namespace Gamepad {
class ActionToolBox;
}
class TouchArea;

// The gamepad overlay editor: over the gamepad's picture, pastilles placed on
// the controls, each joined by a line to the tool box of the action it runs
// and bound to one input of the gamepad ("joy_N" or "but_N"). In Edit mode
// (the profile library) pastilles are placed, moved, resized, renamed and
// taught their input while they listen; in Normal mode (the action linker)
// they are fixed, a click reports the pastille, and the menu loads a
// catalogue and exports the mapping. At most one pastille listens and at most
// one is active.
//
// Places are kept as fractions of the rectangle the picture is drawn in, so
// that the nodes stay on their controls when the widget is resized, the
// picture replaced or the scale mode changed. Pastilles that share a title,
// normally one input key, always carry the same action.
class InteractiveOverlay : public OverlayLines
{
    Q_OBJECT
    Q_PROPERTY(
        QJsonArray externalServices READ externalServices WRITE setExternalServices NOTIFY externalServicesChanged)

public:
    enum Mode { Edit = 0, Normal = 1 };
    Q_ENUM(Mode)

    explicit InteractiveOverlay(QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    // A node whose pastille is centred on `pos`; with an empty title the
    // pastille follows the action chosen in its tool box.
    void addPastille(const QPoint &pos, const QString &title);
    void removePastille(TouchArea *pastille);
    // Removes every pastille with its tool box and its line.
    void clear() { removeAllNodes(); }
    TouchArea *listeningPastille() const { return m_listeningPastille; }
    TouchArea *activePastille() const { return m_activePastille; }
    // Gives the listening pastille the input key the gamepad just sent.
    void completeListening(const QString &key);
    const QList<PastilleBinding> &bindings() const { return m_bindings; }

    // The catalogue of callable actions handed to every tool box.
    QJsonArray externalServices() const { return m_externalServices; }
    void setExternalServices(const QJsonArray &services);
    // When set, a mapping's own catalogue is not merged into the overlay's.
    void setKeepExternalServices(bool keep) { m_keepExternalServices = keep; }
    Q_INVOKABLE bool openFirstToolboxSettings();

    // Places every node from its stored fractions.
    void relayoutNodes();

    // The overlay file.
    QJsonObject toJson() const;
    QByteArray toJsonBytes(bool indented) const;
    // False, with nothing changed, for an object that is no overlay.
    bool fromJson(const QJsonObject &overlay);

    // The action profile's bridges and back.
    QJsonObject buildBridges() const;
    // True when at least one bridge of the profile reached a node.
    bool loadMapping(const QJsonObject &profile);
    void assignActionToKey(const QString &actionName, const QString &key);

    virtual void applyExternalServices(const QJsonArray &services);

Q_SIGNALS:
    void pastilleActivated(QUuid id, QString title);
    // The content changed in a way worth saving.
    void dirty();
    void externalServicesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void connectNode(TouchArea *pastille, Gamepad::ActionToolBox *box);
    PastilleBinding *bindingOf(const TouchArea *pastille);
    PastilleBinding *bindingOf(const Gamepad::ActionToolBox *box);
    QRect contentRect() const;
    void storePastilleGeometry(TouchArea *pastille);
    void storeBoxGeometry(Gamepad::ActionToolBox *box);
    void removeAllNodes();
    void raiseCounter(bool isJoy, int index);
    void bindInput(PastilleBinding &binding, const QString &key, bool isJoy, int index);
    void takeCatalogue(const QJsonArray &catalogue);

    void onStartListening(TouchArea *pastille);
    void onSetActive(TouchArea *pastille, bool on);
    void onStateChanged(TouchArea *pastille, int newState);
    void onToolBoxChanged(Gamepad::ActionToolBox *box);

    void loadCatalogueFile();
    void exportMapping();

    QJsonArray m_externalServices;
    Mode m_mode = Edit;
    QList<PastilleBinding> m_bindings;
    QPointer<TouchArea> m_activePastille;
    QPointer<TouchArea> m_listeningPastille;
    int m_titleCounter = 1;
    int m_joyCounter = 0;
    int m_butCounter = 0;
    QJsonArray m_refDefinitions;
    bool m_keepExternalServices = false;
    // Set while the overlay itself loads calls into tool boxes: their change
    // notifications then start no further synchronisation.
    bool m_syncing = false;
};
