/*
 * Edits one step as a combo of references, a form of argument editors and a condition line, and
 * converts the whole to and from JSON. The combo items carry indexes into m_catalogue, and
 * m_argumentFields mirrors the rows of the form; a change of reference rebuilds both the rows and
 * that list. setRefDefinitions() has to run before fromJson(), which can only select what the
 * catalogue holds. Edits by hand and loads alike end in changed().
 */
#include <gamepad/actions/actiontaskblockwidget.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Negative, so that currentRef() rejects the prompt item, while catalogue entries carry 0 and up.
constexpr int promptData = -1;
constexpr int maximumParamAreaHeight = 180;

QString blockStyleSheet()
{
    return QStringLiteral(
        "#ActionTaskBlockWidget { color: #E8F0F5;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(20, 33, 45, 235),"
        " stop:1 rgba(16, 26, 36, 240));"
        " border: 1px solid #2A4456; border-left: 6px solid #5BBFD1; border-radius: 12px; }"
        "#ActionTaskBlockWidget:hover { border-color: #3B5A72; }"
        "#ActionTaskBlockWidget QLabel#blockLabel { background: rgba(18, 39, 54, 220); color: #E8F0F5;"
        " border: 1px solid #2A4456; border-radius: 8px; padding: 2px 8px; font-weight: 600; }"
        "#ActionTaskBlockWidget QLabel#paramTag { background: rgba(23, 45, 63, 235); color: #DCE7EE;"
        " border: 1px solid #35617A; border-radius: 8px; padding: 2px 8px; font-weight: 600; }"
        "#ActionTaskBlockWidget QComboBox, #ActionTaskBlockWidget QLineEdit { background: rgba(12, 22, 31, 230);"
        " color: #E8F0F5; border: 1px solid #2A4456; border-radius: 8px; padding: 5px 8px; min-height: 28px; }"
        "#ActionTaskBlockWidget QComboBox:hover, #ActionTaskBlockWidget QLineEdit:hover { border-color: #3B5A72; }"
        "#ActionTaskBlockWidget QComboBox:focus, #ActionTaskBlockWidget QLineEdit:focus { border-color: #5BBFD1; }"
        "#ActionTaskBlockWidget QComboBox::drop-down { width: 22px; border: none; }"
        "#ActionTaskBlockWidget QComboBox QAbstractItemView { background: #1A2A36; color: #E8F0F5;"
        " border: 1px solid #2A4456; selection-background-color: #2F4F63; }"
        "#ActionTaskBlockWidget QScrollArea { background: transparent; border: none; }");
}

// Builds the combo text from the signature: a reference "move" with a double "x" defaulting to 0
// and an int "y" reads "move(double x=0, int y)". The arguments go to one arg() call, which
// replaces the markers in a single pass, so a "%1" inside a default stays as it is.
QString refLabel(const ActionRefInfo &ref)
{
    QStringList parts;
    for (const ActionParamInfo &param : ref.params) {
        parts.append(param.defaultText.isEmpty()
                         ? QStringLiteral("%1 %2").arg(param.type, param.name)
                         : QStringLiteral("%1 %2=%3").arg(param.type, param.name, param.defaultText));
    }
    return QStringLiteral("%1(%2)").arg(ref.name, parts.join(QStringLiteral(", ")));
}

QLabel *blockLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("blockLabel"));
    return label;
}

} // namespace

