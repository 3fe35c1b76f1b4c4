/*
 * Loads the account list into a hash keyed by pseudo, checks passwords against it and writes it
 * back. addUser() and upgrade() follow one order: hash the password, take the lock, load() again,
 * test again, change the hash, write(), and undo the change in memory if the write fails.
 * authenticate() calls upgrade() when a correct password is stored in an outdated form. load()
 * sets the unreadable mark, and write() obeys it by moving the file aside first.
 */
#include "userrepository.h"

#include "lockproblem.h"

#include <support/atomicfile.h>
#include <support/secretcompare.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString schemeTag = QStringLiteral("pbkdf2-sha256");
const QChar separator = QLatin1Char('$');
// How long a change waits for another program's change to the accounts.
constexpr int lockWaitMs = 10000;

// The lock file beside the accounts, held while one program reads, changes
// and writes them.
class StoreLock
{
public:
    // Waits up to ten seconds for the lock. m_path is declared before m_lock because the lock is
    // built from it; the lock is released when this object goes out of scope.
    explicit StoreLock(const QString &accountsPath)
        : m_path(accountsPath + QStringLiteral(".lock"))
        , m_lock(m_path)
    {
        m_locked = m_lock.tryLock(lockWaitMs);
    }

    bool isLocked() const { return m_locked; }

    // Meaningful only after isLocked() returned false: a lock held elsewhere asks for a retry,
    // other errors get their cause from LockProblem.
    QString problem() const
    {
        if (m_lock.error() == QLockFile::LockFailedError)
            return UserRepository::tr("Le fichier des comptes est occupé par un autre programme. Réessayez.");
        return LockProblem::describe(m_lock, m_path) + QLatin1Char(' ')
               + UserRepository::tr("Les comptes n'ont pas pu être enregistrés.");
    }

private:
    QString m_path;
    QLockFile m_lock;
    bool m_locked = false;
};

} // namespace

UserRepository::UserRepository(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath.isEmpty() ? defaultFilePath() : filePath)
{
    load();
}

QString UserRepository::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QDir::separator() + QStringLiteral("users.json");
}

void UserRepository::load()
{
    m_users.clear();
    m_unreadable = false;

    QFile file(m_filePath);
    // A missing file is a new store, not an unreadable one: the list stays empty and the mark
    // stays false.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    // An empty or truncated file fails this test too, since it does not parse as a JSON array.
    if (!document.isArray()) {
        m_unreadable = true;
        return;
    }

    const QJsonArray accounts = document.array();
    for (const QJsonValue &element : accounts) {
        if (!element.isObject())
            continue;
        const User user = User::fromJson(element.toObject());
        // Of two records with the same pseudo, the first in the file is kept.
        if (user.pseudo.isEmpty() || m_users.contains(user.pseudo))
            continue;
        m_users.insert(user.pseudo, user);
    }
}

bool UserRepository::save()
{
    m_error.clear();
    const StoreLock lock(m_filePath);
    if (!lock.isLocked()) {
        m_error = lock.problem();
        return false;
    }
    return write();
}

bool UserRepository::write()
{
    m_setAsidePath.clear();
    const QString native = QDir::toNativeSeparators(m_filePath);
    if (m_unreadable && QFileInfo::exists(m_filePath)) {
        const QString aside = m_filePath + QStringLiteral(".unreadable-")
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        if (!QFile::rename(m_filePath, aside)) {
            m_error = tr("Le fichier des comptes %1 est illisible et n'a pas pu être mis de côté.").arg(native);
            return false;
        }
        // It holds the same salts and digests as the accounts did.
        QFile::setPermissions(aside, AtomicFile::ownerOnly);
        m_setAsidePath = aside;
    }

    QList<User> users = m_users.values();
    // A hash has no fixed order; sorting gives the same accounts the same file text each time.
    std::sort(users.begin(), users.end(), [](const User &a, const User &b) { return a.pseudo < b.pseudo; });
    QJsonArray accounts;
    for (const User &user : std::as_const(users))
        accounts.append(user.toJson());

    QString error;
    if (!AtomicFile::write(m_filePath, QJsonDocument(accounts).toJson(QJsonDocument::Indented), &error,
                           AtomicFile::ownerOnly)) {
        m_error = error;
        // Never leave the store missing: a missing store reads as a new one.
        if (!m_setAsidePath.isEmpty() && QFile::rename(m_setAsidePath, m_filePath))
            m_setAsidePath.clear();
        return false;
    }
    // Reached only after a successful write; after a failure the mark stays, and a later write
    // tries to set the file aside again.
    m_unreadable = false;
    return true;
}

bool UserRepository::addUser(const QString &pseudo, const QString &password, const QString &firstName,
                             const QString &lastName, const QString &image, int level, Privilege privilege)
{
    m_error.clear();
    // A pseudo already known here is refused before the slow hashing; the test is repeated under
    // the lock.
    if (m_users.contains(pseudo))
        return false;

    User user;
    user.pseudo = pseudo;
    user.firstName = firstName;
    user.lastName = lastName;
    user.image = image;
    user.level = level;
    // Hashing takes a good part of a second: it is done before the lock.
    user = withNewPassword(user, password);

    const StoreLock lock(m_filePath);
    if (!lock.isLocked()) {
        m_error = lock.problem();
        return false;
    }
    // Another program may have added accounts since this one was built.
    load();
    if (m_users.contains(pseudo)) {
        m_error = tr("Ce pseudo est déjà utilisé.");
        return false;
    }
    // With one account in the file, a request for level 2 under FirstAccountOnly is refused; on an
    // empty store it passes. An unreadable store counts as holding accounts, so it refuses too.
    if (level > User::UserLevel && privilege == Privilege::FirstAccountOnly && holdsAccounts()) {
        m_error = tr("Un compte Dev ou Admin doit être confirmé par un administrateur.");
        return false;
    }
    m_users.insert(pseudo, user);
    if (!write()) {
        m_users.remove(pseudo);
        return false;
    }
    return true;
}

