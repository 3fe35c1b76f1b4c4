/*
 * Builds a tree of Qt editors from a JSON schema and carries a JSON value into and out of it. Each
 * part of the schema shown in the form has a node, whose getter and setter are tied to its
 * widgets. setSchema comes first: it makes the tree and applies the defaults. setValue then sends
 * a value down through the setters, and value() gathers one through the getters. Members without
 * an editor wait in m_unknowns under their node's path and are merged back on reading, so paths
 * have to follow every renumbering of rows.
 */
#include "jsonschemaform.h"

#include "schemafieldeditors.h"
#include "schemahints.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A widget that leaves the form goes at once from the operator's sight and
// reach: its buttons act on nodes that are already gone.
void retire(QWidget *widget)
{
    widget->hide();
    widget->setEnabled(false);
    // Deletion waits for the event loop, because the widget may contain the button whose click is
    // still being handled.
    widget->deleteLater();
}

// Empties a row layout but for its last item, the stretch that insertRow counts on. Deleting a
// layout item does not delete its widget, so the widget is retired separately.
void retireRows(QVBoxLayout *rows)
{
    while (rows->count() > 1) {
        QLayoutItem *item = rows->takeAt(0);
        if (item->widget())
            retire(item->widget());
        delete item;
    }
}

QHBoxLayout *bareRow(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QVBoxLayout *bareColumn(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The layout must already end in its stretch: the row goes just before it, at index 2 when the
// layout holds three items.
void insertRow(QVBoxLayout *rows, QWidget *row)
{
    rows->insertWidget(rows->count() - 1, row);
}

QString escapedKey(QString key)
{
    // The tilde is replaced first, or the one in a fresh "~1" would be escaped again. "a/b~c"
    // becomes "a/b~0c" and then "a~1b~0c".
    return key.replace(u'~', "~0"_L1).replace(u'/', "~1"_L1);
}

// The target a schema's local reference names, one text per target: "#",
// "#/" and "" all name the whole schema.
QString referenceOf(const QJsonValue &schema)
{
    const QString ref = schema.toObject().value("$ref"_L1).toString();
    if (!ref.startsWith(u'#'))
        return {};
    // Dropping empty segments is what brings the spellings together: "#" and "#/" both give "#/",
    // and "#/definitions/a" comes out unchanged. expandsAgain compares these texts for equality.
    const QStringList segments = ref.mid(1).split(u'/', Qt::SkipEmptyParts);
    return u"#/"_s + segments.join(u'/');
}

// What stands for a part of the value the form keeps without editors.
QWidget *overflowMark(QWidget *parent)
{
    auto *mark = new QLabel(u"…"_s, parent);
    mark->setEnabled(false);
    return mark;
}

// A schema that lists properties without stating a type counts as an object too, as it does in
// buildNode.
bool isObjectSchema(const QJsonObject &schema)
{
    return schema.value("type"_L1).toString() == "object"_L1 || schema.contains("properties"_L1);
}

} // namespace

JsonSchemaForm::JsonSchemaForm(QWidget *parent)
    : QWidget(parent)
    , m_scrollArea(new QScrollArea(this))
    , m_content(new QWidget)
    , m_contentLayout(new QVBoxLayout(m_content))
{
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_content);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scrollArea);
    // A lone stretch until a schema comes; setSchema takes it out with everything else and adds
    // its own.
    m_contentLayout->addStretch(1);
}

JsonSchemaForm::~JsonSchemaForm() = default;

// Throws away the old tree, its records and its widgets, then builds anew. The resolver is
// replaced before anything is resolved, and the old widgets are retired because their click
// handlers hold pointers to the nodes just freed.
void JsonSchemaForm::setSchema(const QJsonObject &schema)
{
    m_root.reset();
    m_nodeCount = 0;
    m_unknowns.clear();
    m_resolver = SchemaResolver(schema);

    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        if (item->widget())
            retire(item->widget());
        delete item;
    }

    // The root is made by hand, as makeNode needs a parent, so its path and its count of 1 are set
    // here too.
    m_root = std::make_unique<Node>();
    m_root->path = u"/"_s;
    m_root->schema = m_resolver.resolved(schema);
    m_root->ref = referenceOf(schema);
    // The root stands for the whole schema even when it has no reference of its own. With "#/"
    // here, a member whose "$ref" is "#" is recognised by expandsAgain as a repeat of the root.
    if (m_root->ref.isEmpty())
        m_root->ref = u"#/"_s;
    m_nodeCount = 1;

    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_contentLayout->addWidget(buildNode(m_root->schema, m_root.get(), m_content));
    m_contentLayout->addStretch(1);

    // Defaults wait until the whole tree stands, since an object's setter passes values on to its
    // children.
    applyDefaults(m_root.get());
    emitValueChanged();
}

