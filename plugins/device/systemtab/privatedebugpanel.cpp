/*
 * Mirrors the matching boolean parameters of a ROS parameter catalogue as a list of check boxes.
 * Each time the catalogue reports ready, the list is reconciled with it: new keys gain a box,
 * known ones take the current value, and vanished ones lose theirs. In the other direction, a
 * toggle queues the value in the catalogue and saves it straight away. A hash from parameter key
 * to box is the shared state that ties both directions together, and a placeholder label takes the
 * list's place while that hash is empty.
 */
#include "privatedebugpanel.h"

#include <device/ros/rosparamcatalogue.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Selectors with # match object names, so these must agree with the names given to the panel and
// its title in the constructor.
const QString panelStyle = QStringLiteral(
    "QWidget#privateDebugPanel { background: rgba(18, 28, 38, 210); border: 1px solid rgba(110, 200, 215, 60);"
    " border-radius: 12px; }"
    "QLabel#privateDebugTitle { color: #A6DCE6; font-weight: 600; font-size: 12px; }"
    "QScrollArea { background: transparent; }"
    "QScrollArea::viewport { background: transparent; }"
    "QScrollArea QWidget { background: transparent; }"
    "QCheckBox { color: #E8F0F5; spacing: 8px; padding: 2px 0; }"
    "QCheckBox::indicator { width: 16px; height: 16px; border-radius: 4px;"
    " border: 1px solid rgba(110, 200, 215, 120); background: rgba(15, 25, 35, 220); }"
    "QCheckBox::indicator:checked { background: #6EC8D7; border-color: #6EC8D7; }");

} // namespace

PrivateDebugPanel::PrivateDebugPanel(RosParamCatalogue *catalogue, QWidget *parent)
    : QWidget(parent)
    , m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("privateDebugPanel"));
    // The style sheet's background and border apply to this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    setMinimumWidth(230);
    setMaximumWidth(320);
    setStyleSheet(panelStyle);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *title = new QLabel(QCoreApplication::translate("SystemTabWidget", "Private debug"), this);
    title->setObjectName(QStringLiteral("privateDebugTitle"));
    column->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(6);
    m_placeholder = new QLabel(QCoreApplication::translate("SystemTabWidget", "Waiting for debug parameters..."),
                               content);
    m_list->addWidget(m_placeholder, 0, Qt::AlignLeft | Qt::AlignTop);
    // The trailing stretch keeps the rows at the top. addSwitch counts on it being the last item
    // in the layout.
    m_list->addStretch();
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    if (catalogue)
        connect(catalogue, &RosParamCatalogue::catalogueReady, this, &PrivateDebugPanel::onCatalogueReady);
}

void PrivateDebugPanel::onCatalogueReady()
{
    if (!m_catalogue)
        return;
    // Collects the keys met in this pass, so that the second loop can tell which boxes no longer
    // have a parameter.
    QSet<QString> seen;
    const QMap<QString, RosParamCatalogue::ParamInfo> &parameters = m_catalogue->parameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (it->name != parameterName || it->type != QStringLiteral("bool"))
            continue;
        seen.insert(it.key());
        QCheckBox *box = m_switches.value(it.key());
        if (!box)
            box = addSwitch(it.key(), it->node);
        // Without the blocker, setChecked would emit toggled and the value just read would be
        // written back to the board. It lasts until the end of this iteration.
        const QSignalBlocker quiet(box);
        box->setChecked(it->value.toBool());
    }
    // Erasing returns the next valid iterator, so the loop advances by hand in one branch and
    // through erase in the other.
    for (auto it = m_switches.begin(); it != m_switches.end();) {
        if (seen.contains(it.key())) {
            ++it;
            continue;
        }
        removeSwitch(it.value());
        it = m_switches.erase(it);
    }
    if (!m_switches.isEmpty()) {
        m_placeholder->hide();
        return;
    }
    m_placeholder->setText(QCoreApplication::translate("SystemTabWidget", "No private debug parameters found"));
    m_placeholder->show();
}

// Creates the box labelled with its node and registers it under the parameter key. The caller sets
// the checked state afterwards with signals blocked.
QCheckBox *PrivateDebugPanel::addSwitch(const QString &key, const QString &node)
{
    auto *box = new QCheckBox(node, m_list->parentWidget());
    box->setProperty(keyProperty, key);
    m_switches.insert(key, box);
    // Inserts before the trailing stretch: with just the placeholder and the stretch the count is
    // 2, so the first box goes to index 1 and the next one to index 2.
    m_list->insertWidget(qMax(0, m_list->count() - 1), box);
    // The key is captured by value because the caller's reference doesn't outlive the call. The
    // catalogue is held through a QPointer, so a toggle after its destruction does nothing.
    connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
        if (!m_catalogue)
            return;
        m_catalogue->queueValue(key, on);
        m_catalogue->savePending();
    });
    return box;
}

// Hides the box at once, as deleteLater leaves it alive until the event loop runs. The entry in
// m_switches is left to the caller, which lets both callers iterate over the hash while calling
// this.
void PrivateDebugPanel::removeSwitch(QCheckBox *box)
{
    m_list->removeWidget(box);
    box->hide();
    box->deleteLater();
}

// The waiting text is restored because an earlier pass may have changed it to the "not found"
// message.
void PrivateDebugPanel::clear()
{
    for (QCheckBox *box : std::as_const(m_switches))
        removeSwitch(box);
    m_switches.clear();
    m_placeholder->setText(QCoreApplication::translate("SystemTabWidget", "Waiting for debug parameters..."));
    m_placeholder->show();
}