bool UserRepository::addUser(const QJsonObject &account, Privilege privilege)
{
    const auto text = [&account](const char *key) { return account.value(QLatin1String(key)).toString(); };
    return addUser(text("pseudo"), text("password"), text("firstName"), text("lastName"), text("image"),
                   User::levelFromWord(text("level")), privilege);
}

// USER is filled only when the result is true. A false result with an empty errorString() means an
// unknown pseudo or a wrong password.
bool UserRepository::authenticate(const QString &pseudo, const QString &password, User &user)
{
    m_error.clear();
    const auto it = m_users.constFind(pseudo);
    if (it == m_users.constEnd())
        return false;
    // A copy, because upgrade() reloads m_users and would leave the iterator dangling.
    const User stored = *it;

    switch (passwordMatches(password, stored)) {
    case Match::No:
        return false;
    case Match::Damaged:
        m_error = tr("Le compte %1 est endommagé dans le fichier des comptes %2.")
                      .arg(pseudo, QDir::toNativeSeparators(m_filePath));
        return false;
    case Match::Outdated:
        // Should the file refuse the write, the login still stands and the
        // record keeps its former form on disk.
        user = upgrade(stored, password) ? m_users.value(pseudo) : stored;
        return true;
    case Match::Current:
        break;
    }
    user = stored;
    return true;
}

bool UserRepository::upgrade(const User &verified, const QString &password)
{
    const User renewed = withNewPassword(verified, password);
    const StoreLock lock(m_filePath);
    if (!lock.isLocked()) {
        m_error = lock.problem();
        return false;
    }
    // Only the record that was checked is replaced: not one that another
    // program has changed meanwhile, and nothing in a store that can no
    // longer be read.
    load();
    const auto it = m_users.constFind(verified.pseudo);
    // Salt and digest together identify the record that was verified: a password changed by
    // another program shows here and is kept.
    if (it == m_users.constEnd() || it->salt != verified.salt || it->passwordHash != verified.passwordHash)
        return false;
    m_users.insert(verified.pseudo, renewed);
    if (!write()) {
        m_users.insert(verified.pseudo, verified);
        return false;
    }
    return true;
}

// A new salt is drawn each time, so the same password gives different digests in different
// records. The 16 random bytes become 32 hexadecimal digits.
User UserRepository::withNewPassword(const User &record, const QString &password)
{
    User renewed = record;
    renewed.salt = QString::fromLatin1(randomBytes(saltBytes).toHex());
    renewed.passwordHash = hashPassword(password, renewed.salt);
    return renewed;
}

QStringList UserRepository::pseudos() const
{
    QStringList names = m_users.keys();
    names.sort();
    return names;
}

// The salt is decoded from hexadecimal to bytes before use, and the 32-byte key is written as 64
// digits. The count travels in the text so that passwordMatches() can repeat the same computation.
QString UserRepository::hashPassword(const QString &password, const QString &salt, int iterations)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              QByteArray::fromHex(salt.toUtf8()), iterations, 32);
    return schemeTag + separator + QString::number(iterations) + separator + QString::fromLatin1(key.toHex());
}

QByteArray UserRepository::randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator *generator = QRandomGenerator::global();
    const int words = count / 4;
    for (int i = 0; i < words; ++i) {
        const quint32 word = generator->generate();
        memcpy(bytes.data() + 4 * i, &word, 4);
    }
    // For a count of 18, four words fill 16 bytes and two bytes of a fifth word fill the rest.
    if (const int rest = count % 4) {
        const quint32 word = generator->generate();
        memcpy(bytes.data() + 4 * words, &word, rest);
    }
    return bytes;
}

// The order matters: salt bytes first, then the UTF-8 password, or old records would no longer
// match.
QString UserRepository::legacyDigest(const QString &password, const QString &salt)
{
    QByteArray input = QByteArray::fromHex(salt.toUtf8());
    input.append(password.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

UserRepository::Match UserRepository::passwordMatches(const QString &password, const User &stored)
{
    const QStringList parts = stored.passwordHash.split(separator);
    if (parts.size() == 3 && parts.at(0) == schemeTag) {
        bool numeric = false;
        const int iterations = parts.at(1).toInt(&numeric);
        // The limit is 4 * 310000 = 1240000: a count of 1240000 is computed, while 1240001 or 0 is
        // refused before any hashing.
        if (!numeric || iterations <= 0 || iterations > maximumIterations)
            return Match::Damaged;
        const QString computed = hashPassword(password, stored.salt, iterations);
        if (!SecretCompare::equal(computed.toLatin1(), stored.passwordHash.toLatin1()))
            return Match::No;
        // A correct password at 100000 iterations is Outdated, at 310000 or above Current, so a
        // higher count is never lowered.
        return iterations < pbkdf2Iterations ? Match::Outdated : Match::Current;
    }
    // Text without the tagged three-part form is taken for an old digest; a match is Outdated
    // whatever else holds, and so leads to an upgrade.
    return SecretCompare::equal(legacyDigest(password, stored.salt).toLatin1(), stored.passwordHash.toUtf8())
               ? Match::Outdated
               : Match::No;
}
