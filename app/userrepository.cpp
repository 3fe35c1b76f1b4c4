/*
 * Keeps accounts in a hash by pseudo, filled from a JSON array by load() and written back by
 * save(). The constructor loads, and later calls work on the hash: addUser() and a login that
 * upgrades an old record edit it, call save(), and undo the edit if that fails. authenticate()
 * relies on passwordMatches(), which picks the digest by the form of the stored text. m_unreadable
 * carries a failed read from load() to save().
 */
#include "userrepository.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString schemeTag = QStringLiteral("pbkdf2-sha256");
const QChar separator = QLatin1Char('$');

// Compares two digests in time that depends on their length only, so a
// timing probe learns nothing about how many leading characters matched.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

UserRepository::UserRepository(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath.isEmpty() ? defaultFilePath() : filePath)
{
    load();
}

QString UserRepository::defaultFilePath()
{
    // The location is built from the application's names, so these must be set before the first
    // call. The folder is made here because QSaveFile does not create one.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QDir::separator() + QStringLiteral("users.json");
}

void UserRepository::load()
{
    m_users.clear();
    m_unreadable = false;

    QFile file(m_filePath);
    // A missing file is a normal first start: the list stays empty and save() creates the file. An
    // empty file or a lone JSON object counts as unreadable instead.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isArray()) {
        m_unreadable = true;
        return;
    }

    const QJsonArray accounts = document.array();
    for (const QJsonValue &element : accounts) {
        if (!element.isObject())
            continue;
        const User user = User::fromJson(element.toObject());
        // The first record of a pseudo wins.
        if (user.pseudo.isEmpty() || m_users.contains(user.pseudo))
            continue;
        m_users.insert(user.pseudo, user);
    }
}

bool UserRepository::save()
{
    if (m_unreadable && QFileInfo::exists(m_filePath)) {
        const QString backup = m_filePath + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        // QFile::rename does not overwrite, so a failure here leaves both files alone and ends the
        // save. If the write below fails after a successful move, the flag stays set, but the
        // existence check prevents a second move.
        if (!QFile::rename(m_filePath, backup))
            return false;
    }

    QList<User> users = m_users.values();
    // A QHash has no fixed order; sorting keeps the file's order stable between saves.
    std::sort(users.begin(), users.end(), [](const User &a, const User &b) { return a.pseudo < b.pseudo; });
    QJsonArray accounts;
    for (const User &user : std::as_const(users))
        accounts.append(user.toJson());

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write needs no check here: QSaveFile remembers it, and commit() then returns false
    // and leaves the previous file in place.
    file.write(QJsonDocument(accounts).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return false;
    m_unreadable = false;
    return true;
}

bool UserRepository::addUser(const QString &pseudo, const QString &password, const QString &firstName,
                             const QString &lastName, const QString &image, int level)
{
    if (m_users.contains(pseudo))
        return false;

    User user;
    user.pseudo = pseudo;
    user.firstName = firstName;
    user.lastName = lastName;
    user.image = image;
    user.level = level;
    user.salt = QString::fromLatin1(randomBytes(saltBytes).toHex());
    user.passwordHash = hashPassword(password, user.salt);

    m_users.insert(pseudo, user);
    if (!save()) {
        m_users.remove(pseudo);
        return false;
    }
    return true;
}

bool UserRepository::addUser(const QJsonObject &account)
{
    const auto text = [&account](const char *key) { return account.value(QLatin1String(key)).toString(); };
    return addUser(text("pseudo"), text("password"), text("firstName"), text("lastName"), text("image"),
                   User::levelFromWord(text("level")));
}

bool UserRepository::authenticate(const QString &pseudo, const QString &password, User &user)
{
    const auto it = m_users.find(pseudo);
    if (it == m_users.end())
        return false;

    bool legacy = false;
    if (!passwordMatches(password, *it, &legacy))
        return false;

    if (legacy) {
        // Move the account to the current scheme while its password is at
        // hand. Should the file refuse the write, the login still stands and
        // the record keeps its former form on disk.
        const User former = *it;
        it->salt = QString::fromLatin1(randomBytes(saltBytes).toHex());
        it->passwordHash = hashPassword(password, it->salt);
        if (!save())
            m_users.insert(pseudo, former);
    }
    // Read after the upgrade, so the caller gets the salt and digest now held. On failure user is
    // left untouched.
    user = m_users.value(pseudo);
    return true;
}

QStringList UserRepository::pseudos() const
{
    QStringList names = m_users.keys();
    names.sort();
    return names;
}

QString UserRepository::hashPassword(const QString &password, const QString &salt, int iterations)
{
    // The salt is decoded first: the 32 hexadecimal digits made by addUser() give 16 raw bytes.
    // The 32-byte key becomes 64 digits.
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
    // For a count of 6, one word fills bytes 0 to 3 and half of a second fills bytes 4 and 5. A
    // count of 16 leaves no rest.
    if (const int rest = count % 4) {
        const quint32 word = generator->generate();
        memcpy(bytes.data() + 4 * words, &word, rest);
    }
    return bytes;
}

QString UserRepository::legacyDigest(const QString &password, const QString &salt)
{
    // Salt first, then password: the other order would match no record of the older form.
    QByteArray input = QByteArray::fromHex(salt.toUtf8());
    input.append(password.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

bool UserRepository::passwordMatches(const QString &password, const User &stored, bool *legacy)
{
    const QStringList parts = stored.passwordHash.split(separator);
    if (parts.size() == 3 && parts.at(0) == schemeTag) {
        *legacy = false;
        bool numeric = false;
        // The record's own count is used, so a change of pbkdf2Iterations leaves existing records
        // valid. It does not rewrite them either, since legacy is false here.
        const int iterations = parts.at(1).toInt(&numeric);
        if (!numeric || iterations <= 0)
            return false;
        const QString computed = hashPassword(password, stored.salt, iterations);
        return constantTimeEquals(computed.toLatin1(), stored.passwordHash.toLatin1());
    }
    *legacy = true;
    // An empty stored text ends here and fails on length against the 64 computed digits.
    return constantTimeEquals(legacyDigest(password, stored.salt).toLatin1(), stored.passwordHash.toUtf8());
}
