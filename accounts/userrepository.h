#pragma once

#include "user.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// The local account file "users.json": read whole when the repository is
// built, written whole after each change. Callers build one, do one operation
// and drop it, so every repository sees the file as it is.
//
// A change is made under a lock file beside the accounts, with the file read
// again under the lock, so that two programs adding accounts at once lose
// none. The file is written through a checked atomic write, readable by its
// owner only: a full disk or a read-only folder leaves the former content
// whole and says what went wrong (errorString()).
//
// Passwords are kept as salted PBKDF2-HMAC-SHA256 digests whose stored text
// names the scheme and the iteration count. Records of the older form (one
// SHA-256 over salt and password), and those with fewer iterations than the
// current count, are still accepted at login and rewritten in the current
// form on the spot. A count above maximumIterations marks a damaged record:
// it is refused rather than left to hold the login for minutes.
class UserRepository : public QObject
{
    Q_OBJECT

public:
    static constexpr int pbkdf2Iterations = 310000;
    static constexpr int maximumIterations = 4 * pbkdf2Iterations;
    static constexpr int saltBytes = 16;

    explicit UserRepository(const QString &filePath = defaultFilePath(), QObject *parent = nullptr);

    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    void load();
    // Writes every account of this repository to the file, under the lock.
    bool save();

    // Whether an account above "User" may be created. Without an
    // administrator's word it may only be the very first account, which is
    // checked under the lock: two programs signing up at once on an empty
    // store never both get one.
    enum class Privilege { Approved, FirstAccountOnly };

    bool addUser(const QString &pseudo, const QString &password, const QString &firstName, const QString &lastName,
                 const QString &image, int level, Privilege privilege = Privilege::Approved);
    bool addUser(const QJsonObject &account, Privilege privilege = Privilege::Approved);
    bool authenticate(const QString &pseudo, const QString &password, User &user);
    bool contains(const QString &pseudo) const { return m_users.contains(pseudo); }
    User user(const QString &pseudo) const { return m_users.value(pseudo); }
    QStringList pseudos() const;

    // The file exists but holds no account list that can be read. Such a
    // store counts as one that holds accounts: nobody may take it for new.
    bool isUnreadable() const { return m_unreadable; }
    bool holdsAccounts() const { return m_unreadable || !m_users.isEmpty(); }
    // Where the last save moved an unreadable file before starting a new
    // one; empty when it moved nothing.
    QString setAsidePath() const { return m_setAsidePath; }
    // Why the last change or login failed for a reason other than a wrong
    // pseudo or password, in the operator's words; empty otherwise.
    QString errorString() const { return m_error; }

    // The stored text of a password under a hexadecimal salt, in the current
    // scheme: "pbkdf2-sha256$<iterations>$<64 lowercase hexadecimal digits>".
    static QString hashPassword(const QString &password, const QString &salt, int iterations = pbkdf2Iterations);
    static QByteArray randomBytes(int count);

private:
    enum class Match { No, Current, Outdated, Damaged };

    static QString legacyDigest(const QString &password, const QString &salt);
    static Match passwordMatches(const QString &password, const User &stored);
    static User withNewPassword(const User &record, const QString &password);
    bool upgrade(const User &verified, const QString &password);
    // Writes the accounts; the caller holds the lock.
    bool write();

    QString m_filePath;
    QHash<QString, User> m_users;
    // The file existed but could not be read as an account list: it is moved
    // aside before anything replaces it.
    bool m_unreadable = false;
    QString m_setAsidePath;
    QString m_error;
};
