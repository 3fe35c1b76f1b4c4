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

    void login(User u);
    void logout();

    void saveSession();
    void restoreSession();

Q_SIGNALS:
    void userLoggedIn(User u);
    void userLoggedOut();

private:
    UserAccess();

    std::optional<User> m_current;
};
