#pragma once

#include <device/editors/widgetfactory.h>

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

class IConfigWidget;
class QWidget;

// Turns the editor descriptor file (a JSON array of descriptors, each naming
// a key pattern, a widget type, a label, widget properties, an initial value
// and value rules) into editors: for each key its owner asks for, the first
// descriptor whose pattern matches decides the editor. Afterwards it keeps
// the editors of one key in step and re-applies the value rules, which set
// an editor's value, or a drop-down's items, from other editors' values. The
// editors belong to the parent widgets they are made in.
class ConfigParser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString widgetDescriptorFile READ widgetDescriptorFile WRITE setWidgetDescriptorFile NOTIFY
                   widgetDescriptorFileChanged)

public:
    // Value rules whose results feed each other (an editor watching a second
    // one that watches it back) re-enter applyValueRules through their change
    // signals; past this many levels the application stops.
    static constexpr int maxRuleDepth = 16;

    ConfigParser();

    QString widgetDescriptorFile() const { return m_path; }
    void setWidgetDescriptorFile(const QString &path);

    virtual void reloadDescriptors();
    // False, with a warning, when the file cannot be read, is not JSON or its
    // root is not an array; the descriptors loaded before then stay.
    bool loadDescriptorFile(const QString &path);

    // Null, with a warning, when the descriptor names no type or an unknown
    // one.
    IConfigWidget *createEditor(const QString &key, const QString &defaultType, QWidget *parent);
    QString labelFor(IConfigWidget *editor) const;
    // With an empty key every rule, else the rules that watch CHANGEDKEY.
    void applyValueRules(const QString &changedKey);

Q_SIGNALS:
    void dataChanged(QWidget *sender, const QVariant &value);
    void widgetDescriptorFileChanged();

public Q_SLOTS:
    void mirrorValue(QWidget *editor, const QVariant &value);

private:
    QJsonObject descriptorFor(const QString &key) const;
    void applyRulesOf(const QJsonObject &descriptor, const QString &changedKey);
    std::optional<QJsonValue> ruleResult(const QJsonObject &descriptor, const QString &key) const;
    void applyResult(const QString &key, const QJsonValue &result);
    void forget(const QString &key, IConfigWidget *editor);
    bool isRegistered(const QString &key, IConfigWidget *editor) const;

    QString m_path;
    QJsonArray m_descriptors;
    QMap<QString, QString> m_labels;
    WidgetFactory m_factory;
    QHash<QString, QList<IConfigWidget *>> m_editors;
    int m_ruleDepth = 0;
    // The keys whose editors are being brought in line with a changed one:
    // those editors announce their own change, and that echo is not mirrored
    // back.
    QSet<QString> m_mirroredKeys;
};