// Does nothing before setSchema. Old records are cleared first, so that extras of the previous
// value do not show up in this one. A member the new value lacks takes its schema default, or
// keeps what its editor holds if there is none.
void JsonSchemaForm::setValue(const QJsonObject &value)
{
    if (!m_root)
        return;
    m_unknowns.clear();
    captureUnknowns(value);
    applyValue(m_root.get(), value);
    emitValueChanged();
}

QJsonObject JsonSchemaForm::value() const
{
    if (!m_root)
        return {};
    // A root whose getter gives something other than an object reads as {}.
    return m_root->getter().toObject();
}

// Chooses the editor for a node that makeNode has already hooked into the tree; the checks below
// need its parent chain. A repeated reference, too great a depth or too many nodes ends the
// expansion, and the value is then held without an editor.
QWidget *JsonSchemaForm::buildNode(const QJsonObject &schema, Node *node, QWidget *parent)
{
    if (expandsAgain(node) || depthOf(node) > maximumDepth || m_nodeCount > maximumNodes)
        return buildHeldValue(node, parent);

    // The reference is followed before allOf is merged, so an allOf in the target is seen. oneOf
    // is looked at before anyOf, and both before the type.
    const QJsonObject s = m_resolver.mergeAllOf(m_resolver.resolveRef(schema));
    if (s.contains("oneOf"_L1))
        return buildOneOfAnyOf(s.value("oneOf"_L1).toArray(), s, node, parent);
    if (s.contains("anyOf"_L1))
        return buildOneOfAnyOf(s.value("anyOf"_L1).toArray(), s, node, parent);

    QString type = s.value("type"_L1).toString();
    // Without a type, {"enum": ["a", "b"]} is taken as a string and anything else as an object, so
    // a schema that has only properties still gets its group.
    if (type.isEmpty())
        type = !s.contains("properties"_L1) && s.contains("enum"_L1) ? u"string"_s : u"object"_s;
    return buildByType(type, s, node, parent);
}

// An enum wins over the type, and a type not listed here gets the text editor. Whatever is built
// has to leave the node with a getter and a setter, since readMembers and applyValue call them
// without a test.
QWidget *JsonSchemaForm::buildByType(const QString &type, const QJsonObject &schema, Node *node, QWidget *parent)
{
    if (schema.contains("enum"_L1))
        return SchemaFieldEditors::buildEnum(schema, node, parent);
    if (type == "object"_L1)
        return buildObject(schema, node, parent);
    if (type == "array"_L1)
        return buildArray(schema, node, parent);
    if (type == "integer"_L1)
        return SchemaFieldEditors::buildInteger(schema, node, parent);
    if (type == "number"_L1)
        return SchemaFieldEditors::buildNumber(schema, node, parent);
    if (type == "boolean"_L1)
        return SchemaFieldEditors::buildBoolean(schema, node, parent);
    return SchemaFieldEditors::buildString(schema, node, parent);
}

