/*
 * Checks that normalizeInfo() drops time stamp keys at any depth and puts arrays in a fixed order,
 * and that an input and its normalised form give the same digest.
 */
#include <devicehost/deviceinfodigest.h>

#include <QJsonDocument>
#include <QTest>

class tst_DeviceInfoDigest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_data();
    void normalize();
};

void tst_DeviceInfoDigest::normalize_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("normalized");

    QTest::newRow("time stamp keys in any case, at any depth") << QByteArray(
        R"([{"a":1,"UpdateDateTime":"x","n":{"LAST_SEEN":2,"lastseen":3,"seenat":4,"Seen_At":5,"keep":6}}])")
                                                               << QByteArray(R"([{"a":1,"n":{"keep":6}}])");
    QTest::newRow("objects sorted by their compact text") << QByteArray(R"([{"name":"b"},{"name":"a"},{"age":1}])")
                                                          << QByteArray(R"([{"age":1},{"name":"a"},{"name":"b"}])");
    // The string sorts under the key {}, and a closing brace compares above the quote that opens a
    // member name. So "text" lands after both objects although it came second.
    QTest::newRow("non-objects sort as an empty object")
        << QByteArray(R"([{"x":1},"text",{"a":0}])") << QByteArray(R"([{"a":0},{"x":1},"text"])");
    QTest::newRow("arrays inside objects are normalised too")
        << QByteArray(R"([{"v":[{"u":2,"seen_at":1},{"u":1}]}])") << QByteArray(R"([{"v":[{"u":1},{"u":2}]}])");
    QTest::newRow("similar keys stay") << QByteArray(R"([{"lastSeenBy":"me","seen":1}])")
                                       << QByteArray(R"([{"lastSeenBy":"me","seen":1}])");
}

void tst_DeviceInfoDigest::normalize()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, normalized);

    const QJsonArray array = QJsonDocument::fromJson(input).array();
    const QJsonArray out = DeviceInfoDigest::normalizeInfo(array).toArray();
    // Comparing compact text makes the order of array elements count, while QJsonObject already
    // keeps its keys sorted.
    QCOMPARE(QJsonDocument(out).toJson(QJsonDocument::Compact), normalized);
    QCOMPARE(DeviceInfoDigest::digest(array), DeviceInfoDigest::digest(QJsonDocument::fromJson(normalized).array()));
    // The length stays the same however long the input is.
    QCOMPARE(DeviceInfoDigest::digest(array).size(), 20);
}

QTEST_GUILESS_MAIN(tst_DeviceInfoDigest)
#include "tst_deviceinfodigest.moc"
