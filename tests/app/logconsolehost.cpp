// A program start as the log console sees it: sets the start-up rules, opens
// the console, logs the lines given with --log (category "host") and one
// line in each category given with --category, then prints what the console
// restored from the settings and quits through the event loop, as the
// program does.
//   logconsolehost [--rules TEXT] [--log LINE]... [--category NAME]...
// Prints: "global=<check state>", "rows=<name>:<check state>,...",
// "path=<log file>", "maxMb=<limit>", "file=<0|1>", "hostDebug=<0|1>".
#include <app/logconsole/debuglogwindow.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(hostCategory, "host")

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));

    QString rules;
    QStringList lines;
    QList<QByteArray> categories;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--rules"))
            rules = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--log"))
            lines.append(args.at(i + 1));
        else if (args.at(i) == QLatin1String("--category"))
            categories.append(args.at(i + 1).toLatin1());
    }

    QLoggingCategory::setFilterRules(rules);
    DebugLogWindow::startup(true, rules);
    for (const QString &line : std::as_const(lines))
        qCInfo(hostCategory).noquote() << line;
    std::vector<std::unique_ptr<QLoggingCategory>> made;
    for (const QByteArray &name : std::as_const(categories)) {
        made.push_back(std::make_unique<QLoggingCategory>(name.constData()));
        qCWarning(*made.back(), "a line of %s", name.constData());
    }

    // Queued behind the lines above, so they are shown (and written) first.
    QMetaObject::invokeMethod(
        &app,
        [&app] {
            DebugLogWindow *window = DebugLogWindow::ensureWindow();
            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("tree"));
            QStringList rows;
            for (int i = 1; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *row = tree->topLevelItem(i);
                rows.append(QStringLiteral("%1:%2").arg(row->text(0)).arg(int(row->checkState(1))));
            }
            QTextStream out(stdout);
            out << "global=" << int(tree->topLevelItem(0)->checkState(1)) << '\n'
                << "rows=" << rows.join(QLatin1Char(',')) << '\n'
                << "path=" << window->findChild<QLineEdit *>(QStringLiteral("pathEdit"))->text() << '\n'
                << "maxMb=" << window->findChild<QSpinBox *>(QStringLiteral("maxMbSpin"))->value() << '\n'
                << "file=" << int(window->findChild<QCheckBox *>(QStringLiteral("fileCheck"))->isChecked()) << '\n'
                << "hostDebug=" << int(hostCategory().isDebugEnabled()) << '\n';
            out.flush();
            app.quit();
        },
        Qt::QueuedConnection);
    return app.exec();
}