QWidget *JsonSchemaForm::buildObject(const QJsonObject &schema, Node *node, QWidget *parent)
{
    const QJsonObject properties = schema.value("properties"_L1).toObject();
    const QJsonValue additional = schema.value("additionalProperties"_L1);
    const bool readOnly = schema.value("readOnly"_L1).toBool();

    // With no fixed properties and a schema for the additional ones, as in
    // {"additionalProperties": {"type": "integer"}}, the object is a map with typed entries. With
    // fixed properties as well, it gets a group with a free property row instead.
    if (properties.isEmpty() && additional.isObject()) {
        QWidget *map = buildMapObject(schema, additional, node, parent);
        SchemaHints::applyToolTip(map, schema);
        map->setDisabled(readOnly);
        return map;
    }

    auto *group = new QGroupBox(schema.value("title"_L1).toString(), parent);
    auto *form = new QFormLayout(group);
    const QStringList required = SchemaResolver::requiredKeys(schema);
    // QJsonObject keeps its keys sorted, so the rows come in key order and not in the order of the
    // schema text.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QJsonObject childSchema = m_resolver.resolved(it.value());
        const QJsonValue title = childSchema.value("title"_L1);
        QString label = title.isString() ? title.toString() : it.key();
        // makeNode also gets the schema as written, because the node's reference is read from its
        // "$ref".
        Node *child = makeNode(node, it.key(), it.value(), childSchema);
        QWidget *editor = buildNode(childSchema, child, group);
        // The star is only a mark for the operator; reading the form does not check that the
        // member is filled in.
        if (required.contains(it.key()))
            label += " *"_L1;
        form->addRow(label, editor);
    }
    // An absent "additionalProperties" gives no row, yet extra members of a loaded value are still
    // recorded and read back.
    if (additional == QJsonValue(true) || additional.isObject())
        form->addRow(buildFreePropertyRow(properties, node, group));

    node->widget = group;
    node->getter = [this, node] { return QJsonValue(readMembers(node)); };
    // Each child is handed its own member. One that is missing arrives as undefined, which
    // applyValue turns into the default or ignores.
    node->setter = [this, node](const QJsonValue &value) {
        const QJsonObject object = value.toObject();
        for (Node *child : std::as_const(node->children))
            applyValue(child, object.value(child->key));
        recordExtras(node, object);
    };
    SchemaHints::applyToolTip(group, schema);
    group->setDisabled(readOnly);
    return group;
}

// Adds a property the schema does not list. It gets no editor: it goes into the record of the
// object's node, from where readMembers returns it. Adding the same free key again replaces its
// value, while a key with an editor is refused.
QWidget *JsonSchemaForm::buildFreePropertyRow(const QJsonObject &properties, Node *node, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = bareRow(row);
    auto *keyEdit = new QLineEdit(row);
    keyEdit->setPlaceholderText(tr("Nouvelle clé…"));
    auto *valueEdit = new QLineEdit(row);
    valueEdit->setPlaceholderText(tr("Valeur (JSON)…"));
    auto *add = new QPushButton(tr("Ajouter"), row);
    layout->addWidget(new QLabel(tr("Propriété libre"), row));
    layout->addWidget(keyEdit);
    layout->addWidget(valueEdit);
    layout->addWidget(add);

    connect(add, &QPushButton::clicked, this, [this, node, properties, keyEdit, valueEdit] {
        const QString key = keyEdit->text().trimmed();
        if (key.isEmpty() || properties.contains(key))
            return;
        // Only an object or an array is a JSON document: anything else the
        // operator typed is kept as the text it is.
        QJsonParseError error;
        // "[1,2]" is stored as an array, but "12" and "true" as the texts "12" and "true".
        const QJsonDocument document = QJsonDocument::fromJson(valueEdit->text().toUtf8(), &error);
        QJsonValue value(valueEdit->text());
        if (error.error == QJsonParseError::NoError && document.isArray())
            value = document.array();
        else if (error.error == QJsonParseError::NoError && document.isObject())
            value = document.object();
        m_unknowns[node->path].insert(key, value);
        keyEdit->clear();
        valueEdit->clear();
        emitValueChanged();
    });
    return row;
}

