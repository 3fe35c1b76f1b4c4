#pragma once

#include "iconfigwidget.h"

#include <QComboBox>

// A choice among items. An object {"label": [...], "data": [...], "value": v}
// rebuilds the items and selects v; any other value selects the item whose
// datum, else whose text, it is.
class ComboBoxWidget
    : public QComboBox
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit ComboBoxWidget(QWidget *parent = nullptr);

    // The current item's datum, or its text when it has none.
    QVariant value() const override;
    void setValue(const QJsonValue &value) override;

private:
    void rebuild(const QJsonObject &items);
    void select(const QJsonValue &value);
    int indexOfData(const QVariant &wanted) const;
};
