#pragma once

#include <administration/administration_global.h>

#include <QObject>
#include <QString>

#include <functional>

// Secrets of the administration (the API session token, the operator's
// passwords for the onboard computer) kept in the desktop's secret service,
// under the application's organisation and name. Where no secret service can
// be reached they stay in this process's memory only, after one warning:
// nothing secret ever goes into a settings file or a log.
//
// Values read, written or removed are remembered for the life of the process,
// so a read after a write or a removal answers at once; only the first read of
// a key goes to the secret service and answers later.
class ADMINISTRATION_EXPORT CredentialStore : public QObject
{
    Q_OBJECT

public:
    using ReadHandler = std::function<void(const QString &value)>;

    explicit CredentialStore(QObject *parent = nullptr);

    // Calls DONE with the value of KEY (empty when there is none), at once
    // when the value is known, else when the secret service has answered and
    // only while CONTEXT lives.
    void read(const QString &key, const QObject *context, ReadHandler done);
    void write(const QString &key, const QString &value);
    void remove(const QString &key);

    // False once the secret service has failed and memory took its place.
    static bool usesSecretService();

private:
    QString serviceName() const;
};
