// Serves org.freedesktop.portal.Settings.Read on the session bus for the
// key "color-scheme" of "org.freedesktop.appearance", with the number held
// in the file given as the only argument (read at every call, so a test
// changes the desktop's setting by writing the file). Prints "ready" once
// it owns the portal's name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QTextStream>

class Settings
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit Settings(QString path)
        : valueFile(std::move(path))
    {
    }

public Q_SLOTS:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        QFile file(valueFile);
        file.open(QIODevice::ReadOnly);
        const uint scheme = file.readAll().trimmed().toUInt();
        // The portal wraps the value in one variant more than the method's
        // own "v" result.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

private:
    QString valueFile;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Settings settings(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}

#include "colorschemeportal.moc"
