#include "rosparameditorwidget.h"

#include "rosbridgeclient.h"
#include "rosparamvalue.h"

#include <device/editors/iconfigwidget.h>
#include <device/editors/lineeditwidget.h>
#include <device/editors/listwidgetwidget.h>
#include <support/jsonnumber.h>

#include <QFile>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const paramProperty = "rosParam";
// What an editor showed before it was marked as refused, given back when a
// value of it is queued again.
const char *const shownToolTipProperty = "rosShownToolTip";
const char *const shownStyleProperty = "rosShownStyleSheet";
const char *const refusedProperty = "rosRefused";

QString defaultWidgetType(const QString &typeName)
{
    if (typeName == QLatin1String("bool"))
        return QStringLiteral("Checkbox");
    if (typeName == QLatin1String("int"))
        return QStringLiteral("SpinBox");
    if (typeName == QLatin1String("double"))
        return QStringLiteral("DoubleSpinBox");
    if (typeName == QLatin1String("string"))
        return QStringLiteral("LineEdit");
    if (typeName == QLatin1String("list"))
        return QStringLiteral("ListWidget");
    return QStringLiteral("PlainTextEdit");
}

// A bool or a number as the operator reads it; any other value as its JSON
// string, empty when it is none.
QString textOf(const QVariant &value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isBool())
        return json.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.metaType().id() == QMetaType::Double)
        return JsonNumber::text(value.toDouble());
    if (json.isDouble())
        return value.toString();
    return json.toString();
}

// The list and line editors show texts alone: given a number, a list shows
// an empty line and a line edit keeps its text. A ROS value goes to them as
// texts (the queued value is made into the parameter's own type again), so
// that an integer list reads 1, 2, 3 rather than three blank lines, and an
// integer shown in a line reads 77 rather than nothing.
QJsonValue editorValue(const QVariant &value, const QWidget *editor)
{
    if (qobject_cast<const ListWidgetWidget *>(editor) && value.metaType().id() == QMetaType::QVariantList) {
        QJsonArray texts;
        for (const QVariant &element : value.toList())
            texts.append(textOf(element));
        return texts;
    }
    if (qobject_cast<const LineEditWidget *>(editor) && value.isValid()
        && value.metaType().id() != QMetaType::QVariantList)
        return textOf(value);
    return QJsonValue::fromVariant(value);
}

} // namespace

RosParamEditorWidget::RosParamEditorWidget(QWidget *parent)
    : QWidget(parent)
    , m_catalogue(new RosParamCatalogue(this))
{
    connect(m_catalogue, &RosParamCatalogue::catalogueReady, this, &RosParamEditorWidget::factoryReady);
    connect(m_catalogue, &RosParamCatalogue::catalogueReady, this, [this] { m_parser.applyValueRules(QString()); });
    connect(m_catalogue, &RosParamCatalogue::parameterDiscovered, this, &RosParamEditorWidget::onParameterDiscovered);
    connect(m_catalogue, &RosParamCatalogue::valueRefused, this, &RosParamEditorWidget::markRefused);
    connect(m_catalogue, &RosParamCatalogue::parameterQueued, this,
            [this](const QString &fullName) { clearRefused(fullName); });

    m_catalogue->setFilterConfigFile(m_filterConfigFile);
    m_catalogue->setRosUrl(m_rosUrl);
    m_parser.setWidgetDescriptorFile(m_widgetDescriptorFile);
    connect(this, &RosParamEditorWidget::filterConfigFileChanged, this,
            [this] { m_catalogue->setFilterConfigFile(m_filterConfigFile); });
    connect(this, &RosParamEditorWidget::rosUrlChanged, this, [this] { m_catalogue->setRosUrl(m_rosUrl); });
    connect(this, &RosParamEditorWidget::widgetDescriptorFileChanged, this,
            [this] { m_parser.setWidgetDescriptorFile(m_widgetDescriptorFile); });

    connect(&m_parser, &ConfigParser::dataChanged, this, &RosParamEditorWidget::onEditorChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The catalogue is a child and would go after this part of the widget: it
// must not reach these slots on its way out.
RosParamEditorWidget::~RosParamEditorWidget()
{
    m_catalogue->disconnect(this);
}

void RosParamEditorWidget::setRosUrl(const QUrl &url)
{
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
}

void RosParamEditorWidget::setFilterConfigFile(const QString &path)
{
    if (path == m_filterConfigFile)
        return;
    m_filterConfigFile = path;
    Q_EMIT filterConfigFileChanged();
}

void RosParamEditorWidget::setWidgetDescriptorFile(const QString &path)
{
    if (path == m_widgetDescriptorFile)
        return;
    m_widgetDescriptorFile = path;
    Q_EMIT widgetDescriptorFileChanged();
}

QWidget *RosParamEditorWidget::buildForm(const QString &uiFilterFile)
{
    dropGoneViews();
    FormView view;
    view.rules = loadUiFilter(uiFilterFile);
    view.container = new QWidget(this);
    view.form = new QFormLayout(view.container);
    view.form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    QWidget *container = view.container;
    m_views.append(view);
    layout()->addWidget(container);

    const QMap<QString, RosParamCatalogue::ParamInfo> &parameters = m_catalogue->parameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        FormView &added = m_views.last();
        if (added.container && viewAccepts(added.rules, it.value().node, it.value().name))
            addEditor(added, it.key(), it.value());
    }
    m_parser.applyValueRules(QString());
    return container;
}

void RosParamEditorWidget::addEditor(FormView &view, const QString &fullName, const RosParamCatalogue::ParamInfo &info)
{
    if (!view.container || !view.form || view.editors.contains(fullName))
        return;
    IConfigWidget *editor = m_parser.createEditor(fullName, defaultWidgetType(info.type), view.container);
    if (!editor) {
        qWarning().noquote() << "cannot create widget for" << fullName;
        return;
    }
    auto *widget = dynamic_cast<QWidget *>(editor);
    editor->setValue(editorValue(info.value, widget));
    // Tagged only now: the change that loading the value announces is not
    // the operator's.
    widget->setProperty(paramProperty, fullName);
    view.editors.insert(fullName, widget);
    QString label = m_parser.labelFor(editor);
    if (label.isEmpty())
        label = info.name;
    // Names come from the onboard computer and the descriptor file: never
    // markup.
    auto *row = new QLabel(label, view.container);
    row->setTextFormat(Qt::PlainText);
    view.form->addRow(row, widget);
}

bool RosParamEditorWidget::viewAccepts(const QList<UiFilterRule> &rules, const QString &node, const QString &name)
{
    if (rules.isEmpty())
        return true;
    for (const UiFilterRule &rule : rules) {
        if (!RosBridgeClient::matchesPattern(node, rule.nodePattern))
            continue;
        if (rule.allParams)
            return true;
        for (const QString &pattern : rule.paramPatterns) {
            if (RosBridgeClient::matchesPattern(name, pattern))
                return true;
        }
    }
    return false;
}

QList<RosParamEditorWidget::UiFilterRule> RosParamEditorWidget::loadUiFilter(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "UiFilter file" << (QLatin1Char('"') + path + QLatin1Char('"'))
                             << QStringLiteral("not found \u2013 using accept\u2011all");
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qWarning().noquote() << "UiFilter file" << path << QStringLiteral("invalid \u2013 accept\u2011all");
        return {};
    }
    QList<UiFilterRule> rules;
    const QJsonObject members = document.object();
    for (auto it = members.begin(); it != members.end(); ++it) {
        UiFilterRule rule;
        rule.nodePattern = it.key();
        const QJsonArray patterns = it.value().toArray();
        rule.allParams = patterns.isEmpty();
        for (const QJsonValue &element : patterns) {
            if (!element.isString())
                continue;
            const QString pattern = element.toString();
            if (pattern.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 || pattern == QLatin1String("*"))
                rule.allParams = true;
            else
                rule.paramPatterns.append(pattern);
        }
        rules.append(rule);
    }
    return rules;
}

