// The zone download form: size and distance texts, the area and estimate
// hints, its three states, and which download it follows.
#include <map/offline/zoneconfigwidget.h>

#include <QApplication>
#include <QCheckBox>
#include <QGeoCoordinate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Drives the zone download form from outside: it is given a zone, its child widgets are operated
// by object name, and its texts, state and signals are read back. No download runs; the tests call
// the plan and download handlers themselves with the maps a downloader would send. The form moves
// from Ready to Downloading and then to Done, or back to Ready on failure, and it follows the
// download whose id it was given at the start. A zone must be configured before a plan can be
// asked for.
class tst_ZoneConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kilometres_data();
    void kilometres();
    void configureShowsAreaAndAsksPlan();
    void elevationToggleAsksNewPlan();
    void planResult();
    void startSendsNameUnchanged();
    void downloadRunsToDone();
    void failedDownloadReturnsToReady();
    void otherDownloadsAreIgnored();
    void cancelKeepsFollowingTheDownload();

private:
    // Returns a closed ring of five points, clockwise from the north-west corner, with the first
    // repeated at the end. It takes latitude before longitude, while configureZone() takes
    // longitude first, so the same zone is written 50, 1, 60, 2 here and 1, 50, 2, 60 there.
    static QVariantList ring(double latMin, double lonMin, double latMax, double lonMax);
};

// Finds a widget by object name and type, so renaming one in the form breaks these tests. The
// assertion stops at the lookup, where the missing name is still known.
template<typename T>
static T *child(ZoneConfigWidget &w, const char *name)
{
    auto *c = w.findChild<T *>(QLatin1String(name));
    Q_ASSERT(c);
    return c;
}

QVariantList tst_ZoneConfigWidget::ring(double latMin, double lonMin, double latMax, double lonMax)
{
    return {QVariant::fromValue(QGeoCoordinate(latMax, lonMin)), QVariant::fromValue(QGeoCoordinate(latMax, lonMax)),
            QVariant::fromValue(QGeoCoordinate(latMin, lonMax)), QVariant::fromValue(QGeoCoordinate(latMin, lonMin)),
            QVariant::fromValue(QGeoCoordinate(latMax, lonMin))};
}

// Two decimals below 10 km, one below 100 km, none from there on.
void tst_ZoneConfigWidget::kilometres_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("text");
    // The number of decimals is chosen before rounding: 9.999 km is below 10, so it keeps two and
    // rounds up to 10.00.
    QTest::newRow("9999 m") << 9999.0 << "10.00 km";
    QTest::newRow("10000 m") << 10000.0 << "10.0 km";
    QTest::newRow("100000 m") << 100000.0 << "100 km";
    QTest::newRow("zero") << 0.0 << "0.00 km";
}

void tst_ZoneConfigWidget::kilometres()
{
    QFETCH(double, metres);
    QFETCH(QString, text);
    QCOMPARE(ZoneConfigWidget::formatKilometres(metres), text);
}

// Giving the form a zone fills in the name and area and asks for a plan at once, without a click.
void tst_ZoneConfigWidget::configureShowsAreaAndAsksPlan()
{
    ZoneConfigWidget w;
    QSignalSpy plans(&w, &ZoneConfigWidget::planRequested);
    // Nothing to plan before a zone is given.
    w.requestPlan();
    QCOMPARE(plans.count(), 0);

    w.configureZone(ring(50, 1, 60, 2), 1, 50, 2, 60, 7, "Zone 2");
    QCOMPARE(child<QLineEdit>(w, "lineEditMapName")->text(), QString("Zone 2"));
    // The suggested name is selected, so typing replaces it.
    QCOMPARE(child<QLineEdit>(w, "lineEditMapName")->selectedText(), QString("Zone 2"));
    // East-west along the northern edge: 1 degree at 60 N is about 55.6 km.
    QCOMPARE(child<QLabel>(w, "labelAreaHint")->text(),
             QString::fromUtf8("Emprise ~55.6 km × 1112 km\nLat 50.0000 → 60.0000  |  Lon 1.0000 → 2.0000"));
    // Exactly one request, though configuring sets several fields that could each ask for a plan.
    QCOMPARE(plans.count(), 1);
    const QList<QVariant> args = plans.takeFirst();
    // The 7 given to configureZone() is passed on unchanged.
    QCOMPARE(args.at(1).toInt(), 7);
    // The zoom level the form starts with.
    QCOMPARE(args.at(2).toInt(), 10);
    QCOMPARE(args.at(3).toBool(), true);
    // The bounds follow in configureZone()'s order, from the western longitude at 4 to the
    // northern latitude at 7.
    QCOMPARE(args.at(4).toDouble(), 1.0);
    QCOMPARE(args.at(7).toDouble(), 60.0);
    QCOMPARE(w.formState(), ZoneConfigWidget::ZoneFormState::Ready);
}

