#pragma once

#include <gamepad/actions/actioncallrules.h>
#include <gamepad/actions/actioneditorforms.h>

#include <QFrame>
#include <QList>

class QComboBox;
class QFormLayout;
class QJsonArray;
class QJsonObject;
class QLineEdit;
class QScrollArea;

// One step of a named action: the callable reference it runs, its arguments
// and the condition under which it runs. Unlike the overlay's call editor it
// has no bound input, so it never fills in the input value by itself, and it
// keeps no names the catalogue lacks.
class ActionTaskBlockWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ActionTaskBlockWidget(QWidget *parent = nullptr);

    void setRefDefinitions(const QJsonArray &refs);
    // False, and nothing changed, when the step names no catalogue entry.
    bool fromJson(const QJsonObject &step);
    QJsonObject toJson() const;

Q_SIGNALS:
    void changed();

private:
    void onActionChanged();
    const ActionRefInfo *currentRef() const;
    void rebuildParameterFields();
    void clearParameterFields();

    QComboBox *m_actionCombo = nullptr;
    QLineEdit *m_conditionEdit = nullptr;
    QScrollArea *m_paramScrollArea = nullptr;
    QWidget *m_paramContainer = nullptr;
    QFormLayout *m_paramForm = nullptr;
    QList<ActionRefInfo> m_catalogue;
    QList<ArgumentField> m_argumentFields;
};
