/*
 * Turns a pass phrase into one settings string of four fields, namely scheme, rounds, salt and
 * derived key, and checks a typed phrase by deriving again with the stored rounds and salt. Both
 * ways go through derive, so trimming and encoding cannot drift apart.
 */
#include "overridepassphrase.h"

#include <support/secretcompare.h>

#include <QByteArrayList>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

namespace {

const QByteArray scheme = "pbkdf2-sha256";
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;

QByteArray derive(const QString &phrase, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, phrase.trimmed().toUtf8(), salt, rounds,
                                              keyBytes);
}

} // namespace

bool OverridePassPhrase::isConfigured()
{
    return !QSettings().value(settingsKey).toString().isEmpty();
}

void OverridePassPhrase::configure(const QString &phrase)
{
    QSettings settings;
    if (phrase.trimmed().isEmpty()) {
        settings.remove(settingsKey);
        return;
    }
    QByteArray salt(saltBytes, Qt::Uninitialized);
    // Filled as 32-bit words, 16 / 4 = 4 of them, so saltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltBytes / 4);
    const QByteArrayList record {scheme, QByteArray::number(iterations), salt.toBase64(),
                                 derive(phrase, salt, iterations).toBase64()};
    // Base64 has no dollar sign, so splitting there gives back exactly these four fields.
    settings.setValue(settingsKey, QString::fromLatin1(record.join('$')));
}

bool OverridePassPhrase::matches(const QString &phrase)
{
    const QByteArrayList record = QSettings().value(settingsKey).toString().toLatin1().split('$');
    if (record.size() != 4 || record.at(0) != scheme || phrase.trimmed().isEmpty())
        return false;
    bool ok = false;
    const int rounds = record.at(1).toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(record.at(2));
    const QByteArray expected = QByteArray::fromBase64(record.at(3));
    // The cap, 10,000,000 rounds, bounds the time a damaged record can cost.
    if (!ok || rounds < 1 || rounds > 100 * iterations || salt.isEmpty() || expected.size() != keyBytes)
        return false;
    return SecretCompare::equal(derive(phrase, salt, rounds), expected);
}
