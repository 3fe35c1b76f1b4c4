/*
 * Loads a JSON array of descriptors, makes editors from it and passes value changes between them.
 * createEditor takes the first matching descriptor, has the factory make the widget and registers
 * it in m_editors under its key; mirroring and value rules work on that table, and an editor
 * leaves it when its widget is destroyed. A change reported by the factory reaches mirrorValue,
 * which copies it to the other editors of the key. applyValueRules, called from outside, works out
 * one result per descriptor and key and sets it on that key's editors.
 */
#include "configparser.h"

#include "descriptorpattern.h"
#include "valuerules.h"

#include <device/editors/comboboxwidget.h>
#include <device/editors/iconfigwidget.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace {

const QString keyMember = QStringLiteral("key");
const QString valueMember = QStringLiteral("value");
const QString rulesMember = QStringLiteral("valueRules");
const QString dependsOnMember = QStringLiteral("dependsOn");

QWidget *widgetOf(IConfigWidget *editor)
{
    return dynamic_cast<QWidget *>(editor);
}

// Gives "zoom" for "cam/zoom"; a key without a slash comes back whole.
QString lastSection(const QString &key)
{
    return key.section(QLatin1Char('/'), -1);
}

} // namespace

ConfigParser::ConfigParser()
{
    // Slots run in the order they were connected: listeners of this object's dataChanged hear of a
    // change before mirrorValue passes it to the other editors of the key.
    connect(&m_factory, &WidgetFactory::dataChanged, this, &ConfigParser::dataChanged);
    connect(&m_factory, &WidgetFactory::dataChanged, this, &ConfigParser::mirrorValue);
}

void ConfigParser::setWidgetDescriptorFile(const QString &path)
{
    if (path == m_path)
        return;
    // The path is stored and announced before the load, so it names the new file even when that
    // cannot be read and the former descriptors stay in use.
    m_path = path;
    Q_EMIT widgetDescriptorFileChanged();
    reloadDescriptors();
}

void ConfigParser::reloadDescriptors()
{
    loadDescriptorFile(m_path);
}

bool ConfigParser::loadDescriptorFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Impossible d\u2019ouvrir le fichier JSON:") << path;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << QStringLiteral("Erreur JSON:") << error.errorString();
        return false;
    }
    if (!document.isArray()) {
        qWarning().noquote() << QStringLiteral("Le JSON racine n\u2019est pas un array.");
        return false;
    }
    // Nothing is replaced before all checks have passed. Clearing the labels leaves labelFor with
    // an empty text for editors made earlier, until createEditor runs again for their key.
    m_descriptors = document.array();
    m_labels.clear();
    return true;
}

QJsonObject ConfigParser::descriptorFor(const QString &key) const
{
    for (const QJsonValue &element : m_descriptors) {
        const QJsonObject descriptor = element.toObject();
        if (element.isObject() && DescriptorPattern::matches(descriptor.value(keyMember).toString(), key))
            return descriptor;
    }
    return {};
}

IConfigWidget *ConfigParser::createEditor(const QString &key, const QString &defaultType, QWidget *parent)
{
    const QJsonObject descriptor = descriptorFor(key);
    QString type;
    QString label;
    // Null is what the editor receives when no descriptor matches; a descriptor without a "value"
    // member passes an undefined value instead.
    QJsonValue value(QJsonValue::Null);
    QJsonObject properties;
    if (!descriptor.isEmpty()) {
        type = descriptor.value(QStringLiteral("widgetType")).toString();
        label = descriptor.value(QStringLiteral("labelText")).toString();
        value = descriptor.value(valueMember);
        properties = descriptor.value(QStringLiteral("properties")).toObject();
    }
    // The caller's type serves both a key without a descriptor and a descriptor that names no
    // type.
    if (type.isEmpty())
        type = defaultType;
    if (label.isEmpty())
        label = lastSection(key);
    if (type.isEmpty()) {
        qWarning().noquote() << QStringLiteral("widgetType vide pour la cl\u00e9:") << key;
        return nullptr;
    }
    IConfigWidget *editor = m_factory.create(type, parent);
    if (!editor) {
        qWarning().noquote() << QStringLiteral("WidgetFactory inconnue pour le type:") << type;
        return nullptr;
    }
    QWidget *widget = widgetOf(editor);
    m_editors[key].append(editor);
    // Only the pointer is compared once the widget is going: the editor part
    // of it is already gone.
    connect(widget, &QObject::destroyed, this, [this, key, editor] { forget(key, editor); });
    // A name the widget class does not declare becomes a dynamic property instead of failing, so a
    // misspelt one goes unnoticed.
    for (auto it = properties.begin(); it != properties.end(); ++it)
        widget->setProperty(it.key().toUtf8().constData(), it.value().toVariant());
    // The key goes in before the value: mirrorValue looks a sender up by its key, so a change
    // announced by setValue can be matched to this editor and reach the others of the same key.
    editor->setKey(key);
    editor->setValue(value);
    m_labels.insert(key, label);
    return editor;
}

QString ConfigParser::labelFor(IConfigWidget *editor) const
{
    return editor ? m_labels.value(editor->key()) : QString();
}

void ConfigParser::forget(const QString &key, IConfigWidget *editor)
{
    auto editors = m_editors.find(key);
    if (editors == m_editors.end())
        return;
    editors->removeAll(editor);
    // Dropping the empty list keeps m_editors.keys() to keys that have an editor, which
    // applyRulesOf relies on.
    if (editors->isEmpty())
        m_editors.erase(editors);
}

