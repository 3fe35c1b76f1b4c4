#pragma once

#include <gamepad/cards/cardpainter.h>

#include <QStyledItemDelegate>

#include <array>

namespace Gamepad {

// Paints each gamepad of the list as a card and turns clicks on a card into
// selection changes and requests: a left click flips the selection, the close
// button asks for the gamepad's removal, a right click opens a small menu.
// Tooltips tell what the chips stand for and how the link stands.
class DeviceItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DeviceItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void toggledSelect(QString usn, bool selected);
    void requestConfig(QString usn);
    void requestDelete(QString usn);

private:
    enum Role {
        Usn,
        Name,
        Ip,
        Selected,
        Connected,
        VideoInterfaces,
        Product,
        Image,
        ModelString,
        LinkState,
        RoleCount
    };

    // The role numbers are looked up by name once, from the first model
    // that comes, and kept.
    void ensureRoles(const QAbstractItemModel *model) const;
    QVariant value(const QModelIndex &index, Role role) const;
    CardRow rowOf(const QModelIndex &index) const;
    void runMenu(const QString &usn, bool selected, const QPoint &globalPos);

    mutable bool m_rolesResolved = false;
    mutable std::array<int, RoleCount> m_roles;
};

} // namespace Gamepad
