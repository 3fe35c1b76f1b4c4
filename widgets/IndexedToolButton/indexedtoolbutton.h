#pragma once

#include <QToolButton>

// A tool button whose default action is chosen by its position in the
// button's menu, so that an action rule can make the button show a device's
// current mode by writing one integer property.
class IndexedToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(int defaultActionIndex READ recordedIndex WRITE defaultActionIndex NOTIFY defaultActionIndexChanged)

public:
    Q_INVOKABLE explicit IndexedToolButton(QWidget *parent = nullptr);

    int recordedIndex() const { return m_index; }

Q_SIGNALS:
    void defaultActionIndexChanged(int idx);

public Q_SLOTS:
    void defaultActionIndex(int idx);

private:
    int m_index = 0;
};