// Each change to an input of the estimate sends a new request, even while the previous one has no
// answer yet.
void tst_ZoneConfigWidget::elevationToggleAsksNewPlan()
{
    ZoneConfigWidget w;
    w.configureZone(ring(45, 5, 45.1, 5.1), 5, 45, 5.1, 45.1, 0, "Zone 1");
    // Created after configureZone(), so the plan asked for there is not counted.
    QSignalSpy plans(&w, &ZoneConfigWidget::planRequested);
    child<QCheckBox>(w, "checkBoxEnableElevation")->setChecked(false);
    QCOMPARE(plans.count(), 1);
    QCOMPARE(plans.at(0).at(3).toBool(), false);
    // The old estimate gives way to a waiting text at once, and the elevation line already shows
    // that it is off.
    QCOMPARE(child<QLabel>(w, "labelTileEstimates")->text(),
             QString::fromUtf8("Estimations fournies par le plugin…\nÉlévation : désactivée"));
    child<QSpinBox>(w, "spinBoxZoomLevel")->setValue(14);
    QCOMPARE(plans.count(), 2);
    QCOMPARE(plans.at(1).at(2).toInt(), 14);
}

// Calls the handler directly, as showing a result needs no configured zone.
void tst_ZoneConfigWidget::planResult()
{
    ZoneConfigWidget w;
    auto *label = child<QLabel>(w, "labelTileEstimates");
    // An empty result means that the plan failed.
    w.applyPlanResult({});
    QCOMPARE(label->text(), QString("Impossible de calculer les estimations."));
    w.applyPlanResult({{"tilesMap", 341},
                       {"bytesMap", 341 * 20480},
                       {"tilesElevation", 0},
                       {"bytesElevation", 0},
                       {"bytesTotal", 341 * 20480}});
    // Sizes are divided by 1024 at each step: 341 * 20480 = 6983680 bytes, and 6983680 / 1048576 =
    // 6.66, shown as 6.7. Dividing by a million would give 7.0.
    QCOMPARE(label->text(),
             QString::fromUtf8("Cartes : 341 tuiles (~6.7 Mo)\nÉlévation : 0 tuiles (~0 o)\nTotal estimé : ~6.7 Mo"));
}

// The name goes out as typed, even when it is two spaces; the form neither trims it nor refuses
// it.
void tst_ZoneConfigWidget::startSendsNameUnchanged()
{
    ZoneConfigWidget w;
    w.configureZone(ring(45, 5, 45.1, 5.1), 5, 45, 5.1, 45.1, 3, "Zone 1");
    child<QLineEdit>(w, "lineEditMapName")->setText("  ");
    QSignalSpy starts(&w, &ZoneConfigWidget::startDownloadRequested);
    QTest::mouseClick(child<QPushButton>(w, "pushButtonStart"), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(1).toString(), QString("  "));
    QCOMPARE(starts.at(0).at(3).toInt(), 3);
    // The click alone changes the state, before any download reports back, and disabling the
    // button prevents a second start.
    QCOMPARE(w.formState(), ZoneConfigWidget::ZoneFormState::Downloading);
    QVERIFY(!child<QPushButton>(w, "pushButtonStart")->isEnabled());
}

