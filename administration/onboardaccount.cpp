#include "onboardaccount.h"

#include "credentialstore.h"

#include <memory>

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
}
