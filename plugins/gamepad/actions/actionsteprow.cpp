/*
 * Wraps one step block in a row with three buttons, and turns their clicks and the block's edits
 * into signals without moving or deleting anything itself. A step goes in through loadStep() and
 * comes out through step(), both of which rely on the block. When the block refuses a step, the
 * row holds the JSON itself and hands it back as long as the block has no step of its own.
 */
#include <gamepad/actions/actionsteprow.h>

#include <gamepad/actions/actiondesignerstyle.h>
#include <gamepad/actions/actiontaskblockwidget.h>

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString transparentBackground = QStringLiteral("background: transparent;");

} // namespace

ActionStepRow::ActionStepRow(const QJsonArray &catalogue, QWidget *parent)
    : QWidget(parent)
    , m_block(new ActionTaskBlockWidget(this))
{
    setObjectName(QStringLiteral("stepRow"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(transparentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // With an empty catalogue the combo gets no items, not even the prompt, and the block refuses
    // any step it is given.
    if (!catalogue.isEmpty())
        m_block->setRefDefinitions(catalogue);
    layout->addWidget(m_block, 1);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("stepButtonsCol"));
    buttons->setStyleSheet(transparentBackground);
    auto *column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addStretch();
    const QString mini = QStringLiteral("taskMiniBtn");
    QToolButton *up = miniButton(mini, tr("Monter"), QStringLiteral(":/icon/arrow-up.svg"), QStringLiteral("^"));
    QToolButton *down = miniButton(mini, tr("Descendre"), QStringLiteral(":/icon/arrow-down.svg"), QStringLiteral("v"));
    QToolButton *remove = miniButton(QStringLiteral("taskMiniDangerBtn"), tr("Supprimer"),
                                     QStringLiteral(":/icon/close-red.svg"), QStringLiteral("x"));
    for (QToolButton *button : {up, down, remove})
        column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
    layout->addWidget(buttons);

    // Connected after the catalogue is set, so the changes the block reports while its combo fills
    // do not leave the row.
    connect(m_block, &ActionTaskBlockWidget::changed, this, &ActionStepRow::changed);
    connect(up, &QToolButton::clicked, this, &ActionStepRow::moveUpRequested);
    connect(down, &QToolButton::clicked, this, &ActionStepRow::moveDownRequested);
    connect(remove, &QToolButton::clicked, this, &ActionStepRow::removeRequested);
}

ActionTaskBlockWidget *ActionStepRow::block() const
{
    return m_block;
}

void ActionStepRow::loadStep(const QJsonObject &step)
{
    // An accepted step empties m_unshownStep, so that an older refused one cannot come back later
    // through step().
    m_unshownStep = m_block->fromJson(step) ? QJsonObject() : step;
}

QJsonObject ActionStepRow::step() const
{
    const QJsonObject shown = m_block->toJson();
    // The block gives an empty object while no reference is chosen; only then does the kept step
    // count.
    return shown.isEmpty() ? m_unshownStep : shown;
}

QToolButton *ActionStepRow::miniButton(const QString &objectName, const QString &toolTip, const QString &iconPath,
                                       const QString &glyph)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAttribute(Qt::WA_StyledBackground);
    button->setAutoFillBackground(false);
    button->setStyleSheet(objectName == QLatin1String("taskMiniDangerBtn")
                              ? ActionDesignerStyle::miniDangerButtonRules()
                              : ActionDesignerStyle::miniButtonRules());
    button->setFixedSize(40, 32);
    // Asked only when present: a missing picture shows the glyph, without
    // the image reader's complaint.
    const QIcon icon = QFile::exists(iconPath) ? QIcon(iconPath) : QIcon();
    // An icon made from an existing file is not null even when no reader can draw it, so a pixmap
    // is asked for as well; failing either test, the button shows its glyph.
    if (icon.isNull() || icon.pixmap(18, 18).isNull()) {
        button->setText(glyph);
    } else {
        button->setIcon(icon);
        button->setIconSize(QSize(18, 18));
    }
    return button;
}
