#include "credentialstore.h"

#include "administrationlog.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// One state for the whole process: the program and the device plug-in share
// this library, so both see the same values and the warning comes once.
struct StoreState
{
    QHash<QString, QString> known;
    bool memoryOnly = false;
};

StoreState &state()
{
    static StoreState instance;
    return instance;
}

QString cacheKey(const QString &service, const QString &key)
{
    return service + QLatin1Char('\n') + key;
}

// A job that failed for another reason than a missing entry means the
// secret service is not there (no session bus, no keyring, access refused):
// from then on memory holds the values.
void noteJobResult(const QKeychain::Job *job)
{
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound || state().memoryOnly)
        return;
    state().memoryOnly = true;
    qCWarning(administrationLog).noquote()
        << "[CredentialStore] No secret service reachable (" + job->errorString()
               + "): credentials are kept in memory only and are lost when the program ends";
}

// Jobs have no parent, so a write finishes even when the store that started
// it is gone.
template<typename Job>
Job *newJob(const QString &service, const QString &key)
{
    auto *job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

void startUpdate(QKeychain::Job *job)
{
    QObject::connect(job, &QKeychain::Job::finished, job, [job] { noteJobResult(job); });
    job->start();
}

} // namespace

CredentialStore::CredentialStore(QObject *parent)
    : QObject(parent)
{
}

QString CredentialStore::serviceName() const
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    return organisation.isEmpty() ? application : organisation + QLatin1Char('/') + application;
}

void CredentialStore::read(const QString &key, const QObject *context, ReadHandler done)
{
    const QString service = serviceName();
    const QString slot = cacheKey(service, key);
    const auto known = state().known.constFind(slot);
    if (known != state().known.constEnd() || state().memoryOnly) {
        done(known != state().known.constEnd() ? *known : QString());
        return;
    }

    auto *job = newJob<QKeychain::ReadPasswordJob>(service, key);
    QPointer<const QObject> guard(context);
    connect(job, &QKeychain::Job::finished, job, [job, slot, guard, done = std::move(done)] {
        noteJobResult(job);
        // A write or removal made while the read was on its way wins.
        auto found = state().known.constFind(slot);
        if (found == state().known.constEnd())
            found = state().known.insert(slot, job->error() == QKeychain::NoError ? job->textData() : QString());
        if (guard)
            done(*found);
    });
    job->start();
}

void CredentialStore::write(const QString &key, const QString &value)
{
    const QString service = serviceName();
    state().known.insert(cacheKey(service, key), value);
    if (state().memoryOnly)
        return;
    auto *job = newJob<QKeychain::WritePasswordJob>(service, key);
    job->setTextData(value);
    startUpdate(job);
}

void CredentialStore::remove(const QString &key)
{
    const QString service = serviceName();
    state().known.insert(cacheKey(service, key), QString());
    if (state().memoryOnly)
        return;
    startUpdate(newJob<QKeychain::DeletePasswordJob>(service, key));
}

bool CredentialStore::usesSecretService()
{
    return !state().memoryOnly;
}
