/*
 * Builds a styled form with one page per task kind and translates between its fields and a task's
 * JSON object. The index of the mode combo drives both directions: onModeChanged stores it in
 * m_mode and shows the page of the same index, and toJson uses it to choose the builder that reads
 * that page. fromJson picks the kind from the keys present, switches the combo and fills the page.
 * Edits and loads alike send changed() when a connected widget's value really changes, so an owner
 * that wants a quiet load can connect after it.
 */
#include "taskeditorwidget.h"

#include <automation/actionvalues.h>
#include <automation/profilejson.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using ProfileJson::textOf;

namespace {

// The first rule finds the card by object name and must match the name set in the constructor. The
// other rules reach the fields because a style sheet also applies to a widget's descendants.
const char *const cardStyle = R"css(
#TaskEditorCard { border-radius: 14px; background: palette(Base); border: 1px solid rgba(0,0,0,25); }
QLabel.section { font-weight: 600; letter-spacing: .4px; }
QLineEdit, QComboBox, QSpinBox { border: 1px solid rgba(0,0,0,40); border-radius: 8px; padding: 6px 8px; }
QLineEdit:focus, QComboBox:focus, QSpinBox:focus { border: 1.5px solid #3b82f6; }
QGroupBox { border: none; margin-top: 8px; }
QRadioButton { padding: 2px 0; }
)css";

QLineEdit *lineEdit(const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QFormLayout *formOn(QWidget *page)
{
    auto *form = new QFormLayout(page);
    form->setLabelAlignment(Qt::AlignRight);
    form->setFormAlignment(Qt::AlignTop);
    return form;
}

// A value field shows numbers as printf's %g would and booleans as words;
// any other JSON type leaves it empty.
QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Six significant digits are kept: 0.45 stays "0.45", while 1234567 becomes "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 6);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

// "object.member" split at its first dot, which must not be the first
// character; false when it cannot be split so.
bool splitPath(const QString &path, QString *object, QString *member)
{
    // In "MainWindow.showAbout" the dot is at 10, which gives "MainWindow" and "showAbout";
    // "a.b.c" gives "a" and "b.c", and "a." succeeds with an empty member. On failure the two
    // outputs are left untouched.
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    *object = path.left(dot);
    *member = path.mid(dot + 1);
    return true;
}

// Lets a task without a "prop" key name its property inside "value": "prop:statusLabel.text"
// points at statusLabel.text.
const QString propPrefix = QStringLiteral("prop:");

} // namespace

TaskEditorWidget::TaskEditorWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("TaskEditorCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_card);

    auto *shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 50));
    // The card takes ownership of the effect here.
    m_card->setGraphicsEffect(shadow);
    m_card->setStyleSheet(QString::fromLatin1(cardStyle));

    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);

    auto *title = new QLabel(tr("Tâche ActionManager"), m_card);
    title->setObjectName(QStringLiteral("TaskEditorTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600;"));
    layout->addWidget(title);

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(tr("Type de tâche :"), m_card));
    m_modeBox = new QComboBox(m_card);
    // These entries, the pages added below, the cases in toJson and the indexes in fromJson share
    // one numbering, so a new kind needs the same number in all four. Adding the first entry
    // selects it, which agrees with m_mode's initial 0.
    m_modeBox->addItem(tr("invoke (Objet.methode)"), 0);
    m_modeBox->addItem(tr("prop (Qt property)"), 1);
    m_modeBox->addItem(tr("device (setValue)"), 2);
    modeRow->addWidget(m_modeBox, 1);
    layout->addLayout(modeRow);

    m_pages = new QStackedWidget(m_card);
    m_pages->addWidget(buildInvokePage());
    m_pages->addWidget(buildPropPage());
    m_pages->addWidget(buildDevicePage());
    layout->addWidget(m_pages, 1);

    // The connections come after the pages are built because the build methods create the fields
    // used here. Connected earlier, the combo would also report its own filling as a change.
    connect(m_modeBox, &QComboBox::currentIndexChanged, this, &TaskEditorWidget::onModeChanged);
    for (QLineEdit *edit : {m_invokeObject, m_invokeMethod, m_propObject, m_propName, m_propValue, m_deviceName,
                            m_packetName, m_stringKey, m_deviceValue})
        connect(edit, &QLineEdit::textChanged, this, &TaskEditorWidget::emitChanged);
    connect(m_deviceType, &QComboBox::currentIndexChanged, this, &TaskEditorWidget::emitChanged);
    // Switching the targeting toggles both buttons, one off and one on, so changed() is sent
    // twice.
    connect(m_byIds, &QRadioButton::toggled, this, &TaskEditorWidget::emitChanged);
    connect(m_byNames, &QRadioButton::toggled, this, &TaskEditorWidget::emitChanged);
    connect(m_deviceId, &QSpinBox::valueChanged, this, &TaskEditorWidget::emitChanged);
    connect(m_packetId, &QSpinBox::valueChanged, this, &TaskEditorWidget::emitChanged);
}

