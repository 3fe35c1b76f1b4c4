/*
 * Builds the zone form in code and drives it through three states: ready, downloading and done. A
 * zone enters through configureZone, which fills the form and asks for a plan; the answer comes
 * back through applyPlanResult. Starting sends the stored zone and the field values out as a
 * signal, and handleDownloadStarted then records the download's id. Later counts and the finish
 * are matched against that id and ignored when it differs. The buttons and the state hint follow
 * the current state, so code that wants its own hint text must set it after changing state.
 */
#include "zoneconfigwidget.h"

#include <map/bytesize.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGeoCoordinate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The %1 is filled with the chunk colour by makeProgressBar, which lets both bars share this
// sheet. Any other percent sign followed by a digit would be taken for a placeholder too.
const char *const progressStyle =
    "QProgressBar {\n"
    "    border: 1px solid rgba(255,255,255,0.25);\n"
    "    border-radius: 5px;\n"
    "    background: rgba(255, 255, 255, 0.08);\n"
    "    text-align: center;\n"
    "}\n"
    "QProgressBar::chunk {\n"
    "    border-radius: 5px;\n"
    "    background-color: %1;\n"
    "}\n";

// The selectors rely on object names set in buildForm: renaming widgetBackground or
// pushButtonCancel there drops the matching rules without an error. The last rule wins over the
// general button rule because it names a second id, which is how Cancel gets its paler background.
const char *const cardStyle =
    "#widgetBackground {\n"
    "    background-color: rgba(12, 20, 31, 0.95);\n"
    "    border-radius: 12px;\n"
    "    border: 1px solid rgba(255, 255, 255, 0.08);\n"
    "}\n"
    "#widgetBackground QLabel, #widgetBackground QCheckBox,\n"
    "#widgetBackground QProgressBar, #widgetBackground QPushButton {\n"
    "    color: #f0f3ff;\n"
    "}\n"
    "#widgetBackground QLineEdit, #widgetBackground QSpinBox {\n"
    "    color: #f0f3ff;\n"
    "    border: 1px solid rgba(255, 255, 255, 0.25);\n"
    "    border-radius: 6px;\n"
    "    padding: 4px 6px;\n"
    "    background-color: rgba(255, 255, 255, 0.08);\n"
    "}\n"
    "#widgetBackground QPushButton {\n"
    "    border-radius: 6px;\n"
    "    padding: 6px 14px;\n"
    "    border: 1px solid rgba(255, 255, 255, 0.25);\n"
    "    background-color: rgba(64, 128, 255, 0.35);\n"
    "}\n"
    "#widgetBackground QPushButton#pushButtonCancel {\n"
    "    background-color: rgba(255, 255, 255, 0.08);\n"
    "}\n";

// The style is set on the label itself, so it takes precedence over the card's sheet: a label with
// its own colour keeps it, and one given an empty style falls back to the card's.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const char *style, bool wrap = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    label->setWordWrap(wrap);
    return label;
}

QProgressBar *makeProgressBar(QWidget *parent, const char *name, const char *chunkColour)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setValue(0);
    bar->setStyleSheet(QString::fromLatin1(progressStyle).arg(QLatin1String(chunkColour)));
    return bar;
}

QFrame *makeLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ZoneConfigWidget::ZoneConfigWidget(QWidget *parent)
    : QWidget(parent)
{
    // The widgets must exist before anything below, since resetProgress and the connections use
    // their pointers. Connecting last also means that the initial zoom and checkbox values set in
    // buildForm trigger no plan request.
    buildForm();
    resetProgress();
    connect(m_pushButtonStart, &QPushButton::clicked, this, &ZoneConfigWidget::onStartClicked);
    connect(m_pushButtonCancel, &QPushButton::clicked, this, &ZoneConfigWidget::onCancelClicked);
    connect(m_pushButtonFinish, &QPushButton::clicked, this, &ZoneConfigWidget::onFinishClicked);
    connect(m_spinBoxZoomLevel, &QSpinBox::valueChanged, this, [this] {
        // The waiting text goes up before the request leaves. In the other order, a plan delivered
        // during the signal would be overwritten by that text.
        updateEstimateHint();
        requestPlan();
    });
    connect(m_checkBoxEnableElevation, &QCheckBox::toggled, this, [this] {
        updateEstimateHint();
        requestPlan();
    });
}