// A map has one removable row per entry, and each row's node is a child of the map's node under
// the entry's key. The rows are therefore built from the value, not from the schema.
QWidget *JsonSchemaForm::buildMapObject(const QJsonObject &schema, const QJsonValue &valueSchema, Node *node,
                                        QWidget *parent)
{
    auto *group = new QGroupBox(schema.value("title"_L1).toString(), parent);
    auto *layout = new QVBoxLayout(group);

    auto *bar = new QWidget(group);
    auto *barLayout = bareRow(bar);
    auto *keyEdit = new QLineEdit(bar);
    keyEdit->setPlaceholderText(tr("Nouvelle clé…"));
    auto *add = new QPushButton(tr("Ajouter"), bar);
    barLayout->addWidget(new QLabel(tr("Nouvelle entrée"), bar));
    barLayout->addWidget(keyEdit);
    barLayout->addWidget(add);
    barLayout->addStretch(1);

    auto *entries = new QWidget(group);
    entries->setObjectName(u"jsonschemaform_map_items"_s);
    auto *entriesLayout = bareColumn(entries);
    entriesLayout->addStretch(1);
    layout->addWidget(bar);
    layout->addWidget(entries);

    connect(add, &QPushButton::clicked, this, [this, node, valueSchema, keyEdit, entries, entriesLayout] {
        const QString key = keyEdit->text().trimmed();
        if (key.isEmpty())
            return;
        for (const Node *child : std::as_const(node->children)) {
            if (child->key == key)
                return;
        }
        // Recorded entries are written over the editors' on reading, so a new row with a recorded
        // key would never have its value read.
        if (m_unknowns.value(node->path).contains(key))
            return;
        insertRow(entriesLayout, buildMapEntry(key, valueSchema, node, entries));
        keyEdit->clear();
        emitValueChanged();
    });

    node->widget = group;
    node->getter = [this, node] { return QJsonValue(readMembers(node)); };
    // Rebuilds the rows from scratch. The old rows are retired before their nodes are deleted, and
    // deleteNode takes each node out of the children, which ends the loop.
    node->setter = [this, node, valueSchema, entries, entriesLayout](const QJsonValue &value) {
        retireRows(entriesLayout);
        while (!node->children.isEmpty())
            deleteNode(node->children.constLast());
        const QJsonObject object = value.toObject();
        QJsonObject overflow;
        for (auto it = object.begin(); it != object.end(); ++it) {
            // The count includes nodes nested inside the entries, so the bound can be reached
            // after few rows. Later entries go to the overflow.
            if (m_nodeCount >= maximumNodes) {
                overflow.insert(it.key(), it.value());
                continue;
            }
            QWidget *row = buildMapEntry(it.key(), valueSchema, node, entries);
            // buildMapEntry has just appended the entry's node, so the last child is the one to
            // fill.
            applyValue(node->children.constLast(), it.value());
            insertRow(entriesLayout, row);
        }
        // Entries past the form's bound are kept as loaded, in the map's
        // record, and read out with the rest.
        m_unknowns.remove(node->path);
        // captureUnknowns may have recorded keys the earlier rows lacked. Left in place, that
        // record would hide later edits to the new rows, so only the overflow is put back.
        if (!overflow.isEmpty()) {
            m_unknowns.insert(node->path, overflow);
            insertRow(entriesLayout, overflowMark(entries));
        }
    };
    return group;
}

QWidget *JsonSchemaForm::buildMapEntry(const QString &key, const QJsonValue &valueSchema, Node *mapNode,
                                       QWidget *parent)
{
    return buildRemovableRow(tr("Clé : %1").arg(key), key, valueSchema, mapNode, parent);
}

// Serves map entries and array elements alike. The new node becomes the owner's last child, and
// callers rely on that to fill it. The caller still has to insert the returned row into its
// layout.
QWidget *JsonSchemaForm::buildRemovableRow(const QString &title, const QString &key, const QJsonValue &schema,
                                           Node *owner, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = bareColumn(row);
    auto *header = new QWidget(row);
    auto *headerLayout = bareRow(header);
    auto *label = new QLabel(title, header);
    auto *remove = new QPushButton(tr("Supprimer"), header);
    headerLayout->addWidget(label);
    headerLayout->addStretch(1);
    headerLayout->addWidget(remove);
    layout->addWidget(header);

    Node *child = makeNode(owner, key, schema, m_resolver.resolved(schema));
    // Rows and entries are built only for values that came or that the
    // operator added, so a row may take up a schema being expanded above it
    // (a tree of nodes holding lists of nodes) without expanding for ever.
    child->ref.clear();
    // Kept so that renumberRows can rewrite the title when an element above is removed.
    child->rowLabel = label;
    layout->addWidget(buildNode(child->schema, child, row));
    connect(remove, &QPushButton::clicked, row, [this, child, row] { removeRow(child, row); });
    return row;
}

