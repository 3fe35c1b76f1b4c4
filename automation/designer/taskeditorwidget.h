/*
 * Declares the form's public contract and the widgets behind it. An owner loads a task with
 * fromJson, listens to changed(), which carries no data, and fetches the result with toJson. The
 * build methods run once, from the constructor, and set the field pointers that the JSON and read
 * methods then use without checking.
 */
#pragma once

#include <QJsonObject>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// Edits one task of an action profile of the three kinds that name their
// target directly: a method call, a property write and a device write.
class TaskEditorWidget : public QWidget
{
    Q_OBJECT

public:
    // Q_INVOKABLE allows creation through the meta-object, as with QMetaObject::newInstance.
    Q_INVOKABLE explicit TaskEditorWidget(QWidget *parent = nullptr);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &task);

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void onModeChanged(int index);
    void emitChanged();

private:
    QWidget *buildInvokePage();
    QWidget *buildPropPage();
    QWidget *buildDevicePage();
    QJsonObject invokeJson() const;
    QJsonObject propJson() const;
    QJsonObject deviceJson() const;
    void readProp(const QJsonObject &task);
    void readDevice(const QJsonObject &task);

    // Follows the index of m_modeBox and m_pages; both start on 0.
    int m_mode = 0;
    QWidget *m_card = nullptr;
    QComboBox *m_modeBox = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_invokeObject = nullptr;
    QLineEdit *m_invokeMethod = nullptr;
    QLineEdit *m_propObject = nullptr;
    QLineEdit *m_propName = nullptr;
    QLineEdit *m_propValue = nullptr;
    QComboBox *m_deviceType = nullptr;
    QRadioButton *m_byIds = nullptr;
    QRadioButton *m_byNames = nullptr;
    QSpinBox *m_deviceId = nullptr;
    QSpinBox *m_packetId = nullptr;
    QLineEdit *m_deviceName = nullptr;
    QLineEdit *m_packetName = nullptr;
    QLineEdit *m_stringKey = nullptr;
    QLineEdit *m_deviceValue = nullptr;
};
