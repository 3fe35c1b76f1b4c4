#include "discoverylab.h"

#include <devicecardprobe.h>
#include <payloadsimprocess.h>
#include <rosbridgepeerprocess.h>

#include <interfaces/icominterfacemodelprovider.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>

namespace {

QVariant roleOf(const QAbstractItemModel &model, int row, const QByteArray &name)
{
    return model.index(row, 0).data(model.roleNames().key(name));
}

} // namespace

// The device plug-in as the host meets it: the real library loaded from the
// plug-in folder, its list fed by the payload simulator at the far end of
// the namespace's veth pair, announcing itself by beacons.
class tst_TalvekComPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void metadataAndEntry();
    void modelDelegateAndFirstServices();

private:
    QPluginLoader m_loader {QStringLiteral(TALVEK_PLUGIN_PATH)};
    IComInterfaceModelProvider *m_provider = nullptr;
    QWidget *m_tuning = nullptr;
};

void tst_TalvekComPlugin::initTestCase()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
}

void tst_TalvekComPlugin::cleanupTestCase()
{
    m_loader.unload();
}

void tst_TalvekComPlugin::metadataAndEntry()
{
    const QJsonObject meta = m_loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral("fr.talvek.IComInterfaceModelProvider/1.0"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("TalvekComPlugin"));
    QVERIFY(!meta.contains("MetaData"));

    QObject *root = m_loader.instance();
    QVERIFY(root);
    QCOMPARE(m_loader.instance(), root);
    QVERIFY(root->inherits("TalvekComPlugin"));
    m_provider = qobject_cast<IComInterfaceModelProvider *>(root);
    QVERIFY(m_provider);
    QCOMPARE(m_provider->vendorName(), QStringLiteral("talvek"));
    QCOMPARE(m_provider->entryType(), QStringLiteral("Video"));
    QVERIFY(!m_provider->icon().isNull());
    for (const char *kind : {"rtsp", "rtp", "udp", "http", "av1"})
        QVERIFY2(QFile::exists(QStringLiteral(":/icones/ressources/%1Vid.png").arg(kind)), kind);
    // The cards' own pictures, drawn instead of their stand-ins.
    for (const char *name : {"close", "warning"}) {
        const QImage picture(QStringLiteral(":/new_icons/Ressources/new_icons/%1.png").arg(name));
        QVERIFY2(!picture.isNull() && picture.hasAlphaChannel(), name);
    }

    // Nothing to announce before the host asks for the list.
    QList<IComInterface *> selected {nullptr};
    QJsonArray info {1};
    m_provider->selectedInterfaces(selected, info);
    QVERIFY(selected.isEmpty());
    QVERIFY(info.isEmpty());
    // The configuration window, one at a time, on no board yet.
    QPointer<QWidget> early = m_provider->createConfigurationWindow(nullptr);
    QVERIFY(early);
    QCOMPARE(early->windowTitle(), QStringLiteral("Ferrolt"));
    QCOMPARE(early->property("currentBoardIp").toString(), QString());
    QCOMPARE(m_provider->createConfigurationWindow(nullptr), early.data());
    delete early;
    // The tuning tabs exist before the list does, and follow it once it
    // does.
    m_tuning = m_provider->createTuningWidget(nullptr);
    QVERIFY(m_tuning);
    QVERIFY(m_tuning->inherits("AlgoManagerTabs"));
    QCOMPARE(m_tuning->parent(), nullptr);
    // The media page's widget, one at a time: nothing is selected yet.
    QPointer<QWidget> control = m_provider->createControlWidget(nullptr);
    QVERIFY(control && control->inherits("MediaPageWidget"));
    QCOMPARE(m_provider->createControlWidget(nullptr), control.data());
    QVERIFY(control->findChild<QLabel *>());
    QCOMPARE(control->findChild<QLabel *>()->text(), QStringLiteral("No device selected"));
    delete control;
    QPointer<QWidget> again = m_provider->createControlWidget(nullptr);
    QVERIFY(again);
    delete again;
}

