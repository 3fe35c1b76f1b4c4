#pragma once

#include "user.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// The local account file "users.json": read whole when the repository is
// built, written whole (atomically) after each change. Callers build one,
// do one operation and drop it, so every repository sees the file as it is.
//
// Passwords are kept as salted PBKDF2-HMAC-SHA256 digests whose stored text
// names the scheme and the iteration count. Records of the older form (one
// SHA-256 over salt and password) are still accepted at login and rewritten
// in the current form on the spot.
class UserRepository : public QObject
{
    Q_OBJECT

public:
    static constexpr int pbkdf2Iterations = 310000;
    static constexpr int saltBytes = 16;

    explicit UserRepository(const QString &filePath = defaultFilePath(), QObject *parent = nullptr);

    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    void load();
    bool save();

    bool addUser(const QString &pseudo, const QString &password, const QString &firstName,
                 const QString &lastName, const QString &image, int level);
    bool addUser(const QJsonObject &account);
    bool authenticate(const QString &pseudo, const QString &password, User &user);
    bool contains(const QString &pseudo) const { return m_users.contains(pseudo); }
    User user(const QString &pseudo) const { return m_users.value(pseudo); }
    QStringList pseudos() const;

    // The stored text of a password under a hexadecimal salt, in the current
    // scheme: "pbkdf2-sha256$<iterations>$<64 lowercase hexadecimal digits>".
    static QString hashPassword(const QString &password, const QString &salt,
                                int iterations = pbkdf2Iterations);
    static QByteArray randomBytes(int count);

private:
    static QString legacyDigest(const QString &password, const QString &salt);
    static bool passwordMatches(const QString &password, const User &stored, bool *legacy);

    QString m_filePath;
    QHash<QString, User> m_users;
    // The file existed but could not be read as an account list: it is moved
    // aside before anything replaces it.
    bool m_unreadable = false;
};