// An array starts without rows; its setter or the add button makes them. Each row's node is a
// child keyed by its position.
QWidget *JsonSchemaForm::buildArray(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *group = new QGroupBox(node->schema.value("title"_L1).toString(), parent);
    auto *layout = new QVBoxLayout(group);
    auto *bar = new QWidget(group);
    auto *barLayout = bareRow(bar);
    auto *add = new QPushButton(tr("Ajouter"), bar);
    barLayout->addWidget(add);
    barLayout->addStretch(1);
    auto *rowsWidget = new QWidget(group);
    auto *rows = bareColumn(rowsWidget);
    rows->addStretch(1);
    layout->addWidget(bar);
    layout->addWidget(rowsWidget);

    const QJsonValue itemSchema = schema.value("items"_L1);
    connect(add, &QPushButton::clicked, this, [this, node, itemSchema, rows, rowsWidget] {
        // The current number of children is the next free index, as renumberRows closes the gaps
        // that removals leave.
        insertRow(rows, buildArrayItem(itemSchema, node, int(node->children.size()), rowsWidget));
        emitValueChanged();
    });

    node->widget = group;
    node->numberedRows = true;
    node->getter = [node] {
        QJsonArray array;
        // Rows come first and the kept elements after them, which restores the loaded order
        // because the overflow is always the tail of the array.
        for (const Node *child : std::as_const(node->children))
            array.append(child->getter());
        for (const QJsonValue &element : std::as_const(node->overflow))
            array.append(element);
        return QJsonValue(array);
    };
    node->setter = [this, node, itemSchema, rows, rowsWidget, add](const QJsonValue &value) {
        setArrayItems(node, itemSchema, value.toArray(), rows, rowsWidget);
        // A row added before the kept elements would change their places.
        add->setEnabled(node->overflow.isEmpty());
    };
    SchemaHints::applyToolTip(group, schema);
    return group;
}

// Keys count from 0 and titles from 1: index 2 has the key "2" and the title "Élément 3".
QWidget *JsonSchemaForm::buildArrayItem(const QJsonValue &itemSchema, Node *arrayNode, int index, QWidget *parent)
{
    return buildRemovableRow(tr("Élément %1").arg(index + 1), QString::number(index), itemSchema, arrayNode, parent);
}

// Every option gets its page at once, and reading and writing both go to the page on show. Each
// option's node is keyed by its number, so under "/mode" the second one has the path "/mode/1" and
// shares no record with the others.
QWidget *JsonSchemaForm::buildOneOfAnyOf(const QJsonArray &options, const QJsonObject &schema, Node *node,
                                         QWidget *parent)
{
    auto *selector = new QWidget(parent);
    auto *layout = bareColumn(selector);
    auto *combo = new QComboBox(selector);
    auto *pages = new QStackedWidget(selector);
    layout->addWidget(combo);
    layout->addWidget(pages);

    for (qsizetype i = 0; i < options.size(); ++i) {
        const QJsonObject optionSchema = m_resolver.resolved(options.at(i));
        const QJsonValue title = optionSchema.value("title"_L1);
        combo->addItem(title.isString() ? title.toString() : u"Option %1"_s.arg(i + 1), int(i));
        Node *child = makeNode(node, QString::number(i), options.at(i), optionSchema);
        pages->addWidget(buildNode(optionSchema, child, pages));
    }
    connect(combo, &QComboBox::currentIndexChanged, pages, &QStackedWidget::setCurrentIndex);

    node->widget = selector;
    node->getter = [node, pages] {
        const int current = pages->currentIndex();
        // With no options the stack has no current page, index -1, and the value reads as null.
        if (current < 0 || current >= node->children.size())
            return QJsonValue(QJsonValue::Null);
        return node->children.at(current)->getter();
    };
    node->setter = [this, node, pages](const QJsonValue &value) {
        const int current = pages->currentIndex();
        if (current >= 0 && current < node->children.size())
            applyValue(node->children.at(current), value);
    };
    SchemaHints::applyToolTip(selector, schema);
    return selector;
}

