#pragma once

#include "user.h"

#include <QLoggingCategory>
#include <QObject>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcUserAccess)

// The logged-in operator, one per process, remembered across program runs in
// the settings key "session/userJson" and announced to the pages when it
// changes.
//
// The remembered value carries neither salt nor password digest: it only
// names the account, and a restored session takes the account (its level
// above all) from "users.json", so an edited settings file cannot raise
// anybody's level.
class UserAccess : public QObject
{
    Q_OBJECT

public:
    static UserAccess *instance();

    const User *currentUser();

    // Both return false when the settings file refused the change (a full
    // disk, a read-only file): the operator is logged in or out all the same,
    // the file keeps what it held, and the caller tells the operator.
    bool login(User u);
    bool logout();

    bool saveSession();
    void restoreSession();
    // What the operator is told when login() or logout() returned false.
    static QString unsavedSessionText();

Q_SIGNALS:
    void userLoggedIn(User u);
    void userLoggedOut();

private:
    UserAccess();

    std::optional<User> m_current;
};
