#include <app/logconsole/debuglogwindow.h>

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>

#include <memory>

Q_LOGGING_CATEGORY(algotabs, "algotabs")
Q_LOGGING_CATEGORY(rosBridge, "ros.bridge")
Q_LOGGING_CATEGORY(silent, "orvanta.silent")
// Never listed and never switched off by the tests' edits: its lines mark
// how far the console has got.
Q_LOGGING_CATEGORY(marker, "qt.orvanta.marker")

namespace {

const QString startupRules = QStringLiteral(
    "com.talvek.skelvane.DeviceLinker=false\n"
    "ros.bridge.debug=false\n"
    "MapController.Footprint.debug=false\n"
    "algotabs.info=true\n"
    "algotabs.warning=true\n");

QVariant savedRules()
{
    QSettings settings;
    return settings.value(QStringLiteral("DebugLogWindow/rules"));
}

} // namespace

// The left side of the log console: categories found at run time, their
// check boxes turned into Qt logging rules that take effect at once and are
// kept in the settings.
class tst_LoggingRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startupRulesStayUntilFirstEdit();
    void categoriesFound();
    void firstEditReplacesRules();
    void enableAndDisableAll();
    void checkBoxesFilterLive();
    void searchField();
    void restoredRules_data();
    void restoredRules();

private:
    QTreeWidgetItem *row(const QString &name) const;
    bool listed(const QString &name) const { return row(name) != nullptr; }
    // Logs a marker and waits until the console has shown it: everything
    // posted to the console before it has been handled by then.
    bool settle();

    DebugLogWindow *window = nullptr;
    QTreeWidget *tree = nullptr;
    std::unique_ptr<QLoggingCategory> late;
    std::unique_ptr<QLoggingCategory> qtOwn;
    int markers = 0;
};

QTreeWidgetItem *tst_LoggingRule::row(const QString &name) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == name)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

bool tst_LoggingRule::settle()
{
    const QString text = QStringLiteral("marker %1").arg(++markers);
    qCCritical(marker).noquote() << text;
    auto *view = window->findChild<QTextEdit *>(QStringLiteral("view"));
    return QTest::qWaitFor(
        [&] { return view->document()->lastBlock().text().replace(QChar::Nbsp, QLatin1Char(' ')).contains(text); },
        5000);
}

void tst_LoggingRule::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));

    // As start-up does: rules first, then the console learns them.
    QLoggingCategory::setFilterRules(startupRules);
    // Registered before the console exists, never logged in.
    silent();
    rosBridge();
    DebugLogWindow::startup(false, startupRules);
    DebugLogWindow::toggle();
    window = DebugLogWindow::ensureWindow();
    tree = window->findChild<QTreeWidget *>(QStringLiteral("tree"));
    QVERIFY(tree);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Catégorie"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Enabled"));
}

void tst_LoggingRule::cleanupTestCase()
{
    // The categories go before the application, while the console is hooked.
    late.reset();
    qtOwn.reset();
}

void tst_LoggingRule::startupRulesStayUntilFirstEdit()
{
    QTreeWidgetItem *global = tree->topLevelItem(0);
    QCOMPARE(global->text(0), QStringLiteral("* (Global)"));
    QCOMPARE(global->checkState(1), Qt::PartiallyChecked);
    QVERIFY(global->flags() & Qt::ItemIsUserCheckable);

    // Applying the start-up rules when the window was made ran the category
    // filter over every category registered so far: they are listed, with
    // the state their lines give them (none: unchecked).
    QTRY_VERIFY(listed(QStringLiteral("ros.bridge")));
    QTRY_VERIFY(listed(QStringLiteral("orvanta.silent")));
    QCOMPARE(row(QStringLiteral("ros.bridge"))->checkState(1), Qt::Unchecked);
    QCOMPARE(row(QStringLiteral("orvanta.silent"))->checkState(1), Qt::Unchecked);

    qCInfo(algotabs, "tab ready");
    QTRY_VERIFY(listed(QStringLiteral("algotabs")));
    // Two enabled levels, not four: unchecked, and the rules are still the
    // start-up ones, neither rebuilt nor saved.
    QCOMPARE(row(QStringLiteral("algotabs"))->checkState(1), Qt::Unchecked);
    QVERIFY(algotabs().isInfoEnabled());
    QVERIFY(!rosBridge().isDebugEnabled());
    QVERIFY(rosBridge().isInfoEnabled());
    QVERIFY(!savedRules().isValid());
}

