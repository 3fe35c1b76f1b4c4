/*
 * Connects the gamepad list to the card drawing and to the operator's actions. Role names are
 * resolved to the model's numbers on first use, and painting, mouse handling and tooltips all read
 * the row through those numbers. Mouse and tooltip positions are tested against a freshly computed
 * card geometry, so no rectangle is stored between calls. A selection change goes to the model
 * first and is announced by a signal if the model refuses it; removal and configuration are only
 * requested by signals.
 */
#include <gamepad/cards/deviceitemdelegate.h>

#include <gamepad/cards/cardlayout.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace Gamepad {

namespace {

// The order must follow the Role enum, because ensureRoles uses the same index for both.
constexpr std::array<const char *, 10> roleNames = {
    "usn", "name", "ip", "selected", "isConnected", "videoInterfaces", "product", "image", "modelString", "linkState",
};

} // namespace

DeviceItemDelegate::DeviceItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // A value of -1 marks a role that is unresolved or that the model does not offer; value() then
    // returns an invalid QVariant.
    m_roles.fill(-1);
}

void DeviceItemDelegate::ensureRoles(const QAbstractItemModel *model) const
{
    if (m_rolesResolved || !model)
        return;
    const QHash<int, QByteArray> names = model->roleNames();
    // This is a reverse search from name to number, with -1 for a name the model does not know.
    for (int role = 0; role < RoleCount; ++role)
        m_roles[role] = names.key(QByteArray(roleNames[role]), -1);
    m_rolesResolved = true;
}

QVariant DeviceItemDelegate::value(const QModelIndex &index, Role role) const
{
    if (m_roles[role] < 0 || !index.model())
        return {};
    return index.data(m_roles[role]);
}

// A missing role yields an empty string, false or 0 through the QVariant conversions, so a model
// with fewer roles still gives a usable row.
CardRow DeviceItemDelegate::rowOf(const QModelIndex &index) const
{
    CardRow row;
    row.usn = value(index, Usn).toString();
    row.name = value(index, Name).toString();
    row.ip = value(index, Ip).toString();
    row.selected = value(index, Selected).toBool();
    row.connected = value(index, Connected).toBool();
    row.videoInterfaces = value(index, VideoInterfaces).toStringList();
    row.product = value(index, Product).toString();
    row.image = value(index, Image);
    row.modelString = value(index, ModelString).toString();
    row.linkState = value(index, LinkState).toInt();
    return row;
}

QSize DeviceItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The size is the same for all rows, so layout asks nothing of the model.
    Q_UNUSED(option)
    Q_UNUSED(index)
    return {300, 240};
}

void DeviceItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // This must come before rowOf: with unresolved roles each field would be read as empty.
    ensureRoles(index.model());
    paintCard(painter, option, rowOf(index));
}

bool DeviceItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    ensureRoles(model);
    if (index.row() < 0 || index.column() < 0 || !model)
        return false;
    // Only the release acts, so one click makes one change; presses and moves keep their standard
    // handling.
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    auto *mouse = static_cast<QMouseEvent *>(event);
    const QString usn = value(index, Usn).toString();
    if (mouse->button() == Qt::RightButton) {
        runMenu(usn, value(index, Selected).toBool(), mouse->globalPosition().toPoint());
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // The close button is tested before the selection, so a click on it does not also flip the
    // card.
    if (CardGeometry(option.rect).close.contains(mouse->position().toPoint())) {
        Q_EMIT requestDelete(usn);
        return true;
    }
    if (m_roles[Selected] < 0)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const bool opposite = !value(index, Selected).toBool();
    // The signal is sent only when the model does not accept the new value, so a listener does not
    // repeat a change already made.
    if (!model->setData(index, opposite, m_roles[Selected]))
        Q_EMIT toggledSelect(usn, opposite);
    return true;
}

// Runs the menu until it closes. The entries capture the identifier and the selection by value, so
// they keep what was true when it opened, even if the list changes meanwhile.
void DeviceItemDelegate::runMenu(const QString &usn, bool selected, const QPoint &globalPos)
{
    // Each entry asks what it stands for when it is triggered, by the
    // pointer or the keyboard; closing the menu asks nothing.
    QMenu menu;
    connect(menu.addAction(selected ? tr("Désélectionner") : tr("Sélectionner")), &QAction::triggered, this,
            [this, usn, selected] { Q_EMIT toggledSelect(usn, !selected); });
    connect(menu.addAction(tr("Configurer")), &QAction::triggered, this, [this, usn] { Q_EMIT requestConfig(usn); });
    menu.addSeparator();
    connect(menu.addAction(tr("Supprimer")), &QAction::triggered, this, [this, usn] { Q_EMIT requestDelete(usn); });
    menu.exec(globalPos);
}

bool DeviceItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (!index.isValid() || !index.model() || event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    ensureRoles(index.model());

    const CardGeometry geometry(option.rect);
    // The chips are laid out again from the same area and entries as in painting, so their
    // rectangles match the drawn ones.
    const QList<DeviceChip> chips = layoutChips(geometry.chips, value(index, VideoInterfaces).toStringList());
    QString text;
    bool answered = false;
    for (const DeviceChip &chip : chips) {
        if (!chip.rect.contains(event->pos()))
            continue;
        text = chip.kind == TextChip ? chip.label : QStringLiteral("%1: %2").arg(chip.label).arg(chip.count());
        answered = true;
        break;
    }
    // The link area answers only on a selected card, and only if no chip has answered already.
    if (!answered && value(index, Selected).toBool() && geometry.linkState.contains(event->pos())) {
        answered = true;
        switch (value(index, LinkState).toInt()) {
        case 2:
            text = tr("Interface: connecté");
            break;
        case 1:
            text = tr("Interface: connexion en cours");
            break;
        // The default also covers a model without a link role, which reads as 0.
        default:
            text = tr("Interface: déconnecté");
            break;
        }
    }
    if (!answered)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), text, view ? view->viewport() : nullptr);
    return true;
}

} // namespace Gamepad
