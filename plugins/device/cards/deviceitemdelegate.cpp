/*
 * Draws a device as a card of fixed size and turns clicks, menu choices and hovering on it into
 * model writes, signals or tooltips. Drawing and input take the same path: the roles are resolved
 * from the model, the row is read into a DeviceCardRow, and the painter, the click handling or the
 * tooltip search works on that snapshot. The roles in m_roles are the one state kept between
 * calls, so resolveRoles() has to run before readRow(). Clickable and hoverable areas are not
 * stored either; they are computed again from option.rect when an event arrives.
 */
#include "deviceitemdelegate.h"

#include "devicecardgeometry.h"
#include "devicecardpainter.h"

#include <interfaces/icominterface.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// A degraded link reads the same as a connected one. A status outside the three named cases, an
// unknown number included, falls to the disconnected text.
QString linkStatusText(int status)
{
    switch (status) {
    case IComInterface::connected:
    case IComInterface::degraded:
        return QObject::tr("DeviceLinker: connecté");
    case IComInterface::waitingForEngagment:
        return QObject::tr("DeviceLinker: connexion en cours");
    default:
        return QObject::tr("DeviceLinker: déconnecté");
    }
}

// Builds one to three parts separated by plain newlines, leaving out what is empty. With latest
// version 2.1, device version 2.0 and the description "Corrections" it gives "Mise a jour
// disponible : 2.1", "Actuel : 2.0" and "Corrections"; with all three empty, only the first
// sentence without a number. helpEvent() turns the newlines into line breaks.
QString updateTooltip(const DeviceCardRow &row)
{
    QString text = row.latestVersion.isEmpty() ? QObject::tr("Mise a jour disponible")
                                               : QObject::tr("Mise a jour disponible : %1").arg(row.latestVersion);
    if (!row.deviceVersion.isEmpty())
        text += QObject::tr("\nActuel : %1").arg(row.deviceVersion);
    if (!row.updateDescription.isEmpty())
        text += QLatin1Char('\n') + row.updateDescription;
    return text;
}

} // namespace

DeviceItemDelegate::DeviceItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

DeviceItemDelegate::~DeviceItemDelegate() = default;

// Const because paint() is const; the cached roles are mutable for that reason. Callers run it
// before they read a row or ask m_roles for a role.
void DeviceItemDelegate::resolveRoles(const QAbstractItemModel *model) const
{
    m_roles.resolve(model);
}

DeviceCardRow DeviceItemDelegate::readRow(const QModelIndex &index) const
{
    return m_roles.read(index);
}

// The size depends on neither the row nor the font, so a long name or many streams cannot make one
// card larger than its neighbours.
QSize DeviceItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(200, 240);
}

void DeviceItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    resolveRoles(index.model());
    const DeviceCardRow row = readRow(index);
    DeviceCardPainter(painter, option, row).paint();
}

// Reads the row from the model again at each call, so the answer follows the model's present data
// and not what was last painted.
bool DeviceItemDelegate::isHostSameSubnet(const QModelIndex &index) const
{
    resolveRoles(index.model());
    return readRow(index).hostSameSubnet;
}

bool DeviceItemDelegate::isNetworkJoinEnabled(const QModelIndex &index) const
{
    resolveRoles(index.model());
    return readRow(index).networkJoinEnabled;
}

QList<VideoChip> DeviceItemDelegate::layoutVideoChips(const QRect &area, const QStringList &entries)
{
    return VideoChip::layout(area, entries);
}

