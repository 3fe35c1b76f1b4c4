#pragma once

#include <gamepad/actions/actioncallrules.h>
#include <gamepad/actions/actioneditorforms.h>

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QRect>

class QComboBox;
class QFormLayout;
class QJsonObject;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace Gamepad {

// The floating strip beside a pastille of the gamepad overlay: it edits one
// action call, the callable reference that runs when the bound input fires
// and its arguments. The strip shows only the choice of reference; the
// arguments live in a popup opened by a double-click or openSettings().
class ActionToolBox : public QFrame
{
    Q_OBJECT

public:
    explicit ActionToolBox(QWidget *parent = nullptr);

    void setEditable(bool editable);
    void setTitle(const QString &text);
    // True when the catalogue holds at least one reference afterwards.
    bool setRefDefinitions(const QJsonArray &refs);
    // 0 for an axis, 1 for a button.
    void setInputKind(int kind);
    bool fromJson(const QJsonObject &call);
    QJsonObject toJson() const;
    void openSettings();

Q_SIGNALS:
    void moved();
    void durty();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onActionChanged();
    void ensurePopup();
    const ActionRefInfo *currentRef() const;
    int indexOfName(const QString &name) const;
    void addComboItem(int catalogueIndex);
    int appendUnknownRef(const QString &name);
    void selectNoAction();
    void rebuildArgumentFields();
    void clearArgumentFields();
    void fillInputArgument();

    bool m_editable = true;
    bool m_dragging = false;
    QPoint m_pressGlobalPos;
    QRect m_pressGeometry;
    QLabel *m_titleLabel = nullptr;
    QFrame *m_settingsPopup = nullptr;
    QComboBox *m_actionCombo = nullptr;
    QWidget *m_formContainer = nullptr;
    QFormLayout *m_formLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QList<ActionRefInfo> m_catalogue;
    QList<ArgumentField> m_argumentFields;
    int m_inputKind = 0;
};

} // namespace Gamepad
