#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

class ActionDesignerWidget;
class ActionLinker;
class GamepadDefinder;
class QTabWidget;

// The gamepad configuration window's content: the profile library, the
// mapping of inputs to actions and the named action designer in three tabs.
// The designer's named actions are the linker's catalogue; the designer's
// callable references are the host's, completed with the system action
// profile's.
class ManetteConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ManetteConfigurationWidget(QWidget *parent = nullptr);
    ~ManetteConfigurationWidget() override;

    void setServices(const QJsonObject &services);

    GamepadDefinder *library() const { return m_library; }
    ActionLinker *linker() const { return m_linker; }
    ActionDesignerWidget *designer() const { return m_designer; }
    QTabWidget *tabs() const { return m_tabs; }

    // The system action profile, looked for in the program's data folder,
    // then beside the program and up to three folders above it; empty when
    // none exists.
    static QString locateSystemConfig();
    // Its references, read again only when the file or its time changes.
    static QJsonArray loadSystemServices();
    static QJsonArray refsFromDocument(const QJsonDocument &document);
    // `host` followed by the entries of `system` whose names it lacks.
    static QJsonArray mergeServices(const QJsonArray &host, const QJsonArray &system);

private:
    void buildForm();
    void onActionsChanged(const QJsonArray &actions);

    QTabWidget *m_tabs = nullptr;
    GamepadDefinder *m_library = nullptr;
    ActionLinker *m_linker = nullptr;
    ActionDesignerWidget *m_designer = nullptr;
};