// Follows one map-only download from its start to the completion signal.
void tst_ZoneConfigWidget::downloadRunsToDone()
{
    ZoneConfigWidget w;
    const QVariantList zone = ring(45, 5, 45.1, 5.1);
    w.configureZone(zone, 5, 45, 5.1, 45.1, 3, "Zone 1");
    QSignalSpy completed(&w, &ZoneConfigWidget::zoneCompleted);

    // This hands the form the id to follow; the reports below count because they carry the same
    // one.
    w.handleDownloadStarted("dl1", {{"tilesMap", 40}, {"withElevation", false}});
    QCOMPARE(child<QLabel>(w, "labelRemainTileMap")->text(), QString("0 / 40 tuiles"));
    w.handleDownloadCounts("dl1",
                           {{"tilesMap", 40}, {"tilesDoneMap", 20}, {"tilesFailedMap", 0}, {"tilesElevation", 0}});
    // 20 of 40 tiles is 50 percent.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadMap")->value(), 50);
    QCOMPARE(child<QLabel>(w, "labelRemainTileMap")->text(), QString("20 / 40 tuiles"));
    // Without elevation its bar and label stay as they were.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadElevation")->value(), 0);
    QCOMPARE(child<QLabel>(w, "labelRemainTileElevation")->text(), QString("En attente"));

    w.handleDownloadFinished("dl1", true, QString());
    QCOMPARE(w.formState(), ZoneConfigWidget::ZoneFormState::Done);
    // isHidden() is used because the form itself is never shown here: isVisible() would be false
    // for every child, whatever its own state.
    QVERIFY(child<QPushButton>(w, "pushButtonStart")->isHidden());
    QVERIFY(child<QPushButton>(w, "pushButtonCancel")->isHidden());
    QVERIFY(!child<QPushButton>(w, "pushButtonFinish")->isHidden());
    QCOMPARE(completed.count(), 1);
    // Taking the signal out also empties the spy, so the count at the end shows only new ones.
    const QList<QVariant> args = completed.takeFirst();
    QCOMPARE(args.at(0).toString(), QString("dl1"));
    QCOMPARE(args.at(1).toList(), zone);
    QCOMPARE(args.at(2).toString(), QString("Zone 1"));
    QCOMPARE(args.at(3).toInt(), 10);
    QVERIFY(args.at(4).toStringList().isEmpty());
    QCOMPARE(args.at(6).toInt(), 0);

    // The id is forgotten: a repeated end changes nothing.
    w.handleDownloadFinished("dl1", true, QString());
    QCOMPARE(completed.count(), 0);
}

