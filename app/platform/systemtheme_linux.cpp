#include "systemtheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QtGlobal>

namespace {

// The appearance namespace of the desktop settings portal: 0 no
// preference, 1 prefer dark, 2 prefer light.
std::optional<bool> portalColorScheme()
{
    // Without an explicit session bus address libdbus would try to autolaunch
    // a bus of its own: a desktop session always sets the address.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // The setting is read on every poll: never start a portal just for that,
    // and never hold the GUI thread for long on a bus that does not answer.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 300);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;

    // Read answers a variant holding a variant; unwrap as many as there are.
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();

    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (scheme == 1)
        return false;
    if (scheme == 2)
        return true;
    return std::nullopt;
}

} // namespace

std::optional<bool> SystemTheme::appsUseLightTheme()
{
    const QString forced = qEnvironmentVariable("OV_COLOR_SCHEME").trimmed().toLower();
    if (forced == QLatin1String("light"))
        return true;
    if (forced == QLatin1String("dark"))
        return false;
    return portalColorScheme();
}
