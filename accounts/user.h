#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One local operator account: the record the login pages, the account file
// and the session share.
class User
{
public:
    enum Level { UserLevel = 0, DeveloperLevel = 1, AdministratorLevel = 2 };

    QString pseudo;
    QString firstName;
    QString lastName;
    QString image;
    QString salt;
    QString passwordHash;
    qint32 level = UserLevel;

    bool isValid() const { return !pseudo.isEmpty(); }

    static User fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    static int levelFromWord(const QString &word);
    static QString levelWord(int level);
};

Q_DECLARE_METATYPE(User)
