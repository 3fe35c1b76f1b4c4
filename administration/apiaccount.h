#pragma once

#include <administration/administration_global.h>
#include <administration/systemcontrolclient.h>

#include <functional>

class QObject;

// The account with which the program logs in to the onboard computer's API.
// No account is built in: it is kept in the credential store (the desktop's
// secret service), never in a settings file, and never logged.
namespace ApiAccount {

using LoadHandler = std::function<void(const SystemControlClient::Credentials &account)>;

// Calls DONE with the stored account (empty fields when none is stored), at
// once when the store knows it, else once the secret service has answered and
// only while CONTEXT lives.
ADMINISTRATION_EXPORT void load(const QObject *context, LoadHandler done);
ADMINISTRATION_EXPORT void save(const SystemControlClient::Credentials &account);

} // namespace ApiAccount