// Members are initialised in the order the class declares them, so m_paramContainer has to stay
// declared before m_paramForm, which is installed on it.
ActionTaskBlockWidget::ActionTaskBlockWidget(QWidget *parent)
    : QFrame(parent)
    , m_actionCombo(new QComboBox(this))
    , m_conditionEdit(new QLineEdit(this))
    , m_paramScrollArea(new QScrollArea(this))
    , m_paramContainer(new QWidget)
    , m_paramForm(new QFormLayout(m_paramContainer))
{
    setObjectName(QStringLiteral("ActionTaskBlockWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(blockStyleSheet());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    m_actionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_actionCombo->setMinimumContentsLength(28);
    header->addWidget(blockLabel(tr("Action"), this), 0);
    header->addWidget(m_actionCombo, 1);
    layout->addLayout(header);

    m_paramScrollArea->setWidgetResizable(true);
    m_paramScrollArea->setFrameShape(QFrame::NoFrame);
    m_paramScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_paramScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_paramScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_paramScrollArea->setMaximumHeight(maximumParamAreaHeight);
    m_paramForm->setContentsMargins(0, 0, 0, 0);
    m_paramForm->setSpacing(6);
    m_paramForm->setHorizontalSpacing(10);
    m_paramForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The container was created without a parent; the scroll area takes ownership here. Its layout
    // has to be installed before this call for the content to show.
    m_paramScrollArea->setWidget(m_paramContainer);
    // The scroll area paints its view and widget with the window colour, a
    // light band across the dark block in the light theme.
    m_paramScrollArea->viewport()->setAutoFillBackground(false);
    m_paramContainer->setAutoFillBackground(false);
    layout->addWidget(m_paramScrollArea);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(6);
    m_conditionEdit->setPlaceholderText(tr("condition"));
    footer->addWidget(blockLabel(tr("when"), this), 0);
    footer->addWidget(m_conditionEdit, 1);
    layout->addLayout(footer);

    connect(m_actionCombo, &QComboBox::currentIndexChanged, this, &ActionTaskBlockWidget::onActionChanged);
    connect(m_conditionEdit, &QLineEdit::textChanged, this, &ActionTaskBlockWidget::changed);
}

// Carries the current step over to the new catalogue by saving it as JSON, refilling the combo and
// loading it again. If the new catalogue lacks its reference, or none was chosen, the block
// returns to the prompt and the condition is wiped too.
void ActionTaskBlockWidget::setRefDefinitions(const QJsonArray &refs)
{
    // Taken first, because toJson() reads the catalogue, the combo and the editors that are about
    // to be replaced.
    const QJsonObject previous = toJson();

    // Emptied before the combo, whose signals are not blocked: clearing it and adding the first
    // item can run onActionChanged(), which then finds no reference and just removes the old
    // fields.
    m_catalogue.clear();
    m_actionCombo->clear();
    m_actionCombo->addItem(tr("Choisir une action"), promptData);
    m_catalogue = ActionCallRules::readCatalogue(refs, false);
    for (int i = 0; i < m_catalogue.size(); ++i)
        m_actionCombo->addItem(refLabel(m_catalogue.at(i)), i);

    if (previous.isEmpty() || !fromJson(previous)) {
        m_actionCombo->setCurrentIndex(0);
        clearParameterFields();
        m_conditionEdit->clear();
    }
}

bool ActionTaskBlockWidget::fromJson(const QJsonObject &step)
{
    const QString name = step.value(QStringLiteral("ref")).toString();
    if (name.isEmpty())
        return false;
    int index = -1;
    // The first entry wins when a name occurs twice. The search ends before any widget is touched,
    // which is what leaves the block unchanged on failure.
    for (int i = 0; i < m_catalogue.size() && index < 0; ++i) {
        if (m_catalogue.at(i).name == name)
            index = i;
    }
    if (index < 0)
        return false;
    const int item = m_actionCombo->findData(index);
    if (item < 0)
        return false;
    m_actionCombo->setCurrentIndex(item);
    // Selecting the item that is already current sends no signal, so the fields are rebuilt here
    // in any case; otherwise texts of the former step would remain where the new one has no
    // argument.
    rebuildParameterFields();

    ActionEditorForms::showArguments(m_argumentFields, step.value(QStringLiteral("args")).toObject());

    // "when" takes precedence and "condition" is read only if it yields nothing; toJson() writes
    // "when" alone.
    QString condition = ActionCallRules::unescapeExpression(step.value(QStringLiteral("when")).toString());
    if (condition.isEmpty())
        condition = ActionCallRules::unescapeExpression(step.value(QStringLiteral("condition")).toString());
    if (!condition.isEmpty())
        m_conditionEdit->setText(condition);

    // The index change and the text changes above may already have sent this signal; this one
    // comes when the whole step is in place.
    Q_EMIT changed();
    return true;
}

// Empty without a chosen reference, even if a condition is typed; setRefDefinitions() and
// ActionStepRow::step() take that to mean there is no step.
QJsonObject ActionTaskBlockWidget::toJson() const
{
    const ActionRefInfo *ref = currentRef();
    if (!ref)
        return {};
    QJsonObject step {{QStringLiteral("ref"), ref->name},
                      {QStringLiteral("args"), ActionEditorForms::argumentsJson(m_argumentFields)}};
    const QString condition = m_conditionEdit->text().trimmed();
    if (!condition.isEmpty())
        step.insert(QStringLiteral("when"), ActionCallRules::unescapeExpression(condition));
    return step;
}

void ActionTaskBlockWidget::onActionChanged()
{
    rebuildParameterFields();
    Q_EMIT changed();
}

// The pointer leads into m_catalogue and holds only until that list is changed.
const ActionRefInfo *ActionTaskBlockWidget::currentRef() const
{
    const int index = ActionEditorForms::currentCatalogueIndex(m_actionCombo);
    if (index < 0 || index >= m_catalogue.size())
        return nullptr;
    return &m_catalogue.at(index);
}

void ActionTaskBlockWidget::rebuildParameterFields()
{
    // Also hides and collapses the area, which is how a reference without parameters is left.
    clearParameterFields();
    const ActionRefInfo *ref = currentRef();
    if (!ref || ref->params.isEmpty())
        return;
    for (const ActionParamInfo &param : ref->params) {
        auto *tag = new QLabel(param.name, m_paramContainer);
        tag->setObjectName(QStringLiteral("paramTag"));
        auto *editor = new QLineEdit(m_paramContainer);
        editor->setPlaceholderText(param.defaultText.isEmpty() ? tr("<defaut>") : param.defaultText);
        connect(editor, &QLineEdit::textChanged, this, &ActionTaskBlockWidget::changed);
        m_paramForm->addRow(tag, editor);
        m_argumentFields.append(ArgumentField {param.name, param.type, param.defaultText, editor, tag});
    }
    m_paramScrollArea->show();
    m_paramContainer->resize(m_paramContainer->sizeHint());
    // Equal minimum and maximum pin the area to its content: a form 100 high gives 106, while one
    // 250 high is cut to 180 and scrolls.
    const int height = qMin(m_paramContainer->sizeHint().height() + 6, maximumParamAreaHeight);
    m_paramScrollArea->setMinimumHeight(height);
    m_paramScrollArea->setMaximumHeight(height);
}

void ActionTaskBlockWidget::clearParameterFields()
{
    // The list goes first because removeRow() deletes the label and editor of the row, and the
    // list holds bare pointers to them.
    m_argumentFields.clear();
    while (m_paramForm->rowCount() > 0)
        m_paramForm->removeRow(0);
    m_paramScrollArea->hide();
    m_paramScrollArea->setMinimumHeight(0);
    m_paramScrollArea->setMaximumHeight(0);
}