void tst_LoggingRule::categoriesFound()
{
    // Made after the console was hooked, in another thread, never logged in.
    QThread *maker = QThread::create([this] { late = std::make_unique<QLoggingCategory>("orvanta.late"); });
    maker->start();
    QVERIFY(maker->wait(10000));
    delete maker;
    QTRY_VERIFY(listed(QStringLiteral("orvanta.late")));
    QCOMPARE(row(QStringLiteral("orvanta.late"))->checkState(1), Qt::Unchecked);

    // Qt's own categories never, in any case.
    qtOwn = std::make_unique<QLoggingCategory>("QT.orvanta.own");
    qCWarning(*qtOwn, "from a Qt category");
    QVERIFY(settle());
    QVERIFY(!listed(QStringLiteral("QT.orvanta.own")));
    QVERIFY(!listed(QStringLiteral("qt.orvanta.marker")));
    QVERIFY(DebugLogWindow::isQtCategory(QStringLiteral(" qt.network")));
    QVERIFY(!DebugLogWindow::isQtCategory(QStringLiteral("orvanta.qt")));

    // Each name once, however often it is met.
    qCWarning(silent, "speaks");
    qCWarning(silent, "again");
    QVERIFY(settle());
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names.append(tree->topLevelItem(i)->data(0, Qt::UserRole).toString());
    QCOMPARE(names.count(QStringLiteral("orvanta.silent")), 1);
    QVERIFY(!savedRules().isValid());
}

void tst_LoggingRule::firstEditReplacesRules()
{
    row(QStringLiteral("algotabs"))->setCheckState(1, Qt::Checked);

    QStringList expected;
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        const QString value = item->checkState(1) == Qt::Checked ? QStringLiteral("true") : QStringLiteral("false");
        for (const char *level : {"debug", "info", "warning", "critical"})
            expected.append(QStringLiteral("%1.%2=%3").arg(item->text(0), QLatin1String(level), value));
    }
    const QString rules = savedRules().toString();
    QCOMPARE(rules, expected.join(QLatin1Char('\n')));
    QVERIFY(rules.contains(
        QLatin1String("algotabs.debug=true\nalgotabs.info=true\nalgotabs.warning=true\nalgotabs.critical=true")));
    // Lines for categories that are not listed are gone; listed ones now
    // have all four levels as their rows say, in force too.
    QVERIFY(!rules.contains(QLatin1String("DeviceLinker")));
    QVERIFY(!rules.contains(QLatin1String("MapController")));
    QVERIFY(algotabs().isDebugEnabled());
    QVERIFY(!rosBridge().isInfoEnabled());
}

void tst_LoggingRule::enableAndDisableAll()
{
    QCOMPARE(tree->topLevelItem(0)->checkState(1), Qt::PartiallyChecked);

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("enableAllButton")), Qt::LeftButton);
    QString rules = savedRules().toString();
    QVERIFY(!rules.contains(QLatin1String("*.")));
    QVERIFY(!rules.contains(QLatin1String("=false")));
    QCOMPARE(rules.count(QLatin1String("=true")), 4 * (tree->topLevelItemCount() - 1));
    QCOMPARE(tree->topLevelItem(0)->checkState(1), Qt::PartiallyChecked);

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("disableAllButton")), Qt::LeftButton);
    rules = savedRules().toString();
    QVERIFY(!rules.contains(QLatin1String("=true")));
    QCOMPARE(rules.count(QLatin1String("=false")), 4 * (tree->topLevelItemCount() - 1));
    QVERIFY(!late->isCriticalEnabled());
    QVERIFY(!silent().isWarningEnabled());
    QCOMPARE(tree->topLevelItem(0)->checkState(1), Qt::PartiallyChecked);
}

void tst_LoggingRule::checkBoxesFilterLive()
{
    auto *view = window->findChild<QTextEdit *>(QStringLiteral("view"));
    QTreeWidgetItem *silentRow = row(QStringLiteral("orvanta.silent"));
    QCOMPARE(silentRow->checkState(1), Qt::Unchecked);

    qCWarning(silent, "muted line");
    QVERIFY(settle());
    QVERIFY(!view->toPlainText().contains(QLatin1String("muted line")));

    silentRow->setCheckState(1, Qt::Checked);
    qCDebug(silent, "heard line");
    QVERIFY(settle());
    QVERIFY(view->toPlainText().contains(QLatin1String("heard line")));

    // A category row cannot stay partly checked.
    silentRow->setCheckState(1, Qt::PartiallyChecked);
    QCOMPARE(silentRow->checkState(1), Qt::Unchecked);
    QVERIFY(savedRules().toString().contains(QLatin1String("orvanta.silent.debug=false")));
    QVERIFY(!silent().isDebugEnabled());

    // The global row's lines come first, so listed categories keep their own
    // state; Qt's categories, never listed, follow it.
    QTreeWidgetItem *global = tree->topLevelItem(0);
    global->setCheckState(1, Qt::Unchecked);
    QVERIFY(savedRules().toString().startsWith(
        QLatin1String("*.debug=false\n*.info=false\n*.warning=false\n*.critical=false\n")));
    QVERIFY(!qtOwn->isCriticalEnabled());
    global->setCheckState(1, Qt::Checked);
    QVERIFY(savedRules().toString().startsWith(
        QLatin1String("*.debug=true\n*.info=true\n*.warning=true\n*.critical=true\n")));
    QVERIFY(qtOwn->isDebugEnabled());
    QVERIFY(!silent().isDebugEnabled());
    row(QStringLiteral("orvanta.late"))->setCheckState(1, Qt::Checked);
    QVERIFY(late->isDebugEnabled());
}

