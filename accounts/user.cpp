/*
 * Converts account records to and from JSON, with the level held as a number in memory and as a
 * word in the file. Both directions use the same keys, so a key changed in one must change in the
 * other.
 */
#include "user.h"

#include <QJsonValue>

namespace {

// A missing key or a value that is not a string gives an empty string.
QString stringMember(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Registered when the library is loaded, so the record can travel as a
// signal argument under the name "User" before anyone asks for it.
[[maybe_unused]] const int userMetaTypeId = qRegisterMetaType<User>("User");

} // namespace

User User::fromJson(const QJsonObject &object)
{
    User user;
    user.pseudo = stringMember(object, "pseudo");
    user.firstName = stringMember(object, "firstName");
    user.lastName = stringMember(object, "lastName");
    user.image = stringMember(object, "image");
    user.salt = stringMember(object, "salt");
    user.passwordHash = stringMember(object, "passwordHash");
    user.level = levelFromWord(stringMember(object, "level"));
    return user;
}

// The salt and digest are included: a caller that stores the object elsewhere removes them first.
QJsonObject User::toJson() const
{
    return QJsonObject {
        {QStringLiteral("pseudo"), pseudo},
        {QStringLiteral("firstName"), firstName},
        {QStringLiteral("lastName"), lastName},
        {QStringLiteral("image"), image},
        {QStringLiteral("salt"), salt},
        {QStringLiteral("passwordHash"), passwordHash},
        {QStringLiteral("level"), levelWord(level)},
    };
}

// Ignores case and falls back to the lowest level: "ADMIN" gives 2, "boss" or an empty word gives
// 0.
int User::levelFromWord(const QString &word)
{
    if (word.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0)
        return AdministratorLevel;
    if (word.compare(QLatin1String("dev"), Qt::CaseInsensitive) == 0)
        return DeveloperLevel;
    return UserLevel;
}

QString User::levelWord(int level)
{
    switch (level) {
    case AdministratorLevel:
        return QStringLiteral("admin");
    case DeveloperLevel:
        return QStringLiteral("dev");
    // A number outside the enumeration, such as 7, is written as "user".
    default:
        return QStringLiteral("user");
    }
}