void tst_TalvekComPlugin::modelDelegateAndFirstServices()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(m_provider);

    QSignalSpy services(m_provider, &IComInterfaceModelProvider::servicesChanged);
    QSignalSpy selections(m_provider, &IComInterfaceModelProvider::selectedInterfacesChanged);
    QObject owner;
    auto *model = qobject_cast<QAbstractItemModel *>(m_provider->createModel(QStringLiteral("default"), &owner));
    QVERIFY(model);
    QCOMPARE(model->parent(), &owner);
    // The first recomputation announces an empty function list at once.
    QCOMPARE(services.size(), 1);
    QCOMPARE(services.first().first().toJsonObject(), (QJsonObject {{"ref", QJsonArray()}}));
    QCOMPARE(m_provider->services(), (QJsonObject {{"ref", QJsonArray()}}));
    QObject other;
    QCOMPARE(m_provider->createModel(QStringLiteral("other"), &other), model);
    QCOMPARE(model->property("context").toString(), QStringLiteral("default"));

    auto *delegate = m_provider->createDelegate(&owner);
    QVERIFY(delegate);
    QVERIFY(delegate->inherits("DeviceItemDelegate"));
    QCOMPARE(m_provider->createDelegate(&other), delegate);

    // The payload's onboard computer serves its algorithm managers through
    // rosbridge, at the payload's address.
    QTemporaryDir dir;
    QFile managers(dir.filePath(QStringLiteral("services.json")));
    QVERIFY(managers.open(QIODevice::WriteOnly));
    managers.write(R"({"/camera0/AlgoManager":{"Tracker":{"schema":{"type":"object","properties":{
        "gain":{"type":"number"}}},"config":{"gain":2.5}}}})");
    managers.close();
    RosBridgePeerProcess board(QStringLiteral(TEST_DATA_DIR "/rosgraph.json"));
    board.setServicesFile(managers.fileName());
    board.setListenAddress(DiscoveryLab::payloadAddress());
    board.setLauncher(DiscoveryLab::ipProgram(), DiscoveryLab::inPayloadNamespace({}));
    QVERIFY2(board.start(), qPrintable(board.errorText()));

    // The simulator announces itself by beacons and SSDP, as a payload does.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PayloadSimProcess sim;
    sim.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(sim.start({"--address", DiscoveryLab::payloadAddress(), "--port", QString::number(port), "--peer",
                        QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port), "--announce",
                        "cam-1::urn:talvek:camera::Cam One"}),
             qPrintable(sim.errorText()));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(*model, "cam-1") >= 0, 15000);
    const int row = rowOf(*model, "cam-1");
    QTRY_VERIFY_WITH_TIMEOUT(roleOf(*model, row, "isConnected").toBool(), 15000);
    // Until discovery has checked the subnet the card warns of another one.
    QTRY_VERIFY(
        QJsonDocument::fromJson(roleOf(*model, row, "json").toByteArray()).object().value("hostSameSubnet").toBool());
    // The station's searches reach the payload, whose answers pass the
    // station's filter: the banner of the SSDP answer shows in the record
    // (beacons put the vendor's own back in between).
    QVERIFY(sim.waitFor([&] {
        for (const QJsonObject &search : sim.events("ssdpSearch")) {
            if (search.value("answered").toBool() && search.value("from").toString() == DiscoveryLab::hostAddress())
                return true;
        }
        return false;
    }));
    QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(roleOf(*model, rowOf(*model, "cam-1"), "json").toByteArray())
                                 .object()
                                 .value("server")
                                 .toString()
                                 .contains("TALVEK SOFT"),
                             15000);

    // A card's selection request reaches the list, whose selection reaches
    // the host unchanged.
    QVERIFY(QMetaObject::invokeMethod(delegate, "toggledSelect", Q_ARG(QString, QStringLiteral("cam-1")),
                                      Q_ARG(bool, true)));
    QTRY_VERIFY(!selections.isEmpty());
    const QList<IComInterface *> links = selections.last().at(0).value<QList<IComInterface *>>();
    QCOMPARE(links.size(), 1);
    QCOMPARE(selections.last().at(1).toJsonArray().first().toObject().value("srcAddress").toString(),
             DiscoveryLab::payloadAddress());
    QTRY_COMPARE_WITH_TIMEOUT(links.first()->status(), IComInterface::connected, 15000);
    QJsonArray refs;
    for (const QJsonValue &fonction : links.first()->fonctions()) {
        if (fonction.isObject())
            refs.append(fonction);
    }
    QTRY_COMPARE(m_provider->services(), (QJsonObject {{"ref", refs}}));

    // Made again once gone, on the selected board, which it takes again
    // whenever it is shown.
    QPointer<QWidget> window = m_provider->createConfigurationWindow(nullptr);
    QVERIFY(window);
    QCOMPARE(window->property("currentBoardIp").toString(), DiscoveryLab::payloadAddress());
    window->setProperty("currentBoardIp", QStringLiteral("127.0.0.9"));
    window->show();
    QCOMPARE(window->property("currentBoardIp").toString(), DiscoveryLab::payloadAddress());
    delete window;

    // The tuning tabs made before the list show the selected board's
    // managers; so do the next ones, made once the host dropped them.
    const auto tuningTab = [](QWidget *tabs) {
        auto *box = tabs->findChild<QToolBox *>();
        auto *classes = box && box->count() == 1 ? box->widget(0)->findChild<QTabWidget *>() : nullptr;
        return classes && classes->count() == 1 ? box->itemText(0) + QLatin1Char(' ') + classes->tabText(0) : QString();
    };
    QCOMPARE(m_provider->createTuningWidget(nullptr), m_tuning);
    QTRY_COMPARE_WITH_TIMEOUT(tuningTab(m_tuning), QStringLiteral("/camera0 [AlgoManager] Tracker"), 30000);
    // The list telling the same selection again (the payload heard again
    // after a silence, its link state) leaves the tabs and what is edited
    // in them as they are.
    const QPointer<QTabWidget> classes = m_tuning->findChild<QToolBox *>()->widget(0)->findChild<QTabWidget *>();
    QVERIFY(QMetaObject::invokeMethod(model, "selectedInterfacesChanged", Qt::DirectConnection,
                                      Q_ARG(QList<IComInterface *>, links),
                                      Q_ARG(QJsonArray, selections.last().at(1).toJsonArray())));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(classes);
    QCOMPARE(tuningTab(m_tuning), QStringLiteral("/camera0 [AlgoManager] Tracker"));
    delete m_tuning;
    m_tuning = m_provider->createTuningWidget(nullptr);
    QVERIFY(m_tuning);
    QTRY_COMPARE_WITH_TIMEOUT(tuningTab(m_tuning), QStringLiteral("/camera0 [AlgoManager] Tracker"), 30000);

    // The card as the host's list draws it, at its own size.
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), delegate->sizeHint(option, model->index(row, 0)));
    QCOMPARE(option.rect.size(), QSize(200, 240));
    QImage card(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    {
        QPainter painter(&card);
        delegate->paint(&painter, option, model->index(row, 0));
    }
    // Connected: the green dot in the top-right corner; selected: the check
    // badge in the bottom-right one.
    const QColor dot = card.pixelColor(174, 25);
    QVERIFY(dot.green() > 150 && dot.red() < 120);
    QVERIFY(card.pixelColor(160, 208).blue() > 180);
    const QString snapshots = qEnvironmentVariable("ORVANTA_CARD_SNAPSHOT");
    if (!snapshots.isEmpty())
        card.save(snapshots);

    // A card's network-join request opens the join dialog for its device.
    QVERIFY(QMetaObject::invokeMethod(delegate, "requestIpConfig", Q_ARG(QString, QStringLiteral("cam-1"))));
    QWidget *join = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        join = widget->objectName() == QLatin1String("NetworkJoinDialog") ? widget : join;
    QVERIFY(join);
    QCOMPARE(join->windowTitle(), "Network Join - " + DiscoveryLab::payloadAddress());
    join->close();

    // A card's deletion request reaches the list too.
    QVERIFY(QMetaObject::invokeMethod(delegate, "requestDelete", Q_ARG(QString, QStringLiteral("cam-1"))));
    QTRY_VERIFY(selections.last().at(0).value<QList<IComInterface *>>().isEmpty());
}

QTEST_MAIN(tst_TalvekComPlugin)
#include "tst_talvekcomplugin.moc"