void ZoneConfigWidget::buildForm()
{
    setObjectName(QStringLiteral("ZoneConfigWidget"));
    setWindowTitle(QStringLiteral("ZoneConfig"));
    resize(340, 420);
    setStyleSheet(QStringLiteral("#ZoneConfigWidget {\n    background-color: rgba(0, 0, 0, 0);\n}\n"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("widgetBackground"));
    // Has the style sheet's background drawn for this plain container widget, which is what makes
    // the card visible on the form's transparent ground.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QLatin1String(cardStyle));
    verticalLayout->addWidget(card);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setObjectName(QStringLiteral("cardLayout"));
    cardLayout->setSpacing(8);

    cardLayout->addWidget(makeLabel(card, "labelTitle", tr("Zone hors-ligne"), "font-weight: 600;\nfont-size: 16px;"));
    m_labelStateHint = makeLabel(card, "labelStateHint",
                                 tr("Définissez le nom et le zoom puis lancez le téléchargement."),
                                 "color: rgba(255,255,255,0.8);\nfont-size: 12px;", true);
    cardLayout->addWidget(m_labelStateHint);
    m_labelTileEstimates = makeLabel(card, "labelTileEstimates", QString(),
                                     "color: #a1b5ff;\nfont-family: monospace;\nfont-size: 11px;", true);
    cardLayout->addWidget(m_labelTileEstimates);
    m_labelAreaHint = makeLabel(card, "labelAreaHint", QString(),
                                "color: rgba(255,255,255,0.7);\nfont-family: monospace;\nfont-size: 11px;", true);
    cardLayout->addWidget(m_labelAreaHint);
    cardLayout->addWidget(makeLine(card, "line"));

    auto *formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lineEditMapName = new QLineEdit(card);
    m_lineEditMapName->setObjectName(QStringLiteral("lineEditMapName"));
    formLayout->addRow(makeLabel(card, "labelMapName", tr("Nom de la zone"), ""), m_lineEditMapName);
    m_spinBoxZoomLevel = new QSpinBox(card);
    m_spinBoxZoomLevel->setObjectName(QStringLiteral("spinBoxZoomLevel"));
    m_spinBoxZoomLevel->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    m_spinBoxZoomLevel->setRange(0, 18);
    m_spinBoxZoomLevel->setValue(10);
    formLayout->addRow(makeLabel(card, "labelZoomLevel", tr("Zoom maximum"), ""), m_spinBoxZoomLevel);
    cardLayout->addLayout(formLayout);

    m_checkBoxEnableElevation = new QCheckBox(tr("Télécharger également l'élévation"), card);
    m_checkBoxEnableElevation->setObjectName(QStringLiteral("checkBoxEnableElevation"));
    m_checkBoxEnableElevation->setChecked(true);
    cardLayout->addWidget(m_checkBoxEnableElevation);
    cardLayout->addWidget(makeLine(card, "line_2"));

    const char *remainStyle = "color: rgba(255,255,255,0.8);\nfont-size: 11px;";
    // Rows 0 to 2 hold the map layer's title, bar and count line; rows 3 to 5 repeat that for
    // elevation.
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->addWidget(makeLabel(card, "labelMapProgressTitle", tr("Cartographie"), "font-weight: 600;"), 0, 0);
    m_progressBarDownloadMap = makeProgressBar(card, "progressBarDownloadMap", "rgba(120, 190, 255, 0.8)");
    grid->addWidget(m_progressBarDownloadMap, 1, 0);
    m_labelRemainTileMap = makeLabel(card, "labelRemainTileMap", tr("En attente"), remainStyle);
    grid->addWidget(m_labelRemainTileMap, 2, 0);
    grid->addWidget(makeLabel(card, "labelElevationTitle", tr("Élévation"), "font-weight: 600;"), 3, 0);
    m_progressBarDownloadElevation = makeProgressBar(card, "progressBarDownloadElevation", "rgba(120, 190, 255, 0.5)");
    grid->addWidget(m_progressBarDownloadElevation, 4, 0);
    m_labelRemainTileElevation = makeLabel(card, "labelRemainTileElevation", tr("En attente"), remainStyle);
    grid->addWidget(m_labelRemainTileElevation, 5, 0);
    cardLayout->addLayout(grid);
    cardLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    buttonLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pushButtonCancel = new QPushButton(tr("Annuler"), card);
    m_pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_pushButtonStart = new QPushButton(tr("Lancer"), card);
    m_pushButtonStart->setObjectName(QStringLiteral("pushButtonStart"));
    m_pushButtonFinish = new QPushButton(tr("Fermer"), card);
    m_pushButtonFinish->setObjectName(QStringLiteral("pushButtonFinish"));
    // Close takes the place of the other two buttons once the zone is done; setFormState makes the
    // swap.
    m_pushButtonFinish->hide();
    buttonLayout->addWidget(m_pushButtonCancel);
    buttonLayout->addWidget(m_pushButtonStart);
    buttonLayout->addWidget(m_pushButtonFinish);
    cardLayout->addLayout(buttonLayout);
}

// Loads a newly drawn zone into the form. The bounds are stored as given, not derived from the
// ring, so the caller must pass values that agree with it.
void ZoneConfigWidget::configureZone(const QVariantList &ring, double lonMin, double latMin, double lonMax,
                                     double latMax, int mapId, const QString &name)
{
    m_ring = ring;
    m_lonMin = lonMin;
    m_latMin = latMin;
    m_lonMax = lonMax;
    m_latMax = latMax;
    m_mapId = mapId;
    m_lineEditMapName->setText(name);
    // Selecting the proposed name lets the operator replace it by simply typing.
    m_lineEditMapName->selectAll();
    updateAreaHint();
    updateEstimateHint();
    resetProgress();
    // Comes last because the request carries the ring, bounds and map id stored above, and because
    // its answer must not be covered by the waiting text of updateEstimateHint.
    requestPlan();
}

void ZoneConfigWidget::requestPlan()
{
    // Before configureZone has supplied a ring there is nothing to estimate, so changing the zoom
    // or the elevation option then sends no request.
    if (m_ring.isEmpty())
        return;
    Q_EMIT planRequested(m_ring, m_mapId, m_spinBoxZoomLevel->value(), m_checkBoxEnableElevation->isChecked(), m_lonMin,
                         m_latMin, m_lonMax, m_latMax);
}

// Derives the buttons from the state alone. Ready shows Start and Cancel, both usable; Downloading
// greys Start so that a second click cannot launch the zone again, while Cancel stays live; Done
// leaves just Close. The state hint is overwritten on each call, even when the state is unchanged.
void ZoneConfigWidget::setFormState(ZoneFormState state)
{
    m_state = state;
    const bool done = state == ZoneFormState::Done;
    m_pushButtonStart->setVisible(!done);
    m_pushButtonStart->setEnabled(state == ZoneFormState::Ready);
    m_pushButtonCancel->setVisible(!done);
    m_pushButtonCancel->setEnabled(true);
    m_pushButtonFinish->setVisible(done);
    m_pushButtonFinish->setEnabled(true);
    switch (state) {
    case ZoneFormState::Ready:
        m_labelStateHint->setText(tr("Ajustez le nom et lancez le téléchargement."));
        break;
    case ZoneFormState::Downloading:
        m_labelStateHint->setText(tr("Téléchargement en cours..."));
        break;
    case ZoneFormState::Done:
        m_labelStateHint->setText(tr("Zone prête. Fermez pour revenir au configurateur."));
        break;
    }
}

// Clears both layers' bars and lines and puts the form back in Ready, so it also replaces any
// error text left in the state hint. The fields, the zone and the download id are left alone.
void ZoneConfigWidget::resetProgress()
{
    m_progressBarDownloadMap->setValue(0);
    m_progressBarDownloadElevation->setValue(0);
    m_labelRemainTileMap->setText(tr("En attente"));
    m_labelRemainTileElevation->setText(tr("En attente"));
    setFormState(ZoneFormState::Ready);
}

QString ZoneConfigWidget::formatKilometres(double metres)
{
    const double km = metres / 1000.0;
    // Keeps about three significant digits: 4567 m gives "4.57 km", 45678 m gives "45.7 km" and
    // 456789 m gives "457 km". The choice is made before rounding, so 9996 m reads "10.00 km".
    const int decimals = km >= 100.0 ? 0 : km >= 10.0 ? 1 : 2;
    return QStringLiteral("%1 km").arg(QString::number(km, 'f', decimals));
}

void ZoneConfigWidget::updateAreaHint()
{
    // The east-west extent is measured along the northern edge.
    const double eastWest = QGeoCoordinate(m_latMax, m_lonMin).distanceTo(QGeoCoordinate(m_latMax, m_lonMax));
    // The north-south extent is taken along the western edge. distanceTo returns metres, and 0
    // when a coordinate is invalid, such as a latitude beyond 90 degrees.
    const double northSouth = QGeoCoordinate(m_latMin, m_lonMin).distanceTo(QGeoCoordinate(m_latMax, m_lonMin));
    // Four decimals of a degree are about 11 m of latitude, fine enough to recognise a drawn
    // rectangle.
    m_labelAreaHint->setText(tr("Emprise ~%1 × %2\nLat %3 → %4  |  Lon %5 → %6")
                                 .arg(formatKilometres(eastWest), formatKilometres(northSouth),
                                      QString::number(m_latMin, 'f', 4), QString::number(m_latMax, 'f', 4),
                                      QString::number(m_lonMin, 'f', 4), QString::number(m_lonMax, 'f', 4)));
}

// Puts up a waiting text that already shows the elevation choice; it stands until applyPlanResult
// replaces it.
void ZoneConfigWidget::updateEstimateHint()
{
    const QString elevation = m_checkBoxEnableElevation->isChecked() ? tr("activée") : tr("désactivée");
    m_labelTileEstimates->setText(tr("Estimations fournies par le plugin…\nÉlévation : %1").arg(elevation));
}

void ZoneConfigWidget::applyPlanResult(const QVariantMap &plan)
{
    // An empty map means that no plan could be made. In a plan that is not empty, a missing key
    // reads as 0 instead of raising an error.
    if (plan.isEmpty()) {
        m_labelTileEstimates->setText(tr("Impossible de calculer les estimations."));
        return;
    }
    // The total is the plan's own bytesTotal, not a sum made here, so it may differ from the two
    // layers' figures. Passing all five texts to one arg call keeps a percent sign in one from
    // being read as a placeholder for the next.
    m_labelTileEstimates->setText(tr("Cartes : %1 tuiles (~%2)\nÉlévation : %3 tuiles (~%4)\nTotal estimé : ~%5")
                                      .arg(QString::number(plan.value(QStringLiteral("tilesMap")).toLongLong()),
                                           ByteSize::text(plan.value(QStringLiteral("bytesMap")).toLongLong()),
                                           QString::number(plan.value(QStringLiteral("tilesElevation")).toLongLong()),
                                           ByteSize::text(plan.value(QStringLiteral("bytesElevation")).toLongLong()),
                                           ByteSize::text(plan.value(QStringLiteral("bytesTotal")).toLongLong())));
}

void ZoneConfigWidget::onStartClicked()
{
    const bool elevation = m_checkBoxEnableElevation->isChecked();
    // The state changes before the signal goes out, because a listener may answer at once: setting
    // it afterwards would put a download that has already finished or failed back to Downloading.
    setFormState(ZoneFormState::Downloading);
    Q_EMIT startDownloadRequested(m_ring, m_lineEditMapName->text(), m_spinBoxZoomLevel->value(), m_mapId, elevation,
                                  m_lonMin, m_latMin, m_lonMax, m_latMax);
}

void ZoneConfigWidget::handleDownloadStarted(const QString &id, const QVariantMap &meta)
{
    // From here on, counts and the finish are accepted for this id alone; a later start with
    // another id takes over the form.
    m_downloadId = id;
    setFormState(ZoneFormState::Downloading);
    // A missing count reads as 0 and a negative one is raised to 0, so the line never opens with a
    // negative total.
    const qint64 tiles = qMax<qint64>(0, meta.value(QStringLiteral("tilesMap")).toLongLong());
    m_labelRemainTileMap->setText(tr("0 / %1 tuiles").arg(tiles));
    if (meta.value(QStringLiteral("withElevation")).toBool())
        m_labelRemainTileElevation->setText(tr("0 / %1").arg(tiles));
}

void ZoneConfigWidget::handleDownloadCounts(const QString &id, const QVariantMap &counts)
{
    if (id != m_downloadId)
        return;
    // Absent keys count as 0, so a partial map is accepted and showLayer copes with the zero
    // totals.
    const auto count = [&counts](const char *key) { return counts.value(QLatin1String(key)).toLongLong(); };
    showLayer(m_progressBarDownloadMap, m_labelRemainTileMap, tr("%1 / %2 tuiles"), count("tilesDoneMap"),
              count("tilesMap"), count("tilesFailedMap"));
    // Without planned elevation tiles the second layer is left as it was, normally still showing
    // its waiting text.
    if (count("tilesElevation") > 0)
        showLayer(m_progressBarDownloadElevation, m_labelRemainTileElevation, tr("%1 / %2"),
                  count("tilesDoneElevation"), count("tilesElevation"), count("tilesFailedElevation"));
}

void ZoneConfigWidget::showLayer(QProgressBar *bar, QLabel *line, const QString &counted, qint64 done, qint64 planned,
                                 qint64 failed)
{
    // Multiplying before dividing keeps the fraction: 45 of 120 gives 4500 / 120 = 37. Division
    // rounds down, so 1999 of 2000 shows 99 and the bar reaches 100 only when every planned tile
    // is there. The clamp holds the bar within 0 to 100 if the count overshoots, and a layer with
    // nothing planned stays at 0 instead of dividing by zero.
    bar->setValue(planned > 0 ? int(std::clamp<qint64>(done, 0, planned) * 100 / planned) : 0);
    // The text shows the unclamped count, and failures are appended only when there are some: 45
    // done of 120 with 3 failed reads "45 / 120 tuiles · 3 en échec" for the map layer.
    const QString text = counted.arg(done).arg(planned);
    line->setText(failed > 0 ? tr("%1 · %2 en échec").arg(text).arg(failed) : text);
}

void ZoneConfigWidget::handleDownloadFinished(const QString &id, bool ok, const QString &errorString)
{
    // News of a download this form does not follow must not change its state or announce its zone
    // as completed.
    if (id != m_downloadId)
        return;
    if (ok) {
        // The plug-in keeps the zone's tiles itself: the form lists no file and knows no size.
        setFormState(ZoneFormState::Done);
        Q_EMIT zoneCompleted(id, m_ring, m_lineEditMapName->text(), m_spinBoxZoomLevel->value(), QStringList(), m_mapId,
                             0);
    } else {
        setFormState(ZoneFormState::Ready);
        // Set after the state change, which writes the Ready hint and would otherwise erase the
        // error. Ready also enables Start again, so the operator can retry with the same zone.
        m_labelStateHint->setText(tr("Erreur : %1").arg(errorString));
    }
    // Once forgotten, the id no longer matches, so late counts for this download leave the final
    // figures as they are.
    m_downloadId.clear();
}

void ZoneConfigWidget::onCancelClicked()
{
    // Leaving Downloading before closing keeps a loss of focus during the close from asking for a
    // toast. The form stops no download itself: it only announces the cancellation, before it
    // disappears.
    setFormState(ZoneFormState::Ready);
    Q_EMIT canceled();
    close();
}

void ZoneConfigWidget::onFinishClicked()
{
    // Returns the form to Ready so that it does not reopen on the Done buttons. Unlike Cancel,
    // this emits no signal, since zoneCompleted has already gone out.
    setFormState(ZoneFormState::Ready);
    close();
}

void ZoneConfigWidget::focusOutEvent(QFocusEvent *event)
{
    // Reminds the operator that the download goes on when attention moves elsewhere. Qt sends this
    // event when the form itself loses focus, not when one of its fields does.
    if (m_state == ZoneFormState::Downloading)
        Q_EMIT downloadToastRequested(tr("Téléchargement en cours..."));
    QWidget::focusOutEvent(event);
}
