#pragma once

#include <administration/administration_global.h>
#include <administration/systemcontrolclient.h>

#include <QObject>
#include <QString>

#include <functional>

// The account with which this workstation administers the onboard computers:
// the HTTP API login (e-mail and password) and the sudo password of the
// onboard account. All three live in the credential store, under the keys
// below; none is built in, and none is ever logged or shown.
class ADMINISTRATION_EXPORT OnboardAccount
{
public:
    static inline const QString emailKey = QStringLiteral("onboard/email");
    static inline const QString apiPasswordKey = QStringLiteral("onboard/apiPassword");
    static inline const QString sudoPasswordKey = QStringLiteral("onboard/sudoPassword");

    SystemControlClient::Credentials login;
    QString sudoPassword;

    using ReadHandler = std::function<void(const OnboardAccount &account)>;

    // Calls DONE with the stored account (empty values where nothing is
    // stored): at once when the store knows every value, else once the
    // secret service has answered, and only while CONTEXT lives.
    static void read(const QObject *context, ReadHandler done);
    // Stores ACCOUNT and tells every watcher of this process.
    static void write(const OnboardAccount &account);
    // Calls CHANGED with the account each time it is written, while CONTEXT
    // lives: a view that read the account before the operator entered it
    // gets the new one without being opened again.
    static void watch(const QObject *context, ReadHandler changed);
};
