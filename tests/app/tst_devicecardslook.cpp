#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/pages/signupdialog.h>
#include <app/pages/welcome.h>
#include <app/theme/thememanager.h>
#include <devicehost/devicemanager.h>

#include <interfaces/icominterface.h>

#include <discoverylab.h>
#include <nginxserver.h>
#include <payloadsimprocess.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QScreen>
#include <QToolTip>
#include <QtTest>
#include <devicecardprobe.h>
#include <laptopscreen.h>
#include <screenshotpath.h>

namespace {

const QString deviceUsn = QStringLiteral("b41e9d07-0002");

QVariant roleOf(const QAbstractItemModel &model, const QString &usn, const QByteArray &name)
{
    const int row = rowOf(model, usn);
    return row < 0 ? QVariant() : model.index(row, 0).data(model.roleNames().key(name));
}

} // namespace

// The welcome page's device cards as an operator meets them on a laptop, in
// the program's default theme: the real page and the real device plug-in in
// this process, the payload simulator announcing itself in the payload's
// namespace, and the deployment's download server (nginx, whose certificate
// this process trusts) offering a newer release than the payload runs.
// Leaves devicecards-found.png and devicecards-linked.png in the build
// folder.
class tst_DeviceCardsLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void foundSelectedLinkedWithUpdate();

private:
    NginxServer m_downloads;
    PayloadSimProcess m_payload;
};

void tst_DeviceCardsLook::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    useProgramIdentity();

    // Nobody told the program which look the desktop prefers: light.
    qunsetenv("OV_COLOR_SCHEME");
    QVERIFY(ThemeManager::instance()->applySystemTheme());
    ThemeManager::instance()->installAppEventFilter();
    QCOMPARE(ThemeManager::instance()->currentThemeId(), QStringLiteral("light"));

    QVERIFY2(m_downloads.start(), qPrintable(m_downloads.errorText()));
    m_downloads.trustInThisProcess();
    QVERIFY(m_downloads.writeFile(
        QStringLiteral("/Ferrolt/latest/manifest.json"),
        QJsonDocument(QJsonObject {{"version", "2.5.0"},
                                   {"description", QJsonObject {{"fr", "Stabilisation plus douce."},
                                                                {"en", "Smoother stabilisation."}}}})
            .toJson()));
    qputenv("OV_UPDATE_HOST", m_downloads.authority().toUtf8());

    const quint16 port = PayloadSimProcess::freeUdpPort();
    m_payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(m_payload.start({QStringLiteral("--address"), DiscoveryLab::payloadAddress(), QStringLiteral("--port"),
                              QString::number(port), QStringLiteral("--peer"),
                              QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
                              QStringLiteral("--stream"), QStringLiteral("GENPAYLOAD/STATUS2:200"),
                              QStringLiteral("--announce"), deviceUsn + QStringLiteral("::Tourelle Sud")}),
             qPrintable(m_payload.errorText()));
}

void tst_DeviceCardsLook::cleanupTestCase()
{
    endSession();
}

void tst_DeviceCardsLook::foundSelectedLinkedWithUpdate()
{
    User user;
    user.pseudo = QStringLiteral("veille");
    user.firstName = QStringLiteral("Noa");
    user.lastName = QStringLiteral("Garnier");
    user.image = SignUpDialog::defaultAvatar();
    DeviceManager *manager = DeviceManager::instance(user.pseudo);
    QVERIFY(manager->loadPlugins(QStringLiteral(TALVEK_PLUGIN_DIR)));
    // The gamepad plug-in sits beside the payload's and is loaded too.
    QVERIFY(manager->types().contains(QStringLiteral("Video")));
    UserAccess::instance()->login(user);

    Welcome page;
    page.setGeometry(QRect(QPoint(0, 0), laptopScreenSize));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *view = page.findChild<QListView *>(QStringLiteral("listViewDevice"));
    QVERIFY(view);
    QAbstractItemModel *model = view->model();
    QVERIFY(model);

    // The payload appears, present, not yet selected; its release is older
    // than the server's, which shows only once it is linked.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(*model, deviceUsn) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(roleOf(*model, deviceUsn, "isConnected").toBool(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(roleOf(*model, deviceUsn, "latestVersion").toString(), QStringLiteral("2.5.0"), 30000);
    QVERIFY(!roleOf(*model, deviceUsn, "selected").toBool());
    // Until discovery has checked the subnet the card warns of another one,
    // and a click would offer to join it.
    QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(roleOf(*model, deviceUsn, "json").toByteArray())
                                 .object()
                                 .value("hostSameSubnet")
                                 .toBool(),
                             30000);
    QVERIFY(page.grab().save(screenshotPath(QStringLiteral("devicecards-found.png"))));

    // The operator clicks the card: it is selected, linked, and offers the
    // update with its badge.
    const QRect item = view->visualRect(model->index(rowOf(*model, deviceUsn), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center() + QPoint(0, 40));
    QTRY_VERIFY_WITH_TIMEOUT(roleOf(*model, deviceUsn, "selected").toBool(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(roleOf(*model, deviceUsn, "ConInterface").toInt(), int(IComInterface::connected), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(roleOf(*model, deviceUsn, "updateStatus").toInt(), 3, 30000);

    const QRect card = view->visualRect(model->index(rowOf(*model, deviceUsn), 0)).adjusted(6, 6, -6, -6);
    const QImage cards = view->viewport()->grab().toImage();
    // Present: the green dot; selected: the check badge; the update badge in
    // its amber in the top-left corner, right of the delete button.
    QVERIFY(near(cards.pixelColor(card.right() - 19, card.top() + 19), presentDot));
    QVERIFY(near(cards.pixelColor(card.right() - 25, card.bottom() - 33), checkBadge));
    const QColor badge = cards.pixelColor(card.left() + 33, card.top() + 18);
    QVERIFY2(badge.red() > 200 && badge.green() > 110 && badge.blue() < 110, qPrintable(badge.name()));

    // The link's mark says it is up, where its zone stands above the picture.
    const QPoint mark(card.center().x() + 30, card.top() + 15);
    QHelpEvent hover(QEvent::ToolTip, mark, view->viewport()->mapToGlobal(mark));
    QApplication::sendEvent(view->viewport(), &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("DeviceLinker: connecté"));
    QTRY_VERIFY(QToolTip::isVisible());
    // The screen, not the page: the tooltip is a window of its own.
    QVERIFY(page.screen()
                ->grabWindow(0, 0, 0, laptopScreenSize.width(), laptopScreenSize.height())
                .save(screenshotPath(QStringLiteral("devicecards-linked.png"))));
    QToolTip::hideText();
}

QTEST_MAIN(tst_DeviceCardsLook)
#include "tst_devicecardslook.moc"