void RosParamEditorWidget::refresh()
{
    dropGoneViews();
    for (FormView &view : m_views) {
        const QList<QPointer<QWidget>> editors = view.editors.values();
        view.editors.clear();
        // The whole row goes, label included: a form refilled by the next
        // discovery would otherwise keep the labels of every earlier one.
        for (const QPointer<QWidget> &editor : editors) {
            if (editor && view.form)
                view.form->removeRow(editor);
        }
    }
    m_catalogue->refresh();
}

void RosParamEditorWidget::saveAll()
{
    m_catalogue->savePending();
}

void RosParamEditorWidget::onParameterDiscovered(const QString &full, const RosParamCatalogue::ParamInfo &info)
{
    dropGoneViews();
    for (qsizetype i = 0; i < m_views.size(); ++i) {
        if (viewAccepts(m_views.at(i).rules, info.node, info.name))
            addEditor(m_views[i], full, info);
    }
}

void RosParamEditorWidget::onEditorChanged(QWidget *ed, const QVariant &value)
{
    if (!ed)
        return;
    const QString fullName = ed->property(paramProperty).toString();
    if (fullName.isEmpty())
        return;
    QVariant changed = value;
    if (!changed.isValid()) {
        if (const auto *editor = dynamic_cast<const IConfigWidget *>(ed))
            changed = editor->value();
    }
    // A value that stays invalid (an address with an octet out of range) is
    // refused by the catalogue like one of the wrong type, which also takes
    // back what was queued for the parameter before.
    m_catalogue->queueValue(fullName, changed);
    m_parser.applyValueRules(fullName);
}

void RosParamEditorWidget::dropGoneViews()
{
    m_views.removeIf([](const FormView &view) { return !view.container; });
}

QList<QWidget *> RosParamEditorWidget::editorsOf(const QString &fullName) const
{
    QList<QWidget *> editors;
    for (const FormView &view : m_views) {
        if (QWidget *editor = view.editors.value(fullName))
            editors.append(editor);
    }
    return editors;
}

void RosParamEditorWidget::markRefused(const QString &fullName, const QVariant &value, int typeCode)
{
    const QString reason = value.isValid()
                               ? tr("Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas "
                                    "envoyée.")
                                     .arg(RosParamValue::shownTypeName(typeCode))
                               : tr("Valeur incomplète ou hors limites : elle ne sera pas envoyée.");
    for (QWidget *editor : editorsOf(fullName)) {
        if (!editor->property(refusedProperty).toBool()) {
            editor->setProperty(shownToolTipProperty, editor->toolTip());
            editor->setProperty(shownStyleProperty, editor->styleSheet());
            editor->setProperty(refusedProperty, true);
        }
        editor->setToolTip(reason);
        // By class, so that the fields inside an address entry keep the
        // marks of their own octets.
        editor->setStyleSheet(
            QStringLiteral("%1 { border: 1px solid red; }").arg(QLatin1String(editor->metaObject()->className())));
    }
}

void RosParamEditorWidget::clearRefused(const QString &fullName)
{
    for (QWidget *editor : editorsOf(fullName)) {
        if (!editor->property(refusedProperty).toBool())
            continue;
        editor->setToolTip(editor->property(shownToolTipProperty).toString());
        editor->setStyleSheet(editor->property(shownStyleProperty).toString());
        editor->setProperty(refusedProperty, false);
    }
}
