/*
 * Fixes how a User passes to and from JSON: the level word becomes a number from 0 to 2 on reading
 * and one of three words on writing. Case is ignored in that word but spaces are not, and whatever
 * is not recognised falls to 0, the lowest level. The other fields must survive a round trip as
 * strings, and the type must travel in a QVariant.
 */
#include <accounts/user.h>

#include <QJsonArray>
#include <QMetaType>
#include <QtTest>

class TestUser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelWords_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<int>("level");
        QTest::newRow("admin") << QJsonValue("admin") << 2;
        QTest::newRow("ADMIN") << QJsonValue("ADMIN") << 2;
        QTest::newRow("aDmIn") << QJsonValue("aDmIn") << 2;
        QTest::newRow("Dev") << QJsonValue("Dev") << 1;
        QTest::newRow("user") << QJsonValue("user") << 0;
        QTest::newRow("other word") << QJsonValue("root") << 0;
        QTest::newRow("padded") << QJsonValue(" admin") << 0;
        QTest::newRow("empty") << QJsonValue("") << 0;
        QTest::newRow("number 2") << QJsonValue(2) << 0;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
    }

    void levelWords()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(int, level);
        QJsonObject object {{"pseudo", "p"}};
        // The undefined row stands for a record without a level key, so nothing is inserted for
        // it.
        if (!stored.isUndefined())
            object.insert("level", stored);
        const User user = User::fromJson(object);
        QCOMPARE(user.level, level);
        // Written back, only the three words exist.
        QCOMPARE(user.toJson().value("level").toString(), QStringList({"user", "dev", "admin"}).at(level));
    }

    void anyOtherLevelIsWrittenAsUser()
    {
        QCOMPARE(User::levelWord(7), QStringLiteral("user"));
        QCOMPARE(User::levelWord(-1), QStringLiteral("user"));
    }

    void jsonRoundTripAndNonStrings()
    {
        const QJsonObject object {
            {"level", "dev"},         {"pseudo", "Zoé"}, {"firstName", "Zoé"},    {"lastName", 42},
            {"image", QJsonArray {}}, {"salt", "00ff"},  {"passwordHash", "abc"},
        };
        const User user = User::fromJson(object);
        QCOMPARE(user.pseudo, QStringLiteral("Zoé"));
        QCOMPARE(user.lastName, QString());
        QCOMPARE(user.image, QString());
        QVERIFY(user.isValid());
        QVERIFY(!User().isValid());

        const QJsonObject written = user.toJson();
        QCOMPARE(written.keys(),
                 QStringList({"firstName", "image", "lastName", "level", "passwordHash", "pseudo", "salt"}));
        for (const QJsonValue &value : written)
            QVERIFY(value.isString());
        // Compared with the first writing, not with the input: 42 and the array were read as empty
        // strings, so only from there on is the round trip exact.
        QCOMPARE(User::fromJson(written).toJson(), written);
    }

    void knownToTheMetaTypeSystem()
    {
        // Asked before fromValue() below, which might register the type by itself and hide a
        // missing registration.
        QVERIFY(QMetaType::fromName("User").isValid());
        User user;
        user.pseudo = QStringLiteral("bob");
        const QVariant carried = QVariant::fromValue(user);
        QCOMPARE(carried.value<User>().pseudo, QStringLiteral("bob"));
    }
};

QTEST_GUILESS_MAIN(TestUser)
#include "tst_user.moc"