void tst_LoggingRule::searchField()
{
    auto *filter = window->findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filtrer les catégories..."));
    QTest::keyClicks(filter, QStringLiteral("  ORVANTA.S"));

    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        const bool shown = i == 0 || item->text(0) == QLatin1String("orvanta.silent");
        QCOMPARE(item->isHidden(), !shown);
    }
    filter->clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        QVERIFY(!tree->topLevelItem(i)->isHidden());
}

void tst_LoggingRule::restoredRules_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("startup");
    QTest::addColumn<QString>("category");
    // What the next start shows: "key=value" lines it prints, "row:name:state"
    // for one row among the listed categories.
    QTest::addColumn<QStringList>("expected");

    const QString hostOn = QStringLiteral("host.debug=true\nhost.info=true\nhost.warning=true\nhost.critical=true");
    const QString globalOn = QStringLiteral("*.debug=true\n*.info=true\n*.warning=true\n*.critical=true");
    const QString globalOff = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n*.critical=false");

    QTest::newRow("start-up rules without saved ones")
        << QString() << hostOn << QString() << QStringList {"global=1", "row:host:2", "hostDebug=1"};
    QTest::newRow("saved rules win, and are in force")
        << QStringLiteral("host.debug=false\nhost.info=true") << hostOn << QString()
        << QStringList {"global=1", "row:host:0", "path=", "maxMb=10", "file=0", "hostDebug=0"};
    QTest::newRow("letter case ignored") << QStringLiteral(
        "HOST.Debug=TRUE\nhost.INFO=true\n host.warning=True \nhost.critical=true")
                                         << QString() << QString() << QStringList {"row:host:2"};
    QTest::newRow("rules of a.b count for a")
        << QStringLiteral("a.b.debug=true\na.b.info=true\na.b.warning=true\na.b.critical=true") << QString()
        << QStringLiteral("a") << QStringList {"row:host:0", "row:a:2"};
    QTest::newRow("global all on") << globalOn << QString() << QString() << QStringList {"global=2"};
    QTest::newRow("global all off") << globalOff << QString() << QString() << QStringList {"global=0", "hostDebug=0"};
    QTest::newRow("global mixed") << QStringLiteral("*.debug=true\n*.info=true\n*.warning=true\n*.critical=false")
                                  << QString() << QString() << QStringList {"global=1"};
}

void tst_LoggingRule::restoredRules()
{
    QFETCH(QString, saved);
    QFETCH(QString, startup);
    QFETCH(QString, category);
    QFETCH(QStringList, expected);

    // A settings folder of its own for the next start.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    if (!saved.isNull()) {
        QSettings settings(config.filePath(QStringLiteral("Talvek/Orvanta.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("DebugLogWindow/rules"), saved);
    }

    QProcess next;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    next.setProcessEnvironment(environment);
    QStringList arguments {QStringLiteral("--log"), QStringLiteral("started")};
    if (!startup.isEmpty())
        arguments << QStringLiteral("--rules") << startup;
    if (!category.isEmpty())
        arguments << QStringLiteral("--category") << category;
    next.start(QStringLiteral(LOGCONSOLEHOST), arguments);
    QVERIFY(next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
    const QString out = QString::fromUtf8(next.readAllStandardOutput());
    const QStringList lines = out.split(QLatin1Char('\n'));
    const QStringList rows =
        lines.filter(QRegularExpression(QStringLiteral("^rows="))).value(0).mid(5).split(QLatin1Char(','));
    for (const QString &entry : expected) {
        bool found;
        if (entry.startsWith(QLatin1String("row:")))
            found = rows.contains(entry.mid(4));
        else
            found = lines.contains(entry);
        QVERIFY2(found, qPrintable(entry + QStringLiteral(" does not hold:\n") + out));
    }
}

QTEST_MAIN(tst_LoggingRule)
#include "tst_loggingrule.moc"
