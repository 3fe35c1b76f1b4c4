// Changes a table of the store just before the application ends, so that only
// the store's own flush at the end can save it.
//   quobbaquitter ROOT quit|noloop
// With "quit" the change is made in the event loop's last turn and the
// program prints whether the table file was there when exec() returned.
//   quobbaquitter ROOT add PREFIX COUNT
// Adds COUNT rows "PREFIX-n" to the table "offline_zones", one every few
// milliseconds while the store writes them, as a second program sharing the
// store would.
#include <geoservices/quobbadb.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QuobbaDb *db = QuobbaDb::instance();
    db->setStorageRoot(args.at(1));
    const QString table = QStringLiteral("late");
    const QString file = args.at(1) + QStringLiteral("/late.json");

    if (args.at(2) == QLatin1String("add") && args.size() >= 5) {
        const QString prefix = args.at(3);
        const int count = args.at(4).toInt();
        int added = 0;
        QTimer adder;
        QObject::connect(&adder, &QTimer::timeout, &app, [&] {
            db->upsert(QStringLiteral("offline_zones"), QStringLiteral("%1-%2").arg(prefix).arg(added),
                       {{QStringLiteral("map"), prefix}, {QStringLiteral("zoom"), 3}});
            if (++added == count)
                app.quit();
        });
        adder.start(3);
        return app.exec();
    }
    if (args.at(2) == QLatin1String("noloop")) {
        db->upsert(table, QStringLiteral("row"), {{QStringLiteral("v"), 1}});
        return 0;
    }
    QTimer::singleShot(0, &app, [&] {
        db->upsert(table, QStringLiteral("row"), {{QStringLiteral("v"), 1}});
        app.quit();
    });
    app.exec();
    // Read straight from disk, before any later flush could run.
    QFile written(file);
    if (written.open(QIODevice::ReadOnly) && written.readAll().contains("\"row\""))
        std::puts("written before exec returned");
    return 0;
}
