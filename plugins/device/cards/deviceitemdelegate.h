#pragma once

#include "devicecardrow.h"
#include "videochip.h"

#include <QStyledItemDelegate>

class QMenu;
class QMouseEvent;

// The device list's cards. The delegate never acts on a device itself: a
// click changes the selection through the model, everything else is asked
// for with the device key and done by whoever listens.
class DeviceItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DeviceItemDelegate(QObject *parent = nullptr);
    ~DeviceItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    bool isHostSameSubnet(const QModelIndex &index) const;
    bool isNetworkJoinEnabled(const QModelIndex &index) const;
    static QList<VideoChip> layoutVideoChips(const QRect &area, const QStringList &entries);

Q_SIGNALS:
    void toggledSelect(QString usn, bool selected);
    void requestConfig(QString usn);
    void requestIpConfig(QString usn);
    void requestDelete(QString usn);
    void requestRestart(QString usn);
    void requestUpdate(QString usn);

protected:
    // Runs the card's context menu and gives the chosen entry; a seam, so
    // that tests choose without a screen.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos);

private:
    void resolveRoles(const QAbstractItemModel *model) const;
    DeviceCardRow readRow(const QModelIndex &index) const;
    bool leftRelease(QMouseEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index);
    void runContextMenu(const DeviceCardRow &row, const QPoint &globalPos);
    QString tooltipAt(const QPoint &pos, const QStyleOptionViewItem &option, const DeviceCardRow &row) const;

    // Resolved lazily from the first model met, in const paint.
    mutable DeviceCardRoles m_roles;
};
