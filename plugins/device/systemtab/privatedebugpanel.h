#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class RosParamCatalogue;

// One switch per ROS node that has a boolean "private_debug_mode", kept in
// step with the parameter catalogue: a toggle writes the node's parameter at
// once, and a value read from the board sets the switch without writing it
// back.
// Its texts translate in the context of the whole tab, SystemTabWidget, so
// that translators find the tab's texts together.
class PrivateDebugPanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString parameterName = QStringLiteral("private_debug_mode");
    static constexpr const char *keyProperty = "rosParam";

    PrivateDebugPanel(RosParamCatalogue *catalogue, QWidget *parent = nullptr);

    QLabel *placeholder() const { return m_placeholder; }
    // The switches by the parameter's full name ("/node/private_debug_mode").
    const QHash<QString, QCheckBox *> &switches() const { return m_switches; }

    void onCatalogueReady();
    // Every switch removed; the panel waits for the catalogue again.
    void clear();

private:
    QCheckBox *addSwitch(const QString &key, const QString &node);
    void removeSwitch(QCheckBox *box);

    QPointer<RosParamCatalogue> m_catalogue;
    QVBoxLayout *m_list = nullptr;
    QLabel *m_placeholder = nullptr;
    QHash<QString, QCheckBox *> m_switches;
};