// Stands in where buildNode stops expanding. The getter and setter share one value, so what is
// loaded comes back unchanged, and until something is loaded it is undefined.
QWidget *JsonSchemaForm::buildHeldValue(Node *node, QWidget *parent)
{
    QWidget *mark = overflowMark(parent);
    auto held = std::make_shared<QJsonValue>(QJsonValue::Undefined);
    node->widget = mark;
    node->getter = [held] { return *held; };
    node->setter = [held](const QJsonValue &value) { *held = value; };
    return mark;
}

// Links a node into the tree as its parent's last child. The parent's path must already be set, as
// the new path is derived from it, and the count raised here is lowered again in forgetSubtree.
JsonSchemaForm::Node *JsonSchemaForm::makeNode(Node *parent, const QString &key, const QJsonValue &rawSchema,
                                               const QJsonObject &schema)
{
    auto *node = new Node;
    node->ref = referenceOf(rawSchema);
    node->key = key;
    node->path = childPath(parent, key);
    node->schema = schema;
    node->parent = parent;
    parent->children.append(node);
    ++m_nodeCount;
    return node;
}

// Under the root "/" the key "a" gives "/a"; under "/a" the key "b/c" gives "/a/b~1c".
QString JsonSchemaForm::childPath(const Node *node, const QString &key) const
{
    // Keys are escaped as in a JSON pointer, so that a key holding "/" never
    // shares its record with a nested member.
    return (node->path == "/"_L1 ? node->path : node->path + u'/') + escapedKey(key);
}

void JsonSchemaForm::deleteNode(Node *node)
{
    // Records and count are settled while the subtree can still be walked.
    forgetSubtree(node);
    if (node->parent)
        node->parent->children.removeOne(node);
    delete node;
}

void JsonSchemaForm::forgetSubtree(const Node *node)
{
    // A record outliving its node would be put back by the next node given
    // the same path (a row added in place of a removed one).
    m_unknowns.remove(node->path);
    // Lowered for each node of the subtree, so removing a row makes room under the node limit.
    --m_nodeCount;
    for (const Node *child : node->children)
        forgetSubtree(child);
}

void JsonSchemaForm::removeRow(Node *child, QWidget *row)
{
    // A retired row is disabled and its node already deleted, so a further click must not get past
    // this point.
    if (!row->isEnabled())
        return;
    // Read now, because the child is gone after deleteNode.
    Node *parent = child->parent;
    deleteNode(child);
    retire(row);
    if (parent->numberedRows)
        renumberRows(parent);
    emitValueChanged();
}

// After the second of three rows is removed, the row with key "2" stands at index 1: it becomes
// "1", its title "Élément 2". Going upwards, the path a row moves to has already been vacated.
void JsonSchemaForm::renumberRows(Node *arrayNode)
{
    // Rows are numbered from the top after a removal, their records moving
    // with them, so that no two rows share a number or a path.
    for (qsizetype i = 0; i < arrayNode->children.size(); ++i) {
        Node *row = arrayNode->children.at(i);
        const QString key = QString::number(i);
        if (row->key == key)
            continue;
        row->key = key;
        movePath(row, childPath(arrayNode, key));
        if (row->rowLabel)
            row->rowLabel->setText(tr("Élément %1").arg(i + 1));
    }
}

// Moves the records of a whole subtree. The node's own path is set before its children are
// visited, as childPath builds theirs from it.
void JsonSchemaForm::movePath(Node *node, const QString &path)
{
    if (m_unknowns.contains(node->path))
        m_unknowns.insert(path, m_unknowns.take(node->path));
    node->path = path;
    for (Node *child : std::as_const(node->children))
        movePath(child, childPath(node, child->key));
}

// True when an ancestor came from the same reference. If "#/definitions/node" has a member "next"
// that refers to it again, the outer one is expanded and the inner one held.
bool JsonSchemaForm::expandsAgain(const Node *node) const
{
    if (node->ref.isEmpty())
        return false;
    for (const Node *up = node->parent; up; up = up->parent) {
        if (up->ref == node->ref)
            return true;
    }
    return false;
}