QWidget *TaskEditorWidget::buildInvokePage()
{
    auto *page = new QWidget(m_pages);
    QFormLayout *form = formOn(page);
    m_invokeObject = lineEdit(QStringLiteral("ex: MainWindow"), page);
    m_invokeMethod = lineEdit(QStringLiteral("ex: showAbout"), page);
    form->addRow(tr("Objet Qt"), m_invokeObject);
    form->addRow(tr("Méthode"), m_invokeMethod);
    return page;
}

QWidget *TaskEditorWidget::buildPropPage()
{
    auto *page = new QWidget(m_pages);
    QFormLayout *form = formOn(page);
    m_propObject = lineEdit(QStringLiteral("ex: statusLabel"), page);
    m_propName = lineEdit(QStringLiteral("ex: text / visible / value"), page);
    m_propValue = lineEdit(QStringLiteral("ex: \"Prêt\" ou transform(arg_0*100)"), page);
    form->addRow(tr("Objet Qt"), m_propObject);
    form->addRow(tr("Propriété"), m_propName);
    form->addRow(tr("Value (optionnel)"), m_propValue);
    return page;
}

QWidget *TaskEditorWidget::buildDevicePage()
{
    auto *page = new QWidget(m_pages);
    auto *column = new QVBoxLayout(page);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    m_deviceType = new QComboBox(page);
    // The word is stored as item data as well as text; deviceJson reads the data.
    for (const QString &word : ActionValues::deviceTypeNames())
        m_deviceType->addItem(word, word);
    m_stringKey = lineEdit(QStringLiteral("ex: exposure / enable / yaw"), page);
    m_deviceValue = lineEdit(QStringLiteral("ex: 1, true, 0.45, \"auto\", transform(arg_0*2)"), page);
    form->addRow(tr("deviceType"), m_deviceType);
    form->addRow(tr("stringKey"), m_stringKey);
    form->addRow(tr("value"), m_deviceValue);
    column->addLayout(form);

    auto *targeting = new QGroupBox(tr("Ciblage"), page);
    auto *targetingLayout = new QVBoxLayout(targeting);
    // Radio buttons with the same parent exclude each other, so testing m_byIds alone tells which
    // targeting is chosen.
    m_byIds = new QRadioButton(tr("Par IDs (deviceId / packetId)"), targeting);
    m_byIds->setChecked(true);
    m_byNames = new QRadioButton(tr("Par Noms (deviceId / packetId)"), targeting);
    targetingLayout->addWidget(m_byIds);
    targetingLayout->addWidget(m_byNames);

    auto *idRow = new QHBoxLayout;
    m_deviceId = new QSpinBox(targeting);
    m_packetId = new QSpinBox(targeting);
    for (QSpinBox *box : {m_deviceId, m_packetId}) {
        // An out-of-range number moves to the nearest end: -5 becomes 0 and 2000000 becomes
        // 1000000.
        box->setRange(0, 1000000);
        idRow->addWidget(box);
    }
    m_deviceId->setPrefix(QStringLiteral("deviceId: "));
    m_packetId->setPrefix(QStringLiteral("packetId: "));
    targetingLayout->addLayout(idRow);

    auto *nameRow = new QHBoxLayout;
    m_deviceName = lineEdit(QStringLiteral("deviceId (nom) ex: CameraA"), targeting);
    m_packetName = lineEdit(QStringLiteral("packetId (nom) ex: Controls"), targeting);
    nameRow->addWidget(m_deviceName);
    nameRow->addWidget(m_packetName);
    targetingLayout->addLayout(nameRow);
    column->addWidget(targeting);
    return page;
}

void TaskEditorWidget::onModeChanged(int index)
{
    // The mode is stored before changed() goes out, so a receiver that calls toJson at once gets
    // the new kind. Calling this slot directly would leave the combo on its old entry, which is
    // why fromJson sets the combo instead.
    m_mode = index;
    m_pages->setCurrentIndex(index);
    Q_EMIT changed();
}

// Common end of the field signals, whose differing text, number and bool arguments are dropped.
void TaskEditorWidget::emitChanged()
{
    Q_EMIT changed();
}

QJsonObject TaskEditorWidget::toJson() const
{
    // Reads the current kind's page alone; text left on the other pages stays there but is not
    // written.
    switch (m_mode) {
    case 0:
        return invokeJson();
    case 1:
        return propJson();
    case 2:
        return deviceJson();
    default:
        return QJsonObject();
    }
}

QJsonObject TaskEditorWidget::invokeJson() const
{
    const QString object = m_invokeObject->text().trimmed();
    const QString method = m_invokeMethod->text().trimmed();
    // Without an object the task is empty, even if a method is filled in. An object alone is
    // written without a dot: "quit" gives {"invoke": "quit"}.
    if (object.isEmpty())
        return QJsonObject();
    return {{QStringLiteral("invoke"), method.isEmpty() ? object : object + QLatin1Char('.') + method}};
}

