#pragma once

#include "schemaresolver.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// An editing form generated from a JSON schema: it loads a configuration
// object into its editors and reads the edited object back. It never
// validates: what it cannot place becomes a group or a text field, and the
// members of a loaded object that no editor shows are kept and put back on
// read-out, so a configuration survives a load and a read-out unchanged apart
// from the operator's edits.
class JsonSchemaForm : public QWidget
{
    Q_OBJECT

public:
    // One editor of the form; a node owns its children.
    struct Node
    {
        Node() = default;
        Node(const Node &) = delete;
        Node &operator=(const Node &) = delete;
        ~Node() { qDeleteAll(children); }

        QString path;
        QJsonObject schema;
        QWidget *widget = nullptr;
        std::function<QJsonValue()> getter;
        std::function<void(const QJsonValue &)> setter;
        QList<Node *> children;

        // Where the node stands in its parent's value, the parent itself,
        // the reference its schema was reached through, and the header label
        // of a row or entry (an array's rows are renumbered when a row above
        // them goes).
        QString key;
        Node *parent = nullptr;
        QString ref;
        // The elements of a loaded array past the form's bound, kept as
        // loaded and read out after the rows.
        QJsonArray overflow;
        bool numberedRows = false;
        QPointer<QLabel> rowLabel;
    };

    explicit JsonSchemaForm(QWidget *parent = nullptr);
    ~JsonSchemaForm() override;

    void setSchema(const QJsonObject &schema);
    void setValue(const QJsonObject &value);
    QJsonObject value() const;

    // A schema that leads back into itself through its properties or options
    // would be expanded without end, and an absurdly large one would build
    // widgets without end: a member whose reference is already being
    // expanded above it, or that lies past these bounds, is shown as a mark
    // and keeps whatever value it is loaded with; so do the array elements
    // and map entries of a load past the node bound.
    static constexpr int maximumDepth = 20;
    static constexpr int maximumNodes = 3000;

Q_SIGNALS:
    void valueChanged(QJsonObject value);

private:
    QWidget *buildNode(const QJsonObject &schema, Node *node, QWidget *parent);
    QWidget *buildByType(const QString &type, const QJsonObject &schema, Node *node, QWidget *parent);
    QWidget *buildObject(const QJsonObject &schema, Node *node, QWidget *parent);
    QWidget *buildFreePropertyRow(const QJsonObject &properties, Node *node, QWidget *parent);
    QWidget *buildMapObject(const QJsonObject &schema, const QJsonValue &valueSchema, Node *node, QWidget *parent);
    QWidget *buildMapEntry(const QString &key, const QJsonValue &valueSchema, Node *mapNode, QWidget *parent);
    QWidget *buildArray(const QJsonObject &schema, Node *node, QWidget *parent);
    QWidget *buildArrayItem(const QJsonValue &itemSchema, Node *arrayNode, int index, QWidget *parent);
    QWidget *buildRemovableRow(const QString &title, const QString &key, const QJsonValue &schema, Node *owner,
                               QWidget *parent);
    QWidget *buildOneOfAnyOf(const QJsonArray &options, const QJsonObject &schema, Node *node, QWidget *parent);
    QWidget *buildHeldValue(Node *node, QWidget *parent);

    Node *makeNode(Node *parent, const QString &key, const QJsonValue &rawSchema, const QJsonObject &schema);
    bool expandsAgain(const Node *node) const;
    QString childPath(const Node *node, const QString &key) const;
    void deleteNode(Node *node);
    void removeRow(Node *child, QWidget *row);
    void renumberRows(Node *arrayNode);
    void movePath(Node *node, const QString &path);
    void forgetSubtree(const Node *node);
    int depthOf(const Node *node) const;

    void applyValue(Node *node, const QJsonValue &value);
    void setArrayItems(Node *node, const QJsonValue &itemSchema, const QJsonArray &array, QVBoxLayout *rows,
                       QWidget *parent);
    void applyDefaults(Node *node);
    void captureUnknowns(const QJsonObject &value);
    void captureUnknowns(const Node *node, const QJsonValue &value);
    void recordExtras(const Node *node, const QJsonObject &object);
    QJsonObject readMembers(const Node *node) const;
    QJsonObject mergeUnknowns(const Node *node, QJsonObject object) const;
    void emitValueChanged();

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    SchemaResolver m_resolver;
    std::unique_ptr<Node> m_root;
    QHash<QString, QJsonObject> m_unknowns;
    int m_nodeCount = 0;
};
