/*
 * Lets an operator edit a list of texts, each with an optional datum behind it. Loading, adding
 * and removing lines all change the Qt list's model, whose signals lead to checkChange; that
 * compares the present texts with m_lastAnnounced and emits dataChanged only when they differ.
 * While setValue refills the list, m_suppress holds the check back, and one closing call reports
 * the whole load. Row counts go out separately and are not held back.
 */
#include "listwidgetwidget.h"

#include "editorprompts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// The texts a value brings: an object's labels, an array's elements, or the
// value itself; a JSON value that is not a string has no text.
QStringList textsOf(const QJsonValue &value)
{
    QStringList texts;
    if (value.isObject()) {
        for (const QJsonValue &label : value.toObject().value(QStringLiteral("label")).toArray())
            texts.append(label.toString());
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            texts.append(element.toString());
    } else {
        texts.append(value.toString());
    }
    return texts;
}

QToolButton *cornerButton(const QString &text, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ListWidgetWidget::ListWidgetWidget(QWidget *parent)
    : QListWidget(parent)
    , m_addButton(cornerButton(QStringLiteral("+"), tr("Ajouter une ligne"), this))
    , m_removeButton(cornerButton(QStringLiteral("\u2013"), tr("Supprimer la sélection"), this))
    , m_lastAnnounced(lineTexts())
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setMinimumWidth(160);
    connect(m_addButton, &QToolButton::clicked, this, &ListWidgetWidget::onAddRequested);
    connect(m_removeButton, &QToolButton::clicked, this, &ListWidgetWidget::removeSelectedLines);
    QAbstractItemModel *lines = model();
    connect(lines, &QAbstractItemModel::dataChanged, this, &ListWidgetWidget::checkChange);
    for (auto rowSignal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(lines, rowSignal, this, &ListWidgetWidget::checkChange);
        connect(lines, rowSignal, this, &ListWidgetWidget::announceRowCount);
    }
    // clear() resets the model instead of removing rows one by one, so a reset needs connections
    // of its own.
    connect(lines, &QAbstractItemModel::modelReset, this, &ListWidgetWidget::checkChange);
    connect(lines, &QAbstractItemModel::modelReset, this, &ListWidgetWidget::announceRowCount);
}

// The list's model outlives this part of the widget and resets itself on
// its way out: the change check must not run on what is left.
ListWidgetWidget::~ListWidgetWidget()
{
    model()->disconnect(this);
}

QVariant ListWidgetWidget::value() const
{
    QVariantList values;
    for (int row = 0; row < count(); ++row) {
        const QListWidgetItem *line = item(row);
        const QVariant datum = line->data(Qt::UserRole);
        values.append(datum.isValid() ? datum : QVariant(line->text()));
    }
    return values;
}

void ListWidgetWidget::setValue(const QJsonValue &value)
{
    // Only texts are compared. A listener that sends back the texts just announced ends here, and
    // the lines, their data and the selection stay as they are.
    if (textsOf(value) == m_lastAnnounced)
        return;
    // Without this, loading ["a", "b"] over ["c"] would announce an empty list, then ["a"], then
    // ["a", "b"], instead of the last alone.
    m_suppress = true;
    clear();
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QJsonArray labels = object.value(QStringLiteral("label")).toArray();
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        // Labels and data are paired by position and the surplus of the longer array is dropped:
        // three labels with two data make two lines.
        for (qsizetype i = 0; i < std::min(labels.size(), data.size()); ++i)
            addLine(labels.at(i).toString(), data.at(i).toVariant());
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            addLine(element.toString());
    } else {
        addLine(value.toString());
    }
    m_suppress = false;
    checkChange();
}

QVariant ListWidgetWidget::stringListVariant() const
{
    // Gives the texts even for lines that have a datum, unlike value().
    return lineTexts();
}

void ListWidgetWidget::onAddRequested()
{
    // The reply comes later, when the list may already be destroyed; the guarded pointer is then
    // null and the reply is dropped.
    QPointer<ListWidgetWidget> list(this);
    const auto request = EditorPrompts::textInput(this, tr("Nouvelle entrée"), tr("Libellé :"), QString());
    EditorPrompts::open(request, [list](const EditorPrompts::Reply &reply) {
        const QString text = reply.text.trimmed();
        if (list && reply.accepted && !text.isEmpty())
            list->addLine(text);
    });
}

void ListWidgetWidget::addLine(const QString &label, const QVariant &data)
{
    auto *line = new QListWidgetItem(label);
    // Set before the item joins the list, so the model signals one insertion and no separate data
    // change.
    line->setData(Qt::UserRole, data);
    addItem(line);
}

void ListWidgetWidget::addLine(const QString &label)
{
    // The invalid datum makes value() fall back to the line's text.
    addLine(label, QVariant());
}

void ListWidgetWidget::removeSelectedLines()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // takeItem detaches a line and passes its ownership to the caller, hence the delete.
    for (QListWidgetItem *line : selected)
        delete takeItem(row(line));
}

void ListWidgetWidget::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    const QSize button = m_addButton->sizeHint();
    // Both buttons are placed by the size of the add button. In a 200 by 100 list with 20 by 20
    // buttons, remove goes to (176, 76) and add to (152, 76), 4 pixels apart.
    m_removeButton->move(width() - 4 - button.width(), height() - 4 - button.height());
    m_addButton->move(width() - 2 * button.width() - 8, height() - 4 - button.height());
}

QStringList ListWidgetWidget::lineTexts() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row)
        texts.append(item(row)->text());
    return texts;
}

void ListWidgetWidget::checkChange()
{
    if (m_suppress)
        return;
    const QStringList texts = lineTexts();
    if (texts == m_lastAnnounced)
        return;
    // Recorded before the signal, so that a slot calling setValue with these same texts finds them
    // already announced and causes no second round.
    m_lastAnnounced = texts;
    Q_EMIT dataChanged(texts);
}

void ListWidgetWidget::announceRowCount()
{
    Q_EMIT rowCountChanged(count());
}
