#pragma once

#include "iconfigwidget.h"

#include <QListWidget>
#include <QStringList>

class QToolButton;

// A list setting, one line per element: a text, and a datum when the value
// that filled it carried one. Two small buttons over its lower right corner
// add a line (asking for its text) and remove the selected ones. Only the
// texts count as a change: the list announces its texts once for each change
// of them, however many lines that change touched.
class ListWidgetWidget
    : public QListWidget
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit ListWidgetWidget(QWidget *parent = nullptr);
    ~ListWidgetWidget() override;

    // Per line, its datum when valid, else its text.
    QVariant value() const override;
    void setValue(const QJsonValue &value) override;

    Q_INVOKABLE QVariant stringListVariant() const;

Q_SIGNALS:
    void dataChanged(const QVariant &newStringList);
    void rowCountChanged(int newCount);

public Q_SLOTS:
    void onAddRequested();
    void addLine(const QString &label, const QVariant &data);
    void addLine(const QString &label);
    void removeSelectedLines();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList lineTexts() const;
    void checkChange();
    void announceRowCount();

    QToolButton *m_addButton;
    QToolButton *m_removeButton;
    QStringList m_lastAnnounced;
    bool m_suppress = false;
};
