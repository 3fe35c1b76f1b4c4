/*
 * Edits one call through a draggable strip that holds the reference combo and a popup that holds
 * the argument editors. Combo items carry indexes into m_catalogue, and m_argumentFields mirrors
 * the rows of the popup's form, so the three have to change together. The popup is built on first
 * need, and until then there are no argument fields. A new reference rebuilds the fields and may
 * put the bound input into one of them; durty() reports changes to the call and moved() reports
 * dragging.
 */
#include <gamepad/actions/actiontoolbox.h>

#include <gamepad/actions/actioneditorstyle.h>

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Gamepad {

namespace {

// Data of the blank first item; being negative, it makes currentRef() return null.
constexpr int noActionData = -1;
constexpr int axisKind = 0;
constexpr int buttonKind = 1;

// A reference the catalogue does not know stays visible, in orange, so that
// a saved call is never lost by loading it against another catalogue.
const QColor unknownRefColor(255, 165, 0);

// Builds the combo text, with string defaults in quotes: "say" with a string "text" defaulting to
// hi and an int "n" reads "say(string text = "hi", int n)". Without parameters the bare name is
// shown.
QString refLabel(const ActionRefInfo &ref)
{
    if (ref.params.isEmpty())
        return ref.name;
    QStringList parts;
    for (const ActionParamInfo &param : ref.params) {
        QString shown = param.defaultText;
        if (param.type == QLatin1String("string") && !shown.isEmpty())
            shown = QLatin1Char('"') + shown + QLatin1Char('"');
        parts.append(shown.isEmpty() ? QStringLiteral("%1 %2").arg(param.type, param.name)
                                     : QStringLiteral("%1 %2 = %3").arg(param.type, param.name, shown));
    }
    return QStringLiteral("%1(%2)").arg(ref.name, parts.join(QStringLiteral(", ")));
}

// Tells whether a parameter can take the bound input's value; a kind other than the two above fits
// no type.
bool typeFitsInput(const QString &type, int kind)
{
    if (kind == axisKind)
        return type == QLatin1String("double") || type == QLatin1String("int");
    if (kind == buttonKind)
        return type == QLatin1String("bool");
    return false;
}

} // namespace

ActionToolBox::ActionToolBox(QWidget *parent)
    : QFrame(parent)
    , m_titleLabel(new QLabel(tr("Action"), this))
    , m_actionCombo(new QComboBox(this))
{
    setStyleSheet(actionEditorStyleSheet());
    setCursor(Qt::OpenHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    m_actionCombo->setMinimumWidth(200);
    m_actionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    layout->addWidget(m_titleLabel, 0);
    layout->addWidget(m_actionCombo, 1);

    setFixedHeight(36);
    resize(sizeHint());

    connect(m_actionCombo, &QComboBox::currentIndexChanged, this, &ActionToolBox::onActionChanged);
}

// Governs dragging and the double-click only; the combo and openSettings() work either way.
void ActionToolBox::setEditable(bool editable)
{
    m_editable = editable;
    setCursor(editable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void ActionToolBox::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

bool ActionToolBox::setRefDefinitions(const QJsonArray &refs)
{
    const QVariant currentData = m_actionCombo->currentData();
    // Separates a blank item that is current from a combo not yet filled, whose data is invalid;
    // only the latter may fall back to a "none" entry below.
    const bool noActionCurrent = currentData.isValid() && currentData.toInt() < 0;
    const ActionRefInfo *previous = currentRef();
    // Copied, because the entry that previous points to is gone once the catalogue is cleared.
    const QString previousName = previous ? previous->name : QString();

    m_catalogue.clear();
    ensurePopup();

    // Silenced so that onActionChanged() does not run on a half-filled combo; the fields are
    // therefore rebuilt by hand at the end.
    m_actionCombo->blockSignals(true);
    m_actionCombo->clear();
    m_actionCombo->addItem(QString(), noActionData);
    m_catalogue = ActionCallRules::readCatalogue(refs, true);
    for (int i = 0; i < m_catalogue.size(); ++i)
        addComboItem(i);

    // The former reference is chosen again by name, and is appended as unknown if the new
    // catalogue lacks it. On the first fill an entry called "none", in any letter case, is taken
    // if there is one. In the remaining cases the blank item stays current.
    int chosen = noActionData;
    if (!previousName.isEmpty()) {
        chosen = indexOfName(previousName);
        if (chosen < 0 && !noActionCurrent)
            chosen = appendUnknownRef(previousName);
    } else if (!noActionCurrent) {
        for (int i = 0; i < m_catalogue.size() && chosen < 0; ++i) {
            if (m_catalogue.at(i).name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
                chosen = i;
        }
    }
    m_actionCombo->setCurrentIndex(qMax(0, m_actionCombo->findData(chosen)));
    m_actionCombo->blockSignals(false);

    if (currentRef()) {
        rebuildArgumentFields();
        fillInputArgument();
    } else {
        clearArgumentFields();
    }
    return !m_catalogue.isEmpty();
}

// Arguments already filled in are kept, since only an empty field can receive the input.
void ActionToolBox::setInputKind(int kind)
{
    m_inputKind = kind;
    fillInputArgument();
    Q_EMIT durty();
}

// Looks up "ref" first and then "action", and appends the name as unknown when neither is found. A
// call without a name selects the blank item, as does "none" when the catalogue has no such entry.
bool ActionToolBox::fromJson(const QJsonObject &call)
{
    const QString action = call.value(QStringLiteral("action")).toString();
    QString name = call.value(QStringLiteral("ref")).toString();
    if (name.isEmpty())
        name = action;
    if (name.isEmpty()) {
        selectNoAction();
        return true;
    }

    int index = indexOfName(name);
    if (index < 0 && !action.isEmpty() && action != name)
        index = indexOfName(action);
    if (index < 0) {
        if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
            selectNoAction();
            return true;
        }
        index = appendUnknownRef(name);
    }

    ensurePopup();
    const int item = m_actionCombo->findData(index);
    if (item < 0)
        return false;
    m_actionCombo->setCurrentIndex(item);

    // Selecting a different item has already run onActionChanged(), which may have filled in the
    // input, and selecting the same item runs nothing. Rebuilding gives empty editors in both
    // cases, so an argument absent from the saved call stays empty.
    rebuildArgumentFields();
    const QJsonObject args = call.value(QStringLiteral("args")).toObject();
    if (args.isEmpty()) {
        fillInputArgument();
    } else {
        ActionEditorForms::showArguments(m_argumentFields, args);
    }
    Q_EMIT durty();
    return true;
}

// The name is written under both keys that fromJson() reads.
QJsonObject ActionToolBox::toJson() const
{
    const ActionRefInfo *ref = currentRef();
    if (!ref)
        return {};
    return QJsonObject {{QStringLiteral("ref"), ref->name},
                        {QStringLiteral("action"), ref->name},
                        {QStringLiteral("args"), ActionEditorForms::argumentsJson(m_argumentFields)}};
}

void ActionToolBox::openSettings()
{
    ensurePopup();
    // The popup is a window of its own, so the combo's lower left corner is converted to screen
    // coordinates.
    m_settingsPopup->move(m_actionCombo->mapToGlobal(QPoint(0, m_actionCombo->height())));
    m_settingsPopup->resize(m_settingsPopup->sizeHint());
    m_settingsPopup->show();
    m_settingsPopup->raise();
    m_settingsPopup->activateWindow();
}

void ActionToolBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_editable) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Kept in screen coordinates, because positions relative to the strip would shift as the strip
    // moves under the pointer.
    m_pressGlobalPos = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ActionToolBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    event->accept();
}

void ActionToolBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_editable) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    // The press that began the double-click may have started a drag; ending it here keeps the
    // strip still while the popup is open.
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    openSettings();
    event->accept();
}

void ActionToolBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // Measured from the press and not from the last move, so rounding cannot add up: pressed at
    // (500, 300) with the strip at (100, 50), a pointer at (520, 310) puts the strip at (120, 60).
    setGeometry(m_pressGeometry.translated(event->globalPosition().toPoint() - m_pressGlobalPos));
    Q_EMIT moved();
}

void ActionToolBox::onActionChanged()
{
    rebuildArgumentFields();
    fillInputArgument();
    Q_EMIT durty();
}

void ActionToolBox::ensurePopup()
{
    if (m_settingsPopup)
        return;
    m_settingsPopup = new QFrame(this, Qt::Popup);
    m_settingsPopup->setAttribute(Qt::WA_StyledBackground);
    m_settingsPopup->setAutoFillBackground(false);
    m_settingsPopup->setStyleSheet(actionEditorStyleSheet());

    auto *layout = new QVBoxLayout(m_settingsPopup);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    m_scrollArea = new QScrollArea(m_settingsPopup);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_formContainer = new QWidget;
    m_formLayout = new QFormLayout(m_formContainer);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    m_formLayout->setSpacing(6);
    // Hands the parentless container to the scroll area, after its layout has been installed.
    m_scrollArea->setWidget(m_formContainer);
    layout->addWidget(m_scrollArea, 1);
}

