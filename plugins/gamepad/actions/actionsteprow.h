#pragma once

#include <QJsonObject>
#include <QWidget>

class ActionTaskBlockWidget;
class QJsonArray;
class QToolButton;

// One step of the designer's shown action: its block and the buttons that
// move it up, down or away. The row asks; the designer does the moving.
class ActionStepRow : public QWidget
{
    Q_OBJECT

public:
    explicit ActionStepRow(const QJsonArray &catalogue, QWidget *parent = nullptr);

    ActionTaskBlockWidget *block() const;
    void loadStep(const QJsonObject &step);
    // The block's step; a stored step that the catalogue cannot show is kept
    // as it was until the operator chooses a reference for it.
    QJsonObject step() const;

Q_SIGNALS:
    void changed();
    void moveUpRequested();
    void moveDownRequested();
    void removeRequested();

private:
    QToolButton *miniButton(const QString &objectName, const QString &toolTip, const QString &iconPath,
                            const QString &glyph);

    ActionTaskBlockWidget *m_block = nullptr;
    QJsonObject m_unshownStep;
};