// A failure keeps the last figures on screen and lets the user start again, and no completion is
// announced.
void tst_ZoneConfigWidget::failedDownloadReturnsToReady()
{
    ZoneConfigWidget w;
    w.configureZone(ring(45, 5, 45.1, 5.1), 5, 45, 5.1, 45.1, 0, "Zone 1");
    w.handleDownloadStarted("dl2", {{"tilesMap", 4}, {"withElevation", true}});
    // The start report has no separate elevation total, so the label begins with the map's 4 until
    // the counts arrive.
    QCOMPARE(child<QLabel>(w, "labelRemainTileElevation")->text(), QString("0 / 4"));
    // The map's tiles arrive, the terrain layer's host refuses every one.
    w.handleDownloadCounts("dl2", {{"tilesMap", 4},
                                   {"tilesDoneMap", 4},
                                   {"tilesFailedMap", 0},
                                   {"tilesElevation", 4},
                                   {"tilesDoneElevation", 1},
                                   {"tilesFailedElevation", 0}});
    QCOMPARE(child<QLabel>(w, "labelRemainTileElevation")->text(), QString("1 / 4"));
    // 1 of 4 tiles is 25 percent.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadElevation")->value(), 25);
    w.handleDownloadCounts("dl2", {{"tilesMap", 4},
                                   {"tilesDoneMap", 4},
                                   {"tilesFailedMap", 0},
                                   {"tilesElevation", 4},
                                   {"tilesDoneElevation", 1},
                                   {"tilesFailedElevation", 3}});
    QSignalSpy completed(&w, &ZoneConfigWidget::zoneCompleted);
    w.handleDownloadFinished("dl2", false, "HTTP 500");
    QCOMPARE(completed.count(), 0);
    QCOMPARE(w.formState(), ZoneConfigWidget::ZoneFormState::Ready);
    QCOMPARE(child<QLabel>(w, "labelStateHint")->text(), QString("Erreur : HTTP 500"));
    // Enabled again so that the download can be retried.
    QVERIFY(child<QPushButton>(w, "pushButtonStart")->isEnabled());
    // The end shows which layer failed, and by how much.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadMap")->value(), 100);
    QCOMPARE(child<QLabel>(w, "labelRemainTileMap")->text(), QString("4 / 4 tuiles"));
    // Failed tiles do not move the bar: with 1 done and 3 failed it stays at 25, and the label
    // gives the failures separately.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadElevation")->value(), 25);
    QCOMPARE(child<QLabel>(w, "labelRemainTileElevation")->text(), QString("1 / 4 · 3 en échec"));
}

// Several downloads may report to the same form, so reports with a foreign id must change neither
// the progress nor the state.
void tst_ZoneConfigWidget::otherDownloadsAreIgnored()
{
    ZoneConfigWidget w;
    w.configureZone(ring(45, 5, 45.1, 5.1), 5, 45, 5.1, 45.1, 0, "Zone 1");
    w.handleDownloadStarted("mine", {{"tilesMap", 4}});
    QSignalSpy completed(&w, &ZoneConfigWidget::zoneCompleted);
    w.handleDownloadCounts("other", {{"tilesMap", 10}, {"tilesDoneMap", 9}});
    w.handleDownloadFinished("other", true, QString());
    // The foreign counts, 9 of 10, would have shown 90 here.
    QCOMPARE(child<QProgressBar>(w, "progressBarDownloadMap")->value(), 0);
    QCOMPARE(completed.count(), 0);
    QCOMPARE(w.formState(), ZoneConfigWidget::ZoneFormState::Downloading);
}

// Cancelling closes the form but does not let go of the id, so a download that still ends well is
// announced.
void tst_ZoneConfigWidget::cancelKeepsFollowingTheDownload()
{
    ZoneConfigWidget w;
    w.configureZone(ring(45, 5, 45.1, 5.1), 5, 45, 5.1, 45.1, 0, "Zone 1");
    // Shown for real, as both the toast and the check that cancelling hides the form depend on
    // visibility.
    w.show();
    w.handleDownloadStarted("dl3", {{"tilesMap", 4}});
    QSignalSpy toasts(&w, &ZoneConfigWidget::downloadToastRequested);
    QFocusEvent out(QEvent::FocusOut);
    // Sent by hand and handled before the call returns, so the test does not depend on the window
    // system moving the focus.
    QApplication::sendEvent(&w, &out);
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), QString("Téléchargement en cours..."));

    QSignalSpy canceled(&w, &ZoneConfigWidget::canceled);
    QSignalSpy completed(&w, &ZoneConfigWidget::zoneCompleted);
    QTest::mouseClick(child<QPushButton>(w, "pushButtonCancel"), Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!w.isVisible());
    // A hidden form stays quiet when it loses focus: the count remains at the one toast from
    // before.
    QApplication::sendEvent(&w, &out);
    QCOMPARE(toasts.count(), 1);
    w.handleDownloadFinished("dl3", true, QString());
    QCOMPARE(completed.count(), 1);
}

// Widgets need a full GUI application, unlike tests of models alone.
QTEST_MAIN(tst_ZoneConfigWidget)
#include "tst_zoneconfigwidget.moc"