// Only compares the pointer and never follows it, so the loops may ask about an editor that has
// been destroyed since they copied their list.
bool ConfigParser::isRegistered(const QString &key, IConfigWidget *editor) const
{
    return m_editors.value(key).contains(editor);
}

void ConfigParser::mirrorValue(QWidget *editor, const QVariant &value)
{
    auto *sender = dynamic_cast<IConfigWidget *>(editor);
    if (!sender || !isRegistered(sender->key(), sender))
        return;
    const QString key = sender->key();
    if (m_mirroredKeys.contains(key))
        return;
    // With three editors on one key, a change in the first sets the second and third; when these
    // announce their own change, the key is found in the set and the call returns. Other keys are
    // not held back, and the guard takes the key out again when the function ends.
    m_mirroredKeys.insert(key);
    const auto done = qScopeGuard([this, key] { m_mirroredKeys.remove(key); });
    const QJsonValue json = QJsonValue::fromVariant(value);
    // Works on a copy, because setValue may set off handlers that create or destroy editors of
    // this key while the loop runs.
    const QList<IConfigWidget *> editors = m_editors.value(key);
    for (IConfigWidget *other : editors) {
        if (other != sender && isRegistered(key, other))
            other->setValue(json);
    }
}

void ConfigParser::applyValueRules(const QString &changedKey)
{
    if (m_descriptors.isEmpty() || m_editors.isEmpty())
        return;
    // The outermost call finds a depth of 0. The sixteenth nested level finds 15 and still runs;
    // the next finds 16, warns and returns, which lets the levels above it finish.
    if (m_ruleDepth >= maxRuleDepth) {
        qWarning().noquote() << QStringLiteral(
                                    "[ConfigParser] value rules keep changing each other past %1 levels;"
                                    " stopped at the change of")
                                    .arg(maxRuleDepth)
                             << changedKey;
        return;
    }
    QScopedValueRollback<int> depth(m_ruleDepth, m_ruleDepth + 1);
    // The copy keeps the loop on one set of descriptors even if a change it causes loads another
    // file.
    const QJsonArray descriptors = m_descriptors;
    for (const QJsonValue &element : descriptors) {
        const QJsonObject descriptor = element.toObject();
        if (!descriptor.value(keyMember).toString().isEmpty() && !descriptor.value(rulesMember).toArray().isEmpty())
            applyRulesOf(descriptor, changedKey);
    }
}

void ConfigParser::applyRulesOf(const QJsonObject &descriptor, const QString &changedKey)
{
    const QString pattern = descriptor.value(keyMember).toString();
    const QJsonArray rules = descriptor.value(rulesMember).toArray();
    const QList<QString> keys = m_editors.keys();
    for (const QString &key : keys) {
        // Rules go by pattern alone: a key is handled for each descriptor with rules that matches
        // it, not just for the one that made its editor, and the result of a later descriptor is
        // set last.
        if (!DescriptorPattern::matches(pattern, key))
            continue;
        if (!changedKey.isEmpty()) {
            // One rule watching the changed key is enough to evaluate the whole rule list again,
            // since an earlier rule that watches another key may still take precedence.
            const bool watches = std::any_of(rules.begin(), rules.end(), [&](const QJsonValue &rule) {
                return ValueRules::resolveDependsOn(key, rule.toObject().value(dependsOnMember).toString())
                       == changedKey;
            });
            if (!watches)
                continue;
        }
        if (const auto result = ruleResult(descriptor, key))
            applyResult(key, *result);
    }
}

// The first rule that holds and has a "value" wins; one that holds without a "value" is passed
// over. When none wins, the descriptor's own "value" comes back, so an editor returns to it once
// its rule stops holding. With neither, the empty optional leaves the editors as they are.
std::optional<QJsonValue> ConfigParser::ruleResult(const QJsonObject &descriptor, const QString &key) const
{
    for (const QJsonValue &element : descriptor.value(rulesMember).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject rule = element.toObject();
        const QString watchedKey = ValueRules::resolveDependsOn(key, rule.value(dependsOnMember).toString());
        const QList<IConfigWidget *> watched = m_editors.value(watchedKey);
        // A rule whose watched key has no editor at the moment cannot hold and is skipped.
        if (watchedKey.isEmpty() || watched.isEmpty())
            continue;
        if (ValueRules::holds(rule, watched.first()->value()) && rule.contains(valueMember))
            return rule.value(valueMember);
    }
    if (descriptor.contains(valueMember))
        return descriptor.value(valueMember);
    return std::nullopt;
}

void ConfigParser::applyResult(const QString &key, const QJsonValue &result)
{
    const QList<IConfigWidget *> editors = m_editors.value(key);
    for (IConfigWidget *editor : editors) {
        // An editor changed earlier in this loop may have set off changes
        // that removed this one.
        if (!isRegistered(key, editor))
            continue;
        if (!result.isObject()) {
            editor->setValue(result);
            continue;
        }
        QJsonObject object = result.toObject();
        // An array under "data" means the result carries drop-down items; the selection is settled
        // before the comparison below, which includes it.
        if (object.value(QStringLiteral("data")).isArray())
            object = ValueRules::withKeptSelection(object, editor->value());
        const auto *combo = dynamic_cast<ComboBoxWidget *>(editor);
        // A drop-down that would not change is left alone, so no change signal from it starts
        // another round of rules.
        if (combo && ValueRules::alreadyShows(*combo, object))
            continue;
        editor->setValue(object);
    }
}
