/*
 * Looks the registry value up anew on each call: 0 means dark, another number light, and a missing
 * value no preference.
 */
#include "systemtheme.h"

#include <QSettings>

std::optional<bool> SystemTheme::appsUseLightTheme()
{
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant value = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (!value.isValid())
        return std::nullopt;
    return value.toUInt() != 0;
}
