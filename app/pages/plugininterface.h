#pragma once

#include <QSize>
#include <QWidget>

namespace Ui {
class PluginInterface;
}
class QAbstractItemDelegate;

// The welcome page's card for one device plug-in type: the type as title,
// the provider's device list painted by the provider's own delegate, and a
// switch for the model's automatic detection. The card grows with the number
// of devices and never scrolls.
class PluginInterface : public QWidget
{
    Q_OBJECT

public:
    explicit PluginInterface(QWidget *parent = nullptr);
    ~PluginInterface() override;

    void setPluginName(const QString &name);
    void setModel(QObject *model);
    void setDelegate(QAbstractItemDelegate *delegate);

    QSize cardGridSize() const;

private Q_SLOTS:
    void on_toggleSearchDevice_checkedChanged(bool enable);

private:
    void updateGrid();

    Ui::PluginInterface *ui;
};