QJsonObject TaskEditorWidget::propJson() const
{
    const QString object = m_propObject->text().trimmed();
    const QString name = m_propName->text().trimmed();
    // Unlike a method call, a property needs both parts; a half-filled page gives an empty task.
    if (object.isEmpty() || name.isEmpty())
        return QJsonObject();
    QJsonObject task {{QStringLiteral("prop"), object + QLatin1Char('.') + name}};
    // The text is written untrimmed and as a JSON string, so a number 5 loaded from a task goes
    // back out as "5".
    if (!m_propValue->text().isEmpty())
        task.insert(QStringLiteral("value"), m_propValue->text());
    return task;
}

QJsonObject TaskEditorWidget::deviceJson() const
{
    QJsonObject task;
    const QString type = m_deviceType->currentData().toString();
    if (!type.isEmpty())
        task.insert(QStringLiteral("deviceType"), type);
    // Both kinds of targeting use the same two keys; the JSON type, number or string, is what
    // tells readDevice which one to restore. Numbers are written even when 0, blank names are left
    // out.
    if (m_byIds->isChecked()) {
        task.insert(QStringLiteral("deviceId"), m_deviceId->value());
        task.insert(QStringLiteral("packetId"), m_packetId->value());
    } else {
        const QString device = m_deviceName->text().trimmed();
        const QString packet = m_packetName->text().trimmed();
        if (!device.isEmpty())
            task.insert(QStringLiteral("deviceId"), device);
        if (!packet.isEmpty())
            task.insert(QStringLiteral("packetId"), packet);
    }
    const QString key = m_stringKey->text().trimmed();
    if (!key.isEmpty())
        task.insert(QStringLiteral("stringKey"), key);
    if (!m_deviceValue->text().isEmpty())
        task.insert(QStringLiteral("value"), m_deviceValue->text());
    return task;
}

void TaskEditorWidget::fromJson(const QJsonObject &task)
{
    const QJsonValue value = task.value(QStringLiteral("value"));
    // The tests below run in order and the first match decides the kind: invoke, then prop or a
    // prefixed value, then deviceType.
    const bool propByValue = value.isString() && value.toString().startsWith(propPrefix);

    if (task.contains(QStringLiteral("invoke"))) {
        // Changing the combo runs onModeChanged, which updates m_mode and the page. If the index
        // is already right no signal fires, and none is needed.
        m_modeBox->setCurrentIndex(0);
        const QString path = textOf(task.value(QStringLiteral("invoke")));
        QString object;
        QString method;
        // A path that cannot be split, such as "quit", goes whole into the object field, matching
        // what invokeJson writes for an object alone.
        if (!splitPath(path, &object, &method))
            object = path;
        m_invokeObject->setText(object);
        m_invokeMethod->setText(method);
    } else if (task.contains(QStringLiteral("prop")) || propByValue) {
        m_modeBox->setCurrentIndex(1);
        readProp(task);
    } else if (task.contains(QStringLiteral("deviceType"))) {
        m_modeBox->setCurrentIndex(2);
        readDevice(task);
    } else {
        // An empty or unrecognised task, such as the one behind a newly added card, shows a blank
        // invoke page, for which toJson returns an empty object.
        m_modeBox->setCurrentIndex(0);
        m_invokeObject->clear();
        m_invokeMethod->clear();
    }
}

void TaskEditorWidget::readProp(const QJsonObject &task)
{
    // An explicit "prop" key wins; without it the path is what follows the prefix in "value".
    // fromJson calls this only when one of the two is there.
    const QJsonValue value = task.value(QStringLiteral("value"));
    const QString path = task.contains(QStringLiteral("prop")) ? textOf(task.value(QStringLiteral("prop")))
                                                               : value.toString().mid(propPrefix.size());
    QString object;
    QString name;
    // If the split fails, both strings stay empty and the two fields are cleared.
    splitPath(path, &object, &name);
    m_propObject->setText(object);
    m_propName->setText(name);
    m_propValue->setText(valueText(value));
}

void TaskEditorWidget::readDevice(const QJsonObject &task)
{
    const QString type = textOf(task.value(QStringLiteral("deviceType")));
    int index = m_deviceType->findData(type, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = m_deviceType->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A type that is not in the list leaves the combo on its current entry.
    if (index >= 0)
        m_deviceType->setCurrentIndex(index);

    const QJsonValue deviceId = task.value(QStringLiteral("deviceId"));
    const QJsonValue packetId = task.value(QStringLiteral("packetId"));
    // One string identifier is enough to select targeting by name.
    if (deviceId.isString() || packetId.isString()) {
        m_byNames->setChecked(true);
        m_deviceName->setText(textOf(deviceId));
        m_packetName->setText(textOf(packetId));
    } else {
        // toInt(0) gives 0 for an identifier that is missing, not a number or fractional, so 1.5
        // loads as 0.
        m_byIds->setChecked(true);
        // The boxes clamp what they are given to their range.
        m_deviceId->setValue(deviceId.toInt(0));
        m_packetId->setValue(packetId.toInt(0));
    }
    m_stringKey->setText(textOf(task.value(QStringLiteral("stringKey"))));
    m_deviceValue->setText(valueText(task.value(QStringLiteral("value"))));
}
