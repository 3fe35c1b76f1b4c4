/*
 * Builds the page that shows how far a device update has got, and repaints it as the update moves
 * on. The constructor lays out the header, step list and progress card once; afterwards showStep,
 * showTransfer, setStatus and showError only change those widgets. The range of the progress bar
 * selects its look: 0 to 100 for a percentage, 0 to 0 for busy, 0 to 1 for stopped. Highlight and
 * error colours are dynamic properties read by the style sheet, so each change of them is followed
 * by a repolish.
 */
#include "updatesteppage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qint64 mebibyte = 1048576;

// One row of showStep's table. The texts are untranslated keys that go through tr() when shown,
// and item counts from 1, as highlight() expects.
struct StepLook
{
    const char *stage;
    const char *badge;
    int item;
};

QLabel *namedLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text shows an address, a version or a status literally; by default a QLabel renders
    // markup that it detects.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

UpdateStepPage::UpdateStepPage(const QString &boardAddress, const QString &version, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("updateHeader"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(14, 12, 14, 12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(namedLabel(tr("Update Ferrolt"), "headerTitle", header));
    texts->addWidget(namedLabel(tr("Boitier: %1").arg(boardAddress), "headerSub", header));
    texts->addWidget(namedLabel(tr("Version cible: %1").arg(version), "headerMeta", header));
    headerLayout->addLayout(texts, 1);
    auto *badgeColumn = new QVBoxLayout;
    m_badge = namedLabel(tr("PRET"), "headerBadge", header);
    m_badge->setAlignment(Qt::AlignCenter);
    badgeColumn->addStretch();
    badgeColumn->addWidget(m_badge, 0, Qt::AlignRight);
    badgeColumn->addStretch();
    headerLayout->addLayout(badgeColumn);
    layout->addWidget(header);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(12);
    auto *steps = new QFrame(this);
    steps->setObjectName(QStringLiteral("updateSteps"));
    auto *stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setContentsMargins(12, 12, 12, 12);
    stepsLayout->setSpacing(6);
    // The macro only marks these texts for extraction; tr() in the loop looks them up. The context
    // named here must match the one the header declares for the class, or no translation is found.
    const char *const itemTexts[] = {QT_TRANSLATE_NOOP("AutoUpdateDialog", "1  Connexion"),
                                     QT_TRANSLATE_NOOP("AutoUpdateDialog", "2  Telechargement"),
                                     QT_TRANSLATE_NOOP("AutoUpdateDialog", "3  Televersement"),
                                     QT_TRANSLATE_NOOP("AutoUpdateDialog", "4  Verification"),
                                     QT_TRANSLATE_NOOP("AutoUpdateDialog", "5  Installation")};
    for (const char *text : itemTexts) {
        QLabel *item = namedLabel(tr(text), "stepItem", steps);
        item->setProperty("selected", false);
        stepsLayout->addWidget(item);
        m_items.append(item);
    }
    stepsLayout->addStretch();
    middle->addWidget(steps);
    // The highlighted item is drawn bold: the column keeps room for each
    // item in that look.
    for (QLabel *item : std::as_const(m_items)) {
        highlightLook(item, true);
        // The size hint has to be read between the two calls, while the selected look is applied;
        // otherwise the column could change width as the highlight moves.
        item->setMinimumWidth(item->sizeHint().width());
        highlightLook(item, false);
    }

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("progressCard"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 14, 14, 14);
    cardLayout->setSpacing(10);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    m_stage = namedLabel(tr("CONNEXION"), "stagePill", card);
    m_successPin = namedLabel(tr("INSTALLATION SUCCES"), "successPin", card);
    m_successPin->hide();
    pills->addWidget(m_stage, 0, Qt::AlignLeft);
    pills->addStretch();
    pills->addWidget(m_successPin, 0, Qt::AlignRight);
    cardLayout->addLayout(pills);
    cardLayout->addSpacing(6);
    m_progress = new QProgressBar(card);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    cardLayout->addWidget(m_progress);
    cardLayout->addSpacing(6);
    // The status of the current step, and the reason when the flow failed:
    // the steps and the bar alone would not say why.
    m_status = namedLabel(QString(), "statusText", card);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cardLayout->addWidget(m_status);
    cardLayout->addStretch();
    middle->addWidget(card, 1);
    // Room that a hidden step item leaves goes to the steps, not the header.
    layout->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    m_close = new QPushButton(tr("Fermer"), this);
    m_close->setObjectName(QStringLiteral("ghost"));
    m_close->setEnabled(false);
    // An auto-default button in a dialog can be triggered by the Enter key, which this one must
    // not be.
    m_close->setAutoDefault(false);
    bottom->addWidget(m_close);
    layout->addLayout(bottom);
}

void UpdateStepPage::showStep(Step step)
{
    // Indexed by the numeric value of Step, so the rows must follow the enum's order from Connect
    // to Install. Done has no row and must return before the lookup.
    static const StepLook looks[] = {
        {QT_TRANSLATE_NOOP("AutoUpdateDialog", "CONNEXION"), QT_TRANSLATE_NOOP("AutoUpdateDialog", "CONNECT"), 1},
        {QT_TRANSLATE_NOOP("AutoUpdateDialog", "TELECHARGEMENT"), QT_TRANSLATE_NOOP("AutoUpdateDialog", "DOWNLOAD"), 2},
        {QT_TRANSLATE_NOOP("AutoUpdateDialog", "TELEVERSEMENT"), QT_TRANSLATE_NOOP("AutoUpdateDialog", "UPLOAD"), 3},
        {QT_TRANSLATE_NOOP("AutoUpdateDialog", "VERIFICATION"), QT_TRANSLATE_NOOP("AutoUpdateDialog", "VERIFY"), 4},
        {QT_TRANSLATE_NOOP("AutoUpdateDialog", "INSTALLATION"), QT_TRANSLATE_NOOP("AutoUpdateDialog", "INSTALL"), 5},
    };
    // A step shown after an error takes the error colour off again.
    setFailedLook(false);
    if (step == Step::Done) {
        m_badge->setText(tr("DONE"));
        highlight(5);
        m_stage->hide();
        m_items.last()->hide();
        m_successPin->show();
        m_progress->setRange(0, 100);
        m_progress->setValue(100);
        m_progress->setTextVisible(true);
        return;
    }
    const StepLook &look = looks[int(step)];
    m_stage->setText(tr(look.stage));
    m_stage->show();
    m_badge->setText(tr(look.badge));
    m_successPin->hide();
    highlight(look.item);
    // Download and Upload can be measured, so they start at 0 percent and wait for showTransfer;
    // the other steps get the moving bar.
    if (step == Step::Download || step == Step::Upload)
        setPercent(0);
    else
        setBusy();
}

void UpdateStepPage::showError(const QString &status)
{
    m_badge->setText(tr("ERROR"));
    setFailedLook(true);
    m_successPin->hide();
    setStatus(status);
    // A range of 0 to 0 would keep the busy animation going; 0 to 1 with the value 0 leaves the
    // bar still and empty.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_close->setEnabled(true);
}

void UpdateStepPage::showTransfer(qint64 done, qint64 total, const QString &statusPattern)
{
    if (total <= 0) {
        setBusy();
        return;
    }
    // Capping done at total keeps the bar from passing 100. With 3145728 of 12582912 bytes the bar
    // shows 25 and the pattern receives 3 and 12; both divisions round down.
    setPercent(int(std::min(done, total) * 100 / total));
    setStatus(statusPattern.arg(done / mebibyte).arg(total / mebibyte));
}

void UpdateStepPage::setStatus(const QString &status)
{
    m_status->setText(status);
}

QString UpdateStepPage::status() const
{
    return m_status->text();
}

void UpdateStepPage::highlight(int item)
{
    // The list counts from 0 and item from 1, so item 3 selects index 2. Setting every label also
    // clears the previous highlight.
    for (int i = 0; i < m_items.size(); ++i)
        highlightLook(m_items.at(i), i + 1 == item);
}

void UpdateStepPage::setFailedLook(bool failed)
{
    // An ended flow must not look like one that runs: the badge and the
    // status turn to the error colour.
    for (QLabel *label : {m_badge, m_status}) {
        label->setProperty("failed", failed);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void UpdateStepPage::highlightLook(QLabel *item, bool selected)
{
    item->setProperty("selected", selected);
    // The style sheet's rule for selected items applies only once the style
    // has seen the property again.
    item->style()->unpolish(item);
    item->style()->polish(item);
    item->update();
}

void UpdateStepPage::setBusy()
{
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
}

void UpdateStepPage::setPercent(int value)
{
    // The range comes first: after setBusy or showError it is not 0 to 100, and QProgressBar
    // ignores a value outside its range.
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setValue(value);
}
