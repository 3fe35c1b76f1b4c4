#include "onboardaccount.h"

#include "credentialstore.h"

#include <QObject>

#include <memory>

namespace {

// One per process: the account's writers and watchers may live in
// different plug-ins.
class AccountNotifier : public QObject
{
    Q_OBJECT

public:
    static AccountNotifier *instance()
    {
        static AccountNotifier notifier;
        return &notifier;
    }

Q_SIGNALS:
    void written(const OnboardAccount &account);
};

} // namespace

void OnboardAccount::read(const QObject *context, ReadHandler done)
{
    // The reads chain: each answers at once when its value is known, so a
    // known account reaches DONE within this call. The store answers only
    // while CONTEXT lives, so every later read is asked for a living one.
    auto store = std::make_shared<CredentialStore>();
    auto account = std::make_shared<OnboardAccount>();
    store->read(emailKey, context, [=](const QString &email) {
        account->login.email = email;
        store->read(apiPasswordKey, context, [=](const QString &password) {
            account->login.password = password;
            store->read(sudoPasswordKey, context, [=](const QString &sudo) {
                account->sudoPassword = sudo;
                done(*account);
            });
        });
    });
}

void OnboardAccount::write(const OnboardAccount &account)
{
    CredentialStore store;
    store.write(emailKey, account.login.email);
    store.write(apiPasswordKey, account.login.password);
    store.write(sudoPasswordKey, account.sudoPassword);
    Q_EMIT AccountNotifier::instance()->written(account);
}

void OnboardAccount::watch(const QObject *context, ReadHandler changed)
{
    QObject::connect(AccountNotifier::instance(), &AccountNotifier::written, context, std::move(changed));
}

#include "onboardaccount.moc"