// Only button releases are handled here; presses, moves, double clicks and keys go to the base
// class. A right release counts as handled even when the menu is closed without a choice, while
// releases of other buttons fall through to the base class.
bool DeviceItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    resolveRoles(model);
    if (index.row() < 0 || index.column() < 0 || !model)
        return false;
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::LeftButton)
        return leftRelease(mouse, model, option, index);
    if (mouse->button() == Qt::RightButton) {
        runContextMenu(readRow(index), mouse->globalPosition().toPoint());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// The order of the tests is the priority of the click. The delete button comes first, so a card on
// another subnet can still be deleted; then a subnet mismatch turns a click elsewhere on the card
// into a request for the address form; only a card without mismatch has its selection toggled.
bool DeviceItemDelegate::leftRelease(QMouseEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const DeviceCardRow row = readRow(index);
    if (DeviceCardGeometry(option.rect).deleteButton.contains(event->position().toPoint())) {
        Q_EMIT requestDelete(row.usn);
        return true;
    }
    if (row.subnetMismatch()) {
        Q_EMIT requestIpConfig(row.usn);
        return true;
    }
    // A model without a selection role has nothing to toggle, so the base class treats the click
    // in its usual way.
    if (!m_roles.has(DeviceCardRoles::Selected))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The model is asked first, and the signal is sent only when it refuses the write. For an
    // unselected card the wanted value is true: if setData() accepts it, no toggledSelect is
    // emitted from here; if it returns false, listeners get toggledSelect(usn, true) and have to
    // do the change.
    const bool wanted = !row.selected;
    if (!model->setData(index, wanted, m_roles.role(DeviceCardRoles::Selected)))
        Q_EMIT toggledSelect(row.usn, wanted);
    return true;
}

QAction *DeviceItemDelegate::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

// Unlike a left click, the Select entry never writes to the model: it goes out as toggledSelect,
// so the selection changes only if a listener acts on it.
void DeviceItemDelegate::runContextMenu(const DeviceCardRow &row, const QPoint &globalPos)
{
    QMenu menu;
    // The handlers capture copies, so they speak of the device and the state the menu was opened
    // on, even if the model changes while it is open. A card selected at that time offers
    // "Unselect" and sends toggledSelect(usn, false).
    const QString usn = row.usn;
    const bool selected = row.selected;
    connect(menu.addAction(selected ? QObject::tr("Unselect") : QObject::tr("Select")), &QAction::triggered, this,
            [this, usn, selected] { Q_EMIT toggledSelect(usn, !selected); });
    if (row.updateAvailable()) {
        // The version comes from the release feed: an ampersand in it must
        // not turn into a shortcut marker.
        const QString text = row.latestVersion.isEmpty()
                                 ? QObject::tr("Update")
                                 : QObject::tr("Update to %1")
                                       .arg(QString(row.latestVersion).replace(QLatin1Char('&'), QLatin1String("&&")));
        connect(menu.addAction(text), &QAction::triggered, this, [this, usn] { Q_EMIT requestUpdate(usn); });
    }
    QMenu *settings = menu.addMenu(QObject::tr("Settings"));
    connect(settings->addAction(QObject::tr("Configuration")), &QAction::triggered, this,
            [this, usn] { Q_EMIT requestConfig(usn); });
    QAction *join = settings->addAction(QObject::tr("Network Join"));
    // The entry stays visible but greyed out when joining is not possible. It sends the same
    // requestIpConfig signal as a left click on a card with a subnet mismatch.
    join->setEnabled(row.networkJoinEnabled);
    connect(join, &QAction::triggered, this, [this, usn] { Q_EMIT requestIpConfig(usn); });
    menu.addSeparator();
    connect(menu.addAction(QObject::tr("Delete")), &QAction::triggered, this,
            [this, usn] { Q_EMIT requestDelete(usn); });
    connect(menu.addAction(QObject::tr("Restart")), &QAction::triggered, this,
            [this, usn] { Q_EMIT requestRestart(usn); });
    if (QAction *chosen = execMenu(&menu, globalPos))
        chosen->trigger();
}

// Shows a tooltip for the part of the card under the pointer, and leaves other help events,
// invalid indexes and spots without a text to the base class. The text is escaped before its
// newlines become <br>; in the reverse order the inserted breaks would be escaped as well.
bool DeviceItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    resolveRoles(index.model());
    const QString text = tooltipAt(event->pos(), option, readRow(index));
    if (text.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Device texts come from the network: never let Qt read them as rich text.
    QToolTip::showText(event->globalPos(), text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")),
                       view ? view->viewport() : nullptr, QRect());
    return true;
}

// The first matching area wins, so where areas overlap the order of the tests decides. Each test
// joins a place with a condition on the row: a spot gives no text while its condition does not
// hold. An empty result means that nothing here has a tooltip.
QString DeviceItemDelegate::tooltipAt(const QPoint &pos, const QStyleOptionViewItem &option,
                                      const DeviceCardRow &row) const
{
    const DeviceCardGeometry geometry(option.rect);
    if (geometry.image.contains(pos) && !row.usn.isEmpty())
        return QStringLiteral("USN: %1").arg(row.usn);
    // The badge's rectangle depends on its font, so it is worked out from the font of the view's
    // option and not from a fixed size.
    if (row.updateAvailable() && geometry.updateBadge(DeviceCardGeometry::badgeFont(option.font)).contains(pos))
        return updateTooltip(row);
    if (row.subnetMismatch() && geometry.subnetWarning.contains(pos))
        return QObject::tr("Reseau: sous-reseau different");
    // The error reported for the device is preferred; the general sentence stands in when there is
    // none.
    if (row.udpBindFailed() && geometry.udpBindWarning.contains(pos))
        return row.udpBindError.isEmpty() ? QObject::tr("DeviceLinker: echec bind UDP") : row.udpBindError;
    // The chips are laid out again for the hit test, in the area left by the number of warnings
    // shown. The overflow chip is passed over, so hovering "+2" gives no chip tooltip.
    for (const VideoChip &chip : VideoChip::layout(geometry.chipsArea(row.shownWarnings()), row.videoInterfaces)) {
        if (chip.rect.contains(pos) && !chip.isOverflow())
            return chip.tooltip();
    }
    // The link text is given only for a selected card; on an unselected one the same spot yields
    // nothing.
    if (row.selected && geometry.linkStatus.contains(pos))
        return linkStatusText(row.conInterface);
    return QString();
}