// The pointer leads into m_catalogue and must not be kept across a change of that list,
// appendUnknownRef() included.
const ActionRefInfo *ActionToolBox::currentRef() const
{
    const int index = ActionEditorForms::currentCatalogueIndex(m_actionCombo);
    if (index < 0 || index >= m_catalogue.size())
        return nullptr;
    return &m_catalogue.at(index);
}

int ActionToolBox::indexOfName(const QString &name) const
{
    for (int i = 0; i < m_catalogue.size(); ++i) {
        if (m_catalogue.at(i).name == name)
            return i;
    }
    return -1;
}

void ActionToolBox::addComboItem(int catalogueIndex)
{
    m_actionCombo->addItem(refLabel(m_catalogue.at(catalogueIndex)), catalogueIndex);
}

// Adds an entry without parameters and returns its index without selecting it: after three known
// entries it gets index 3 and, behind the blank item, combo position 4.
int ActionToolBox::appendUnknownRef(const QString &name)
{
    m_catalogue.append(ActionRefInfo {name, {}});
    const int index = int(m_catalogue.size()) - 1;
    // The earlier state is put back instead of plain false, because setRefDefinitions() calls this
    // with the combo already silenced.
    const bool blocked = m_actionCombo->blockSignals(true);
    addComboItem(index);
    m_actionCombo->setItemData(m_actionCombo->count() - 1, QBrush(unknownRefColor), Qt::ForegroundRole);
    m_actionCombo->blockSignals(blocked);
    return index;
}

void ActionToolBox::selectNoAction()
{
    m_actionCombo->setCurrentIndex(m_actionCombo->findData(noActionData));
    // Needed when the blank item was already current, as no signal then clears the fields.
    clearArgumentFields();
    Q_EMIT durty();
}

void ActionToolBox::rebuildArgumentFields()
{
    if (!m_settingsPopup)
        return;
    clearArgumentFields();
    const ActionRefInfo *ref = currentRef();
    if (!ref)
        return;
    for (const ActionParamInfo &param : ref->params) {
        auto *editor = new QLineEdit(m_formContainer);
        editor->setPlaceholderText(param.defaultText.isEmpty() ? tr("<par défaut>") : param.defaultText);
        m_formLayout->addRow(QStringLiteral("%1:").arg(param.name), editor);
        connect(editor, &QLineEdit::textChanged, this, &ActionToolBox::durty);
        m_argumentFields.append(ArgumentField {param.name, param.type, param.defaultText, editor, nullptr});
    }
}

void ActionToolBox::clearArgumentFields()
{
    // Emptied before the rows, since removeRow() deletes the editors the list points to.
    m_argumentFields.clear();
    while (m_formLayout && m_formLayout->rowCount() > 0)
        m_formLayout->removeRow(0);
}

// Puts "arg_0" in the first empty field whose type fits the input, then stops. For an axis and the
// parameters string "label", double "x" and double "y", all empty, "x" receives it and "y" stays
// empty.
void ActionToolBox::fillInputArgument()
{
    const ActionRefInfo *ref = currentRef();
    if (!ref || ref->params.isEmpty())
        return;
    for (const ArgumentField &field : std::as_const(m_argumentFields)) {
        if (field.editor->text().trimmed().isEmpty() && typeFitsInput(field.type, m_inputKind)) {
            field.editor->setText(QStringLiteral("arg_0"));
            return;
        }
    }
}

} // namespace Gamepad
