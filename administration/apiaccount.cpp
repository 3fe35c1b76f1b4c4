/*
 * Keeps the email and the password as two separate entries of the credential store and hands them
 * over together.
 */
#include "apiaccount.h"

#include "credentialstore.h"

namespace {

const QString emailKey = QStringLiteral("api_account_email");
const QString passwordKey = QStringLiteral("api_account_password");

} // namespace

void ApiAccount::load(const QObject *context, LoadHandler done)
{
    CredentialStore store;
    // The password is read only once the email has come, so DONE gets both in one call.
    store.read(emailKey, context, [context, done = std::move(done)](const QString &email) {
        CredentialStore().read(passwordKey, context, [email, done](const QString &password) {
            done(SystemControlClient::Credentials {email, password});
        });
    });
}

void ApiAccount::save(const SystemControlClient::Credentials &account)
{
    CredentialStore store;
    store.write(emailKey, account.email);
    store.write(passwordKey, account.password);
}
