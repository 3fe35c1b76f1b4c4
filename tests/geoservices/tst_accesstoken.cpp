#include <geoservices/accesstoken.h>
#include <geoservices/urlpolicy.h>

#include <QTest>

namespace {
const QString token = QStringLiteral("pk.eyJ1IjoidGVzdCJ9.c2VjcmV0LXRva2VuLXZhbHVl");
const QString terrain = QStringLiteral("https://api.mapbox.com/v4/mapbox.terrain-rgb/%1/%2/%3.pngraw?access_token=");
} // namespace

class tst_AccessToken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void authorize_data();
    void authorize();
    void tokenThatIsNotPlainIsRefused();
    void redact_data();
    void redact();
    void isWebUrl_data();
    void isWebUrl();
};

void tst_AccessToken::init()
{
    qputenv(AccessToken::environmentVariable, token.toUtf8());
}

void tst_AccessToken::authorize_data()
{
    QTest::addColumn<QString>("urlTemplate");
    QTest::addColumn<QString>("expected");

    QTest::newRow("terrain template") << terrain << terrain + token;
    QTest::newRow("member in the middle")
        << "https://api.mapbox.com/t/{z}/{x}/{y}?access_token=&fresh=true"
        << "https://api.mapbox.com/t/{z}/{x}/{y}?access_token=" + token + "&fresh=true";
    QTest::newRow("token already given") << "https://api.mapbox.com/t?access_token=mine"
                                         << "https://api.mapbox.com/t?access_token=mine";
    // The deployment's token never goes to another host, nor in the clear.
    QTest::newRow("other host") << "https://tiles.example.org/{z}/{x}/{y}.png?access_token="
                                << "https://tiles.example.org/{z}/{x}/{y}.png?access_token=";
    QTest::newRow("plain http") << "http://api.mapbox.com/t?access_token="
                                << "http://api.mapbox.com/t?access_token=";
    QTest::newRow("look-alike host") << "https://api.mapbox.com.example.org/t?access_token="
                                     << "https://api.mapbox.com.example.org/t?access_token=";
    QTest::newRow("no member") << "https://api.mapbox.com/t/{z}"
                               << "https://api.mapbox.com/t/{z}";
}

void tst_AccessToken::authorize()
{
    QFETCH(QString, urlTemplate);
    QFETCH(QString, expected);
    QCOMPARE(AccessToken::authorize(urlTemplate), expected);

    qunsetenv(AccessToken::environmentVariable);
    QCOMPARE(AccessToken::authorize(urlTemplate), urlTemplate);
}

void tst_AccessToken::tokenThatIsNotPlainIsRefused()
{
    // A token that could add query members or markers to the template.
    qputenv(AccessToken::environmentVariable, "abc&key=x%2");
    QVERIFY(AccessToken::elevationToken().isEmpty());
    QCOMPARE(AccessToken::authorize(terrain), terrain);
    qputenv(AccessToken::environmentVariable, "  " + token.toUtf8() + "\n");
    QCOMPARE(AccessToken::elevationToken(), token);
}

void tst_AccessToken::redact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("configured token anywhere")
        << "Error transferring " + terrain.arg(1).arg(2).arg(3) + token + " - server replied: Unauthorized"
        << "Error transferring " + terrain.arg(1).arg(2).arg(3) + "*** - server replied: Unauthorized";
    QTest::newRow("bare token") << "token is " + token << "token is ***";
    QTest::newRow("other credential members") << "https://h/t?key=k1&layer=a&apikey=k2&api_key=k3&token=k4#f"
                                              << "https://h/t?key=***&layer=a&apikey=***&api_key=***&token=***#f";
    QTest::newRow("quoted by the debug stream") << "url= \"https://h/t?access_token=abc\""
                                                << "url= \"https://h/t?access_token=***\"";
    QTest::newRow("user password") << "http://user:secret@127.0.0.1:8085/api"
                                   << "http://user:***@127.0.0.1:8085/api";
    QTest::newRow("nothing secret") << "https://tile.openstreetmap.org/1/2/3.png?layer=x"
                                    << "https://tile.openstreetmap.org/1/2/3.png?layer=x";
}

void tst_AccessToken::redact()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AccessToken::redact(text), expected);
}

void tst_AccessToken::isWebUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https template") << "https://tile.example.org/{z}/{x}/{y}.png" << true;
    QTest::newRow("http upper case") << "HTTP://127.0.0.1:8080/%1/%2/%3" << true;
    QTest::newRow("subdomain marker") << "https://{s}.tile.example.org/{z}/{x}/{y}.png" << true;
    QTest::newRow("bare base") << "https://tile.openstreetmap.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://tiles.example.org/{z}/{x}/{y}.png" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "http:///tiles/1.png" << false;
    QTest::newRow("relative") << "/tiles/{z}/{x}/{y}.png" << false;
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
}

void tst_AccessToken::isWebUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(UrlPolicy::isWebUrl(url), accepted);
}

QTEST_GUILESS_MAIN(tst_AccessToken)
#include "tst_accesstoken.moc"