int JsonSchemaForm::depthOf(const Node *node) const
{
    int depth = 0;
    for (const Node *up = node->parent; up; up = up->parent)
        ++depth;
    return depth;
}

// A null counts as absent: the default is applied if the schema has one, and otherwise the editor
// is left as it is.
void JsonSchemaForm::applyValue(Node *node, const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined()) {
        if (node->schema.contains("default"_L1))
            node->setter(node->schema.value("default"_L1));
        return;
    }
    node->setter(value);
}

void JsonSchemaForm::setArrayItems(Node *node, const QJsonValue &itemSchema, const QJsonArray &array, QVBoxLayout *rows,
                                   QWidget *parent)
{
    retireRows(rows);
    while (!node->children.isEmpty())
        deleteNode(node->children.constLast());
    node->overflow = {};
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (m_nodeCount >= maximumNodes) {
            // If the limit is met at index 5 of 8 elements, elements 5, 6 and 7 are kept as
            // loaded, behind the five rows.
            for (qsizetype kept = i; kept < array.size(); ++kept)
                node->overflow.append(array.at(kept));
            insertRow(rows, overflowMark(parent));
            return;
        }
        QWidget *row = buildArrayItem(itemSchema, node, int(i), parent);
        applyValue(node->children.constLast(), array.at(i));
        insertRow(rows, row);
    }
}

void JsonSchemaForm::applyDefaults(Node *node)
{
    if (node->schema.contains("default"_L1))
        node->setter(node->schema.value("default"_L1));
    // Taken after the node's own default, which may have replaced the children of an array or a
    // map. Children follow their parent, so a member's own default stands over the one its parent
    // gave.
    const QList<Node *> children = node->children;
    for (Node *child : children)
        applyDefaults(child);
}

void JsonSchemaForm::captureUnknowns(const QJsonObject &value)
{
    captureUnknowns(m_root.get(), value);
}

// Walks the value alongside the nodes that exist now. Array elements beyond the present rows are
// passed over here; the setters that later build the rows record the extras of objects inside
// them.
void JsonSchemaForm::captureUnknowns(const Node *node, const QJsonValue &value)
{
    if (isObjectSchema(node->schema)) {
        const QJsonObject object = value.toObject();
        recordExtras(node, object);
        for (const Node *child : node->children)
            captureUnknowns(child, object.value(child->key));
    } else if (node->schema.value("type"_L1).toString() == "array"_L1) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size() && i < node->children.size(); ++i)
            captureUnknowns(node->children.at(i), array.at(i));
    }
}

void JsonSchemaForm::recordExtras(const Node *node, const QJsonObject &object)
{
    QJsonObject extras;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // With children "a" and "b", the object {"a": 1, "b": 2, "c": 3} leaves {"c": 3} as
        // extras.
        const bool shown = std::any_of(node->children.cbegin(), node->children.cend(),
                                       [&](const Node *child) { return child->key == it.key(); });
        if (!shown)
            extras.insert(it.key(), it.value());
    }
    // Without extras an earlier record at this path stays, which is why setValue clears the
    // records beforehand.
    if (!extras.isEmpty())
        m_unknowns.insert(node->path, extras);
}

QJsonObject JsonSchemaForm::readMembers(const Node *node) const
{
    QJsonObject object;
    // Inserting an undefined value removes the key in QJsonObject, so a held member that was never
    // loaded does not appear in the result.
    for (const Node *child : node->children)
        object.insert(child->key, child->getter());
    return mergeUnknowns(node, object);
}

// The record is laid over the editors' values, so it wins where both have a key; the map's add
// button refuses such keys.
QJsonObject JsonSchemaForm::mergeUnknowns(const Node *node, QJsonObject object) const
{
    const QJsonObject record = m_unknowns.value(node->path);
    for (auto it = record.begin(); it != record.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

void JsonSchemaForm::emitValueChanged()
{
    // Reads the whole form again, records included, so callers finish their changes to nodes and
    // records before they call this.
    Q_EMIT valueChanged(value());
}
