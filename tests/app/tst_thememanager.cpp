/*
 * Checks ThemeManager inside the test process, from reading theme files to the pixels that end up
 * on widgets and icons. The static steps come first, on plain text: tokens are parsed into dotted
 * names, put into style sheets in place of @name@, and matched by normalized colour. The later
 * tests apply whole themes to the one shared instance and look at the application's style sheet
 * and palette, at widgets' own style sheets, and at rendered icons. That instance keeps its theme
 * from one test to the next, so a test that depends on the theme applies it first. Besides the
 * dark and light themes, small test themes cover failed and incomplete ones.
 */
#include <app/theme/thememanager.h>
#include <logcapture.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using TokenHash = ThemeManager::TokenHash;

namespace {

// Dynamic properties through which the manager remembers a widget's style sheet; the names have to
// match its own. The base is the text as the widget set it, before any colour was replaced.
const char baseStyleProperty[] = "_theme_base_style";
const char processedStyleProperty[] = "_theme_processed_style";
// This picture takes the theme's logo colour, so it comes out white in dark and #30495A in light.
const QString softLogo = QStringLiteral(":/img/Ressources/logo/LOGO Orvanta icon soft.svg");
const QString whiteLogo = QStringLiteral(":/img/Ressources/logo/LOGO Orvanta icon white.svg");

// A failed load is logged and the tokens are returned as they are. The caller then compares with
// empty values, so the test fails there with the reason in the log.
TokenHash load(const QString &id)
{
    TokenHash tokens;
    QString error;
    if (!ThemeManager::loadTokens(id, tokens, &error))
        qWarning() << "cannot load" << id << error;
    return tokens;
}

// A hash has no fixed order, so the pairs are sorted to make a text that can be compared: a.b.c=x
// and d=y give "a.b.c=x;d=y".
QString flat(const TokenHash &tokens)
{
    QStringList parts;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        parts.append(it.key() + QLatin1Char('=') + it.value());
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

// The dark value that a literal-colour token's name stands for.
QString rawDarkValue(const QString &name)
{
    const QString rgbaPrefix = QStringLiteral("color.raw_rgba_rgba_");
    // A hexadecimal name carries its digits directly: color.raw_0e0e0e stands for #0e0e0e.
    if (!name.startsWith(rgbaPrefix))
        return QLatin1Char('#') + name.mid(QStringLiteral("color.raw_").size());
    // The name ends in red, green, blue and alpha, joined by underscores. Fewer than four numbers
    // would leave nothing to read for the alpha.
    const QStringList numbers = name.mid(rgbaPrefix.size()).split(QLatin1Char('_'));
    QStringList parts = numbers.mid(0, 3);
    const QStringList alpha = numbers.mid(3);
    // An alpha with a fraction takes two pieces, since its point became an underscore too:
    // 0_0_0_0_5 gives rgba(0,0,0,0.5). A single piece is a whole alpha: 255_255_255_60 gives
    // rgba(255,255,255,60).
    parts.append(alpha.size() == 2 ? alpha.at(0) + QLatin1Char('.') + alpha.at(1) : alpha.at(0));
    return QStringLiteral("rgba(%1)").arg(parts.join(QLatin1Char(',')));
}

// For a 64 x 64 picture this is the pixel at (32, 32). A null pixmap has no such pixel and gives
// an invalid colour, which equals none of the expected ones.
QColor centrePixel(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// QtTest runs the slots in the order they are declared, and the ones ending in _data give the rows
// for the slot of the same name.
class tst_ThemeManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tokenFiles();
    void tokenValues_data();
    void tokenValues();
    void parseTokens_data();
    void parseTokens();
    void substituteTokens_data();
    void substituteTokens();
    void normalizeColor_data();
    void normalizeColor();
    void applyTheme_data();
    void applyTheme();
    void failedThemeFallsBackToDark_data();
    void failedThemeFallsBackToDark();
    void missingTokensReportedOnce();
    void widgetStyleSheetsFollowTheme_data();
    void widgetStyleSheetsFollowTheme();
    void laterWidgetsAreThemed();
    void widgetSettingNewStyleSheet_data();
    void widgetSettingNewStyleSheet();
    void renderIconUsesThemeAndCache();
    void renderIconSizes();
    void renderIconFailures_data();
    void renderIconFailures();
    void logo_data();
    void logo();
    void surfacesKeepTheirOwnLook_data();
    void surfacesKeepTheirOwnLook();
    void disabledIconsFade();

private:
    // The tool tip background from before any theme, which applyTheme() expects to find unchanged.
    QColor defaultToolTipBase;
};

void tst_ThemeManager::initTestCase()
{
    // Has to be read before the first theme is applied, while the palette is still the style's
    // own.
    defaultToolTipBase = QApplication::palette().color(QPalette::ToolTipBase);
    // Installed once for the whole run. Tests that style a widget after a theme was applied expect
    // its colours replaced without another call to the manager.
    ThemeManager::instance()->installAppEventFilter();
}

// Holds the two theme files to the same rules: equal token names, readable colours, and names that
// agree with their values.
void tst_ThemeManager::tokenFiles()
{
    const TokenHash dark = load(QStringLiteral("dark"));
    const TokenHash light = load(QStringLiteral("light"));
    // Adding or removing a token means changing this count and, for a colour, the counts at the
    // end as well.
    QCOMPARE(dark.size(), 121);
    QStringList darkNames = dark.keys();
    QStringList lightNames = light.keys();
    darkNames.sort();
    lightNames.sort();
    // With equal names, a style sheet that is complete in one theme is complete in the other.
    QCOMPARE(lightNames, darkNames);

    int colours = 0;
    int raw = 0;
    for (auto it = dark.begin(); it != dark.end(); ++it) {
        // Of the 121 tokens, 114 are colours; the other seven hold such things as the theme's
        // name, fonts and sizes.
        if (!it.key().startsWith(QLatin1String("color.")))
            continue;
        ++colours;
        // An empty result means that the value is neither a # colour nor an rgb() or rgba() one,
        // for instance a colour name.
        QVERIFY2(!ThemeManager::normalizeColor(it.value()).isEmpty(), qPrintable(it.key()));
        QVERIFY2(!ThemeManager::normalizeColor(light.value(it.key())).isEmpty(), qPrintable(it.key()));
        if (it.key().startsWith(QLatin1String("color.raw_"))) {
            ++raw;
            // A raw token is named after the literal it replaces, so its dark value can be worked
            // out from its name. The light value is free.
            QCOMPARE(it.value(), rawDarkValue(it.key()));
        }
        // The colours in this group are the same in both themes.
        if (it.key().startsWith(QLatin1String("color.frl")))
            QCOMPARE(light.value(it.key()), it.value());
    }
    QCOMPARE(colours, 114);
    QCOMPARE(raw, 51);
}

// Samples of each kind of token. The values are compared as text, so letter case and blanks count.
void tst_ThemeManager::tokenValues_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<QString>("light");

    QTest::newRow("meta.id") << "meta.id"
                             << "dark"
                             << "light";
    QTest::newRow("meta.name") << "meta.name"
                               << "Dark"
                               << "Light";
    QTest::newRow("radius") << "metric.radius.md"
                            << "8px"
                            << "8px";
    QTest::newRow("font") << "font.mono"
                          << "Consolas"
                          << "Consolas";
    QTest::newRow("bg0") << "color.bg0"
                         << "#0b140b"
                         << "#f3f5f7";
    // The capitals are those of the file: loading does not normalize colours.
    QTest::newRow("text") << "color.text"
                          << "#E9EDF1"
                          << "#1c232b";
    QTest::newRow("logo") << "color.logo"
                          << "#ffffff"
                          << "#30495A";
    QTest::newRow("muted06") << "color.muted06"
                             << "rgba(164,188,192,0.06)"
                             << "rgba(120,130,140,0.06)";
    QTest::newRow("muted75") << "color.muted75"
                             << "rgba(164,188,192,0.75)"
                             << "rgba(120,130,140,0.75)";
    QTest::newRow("textAlpha55") << "color.textAlpha55"
                                 << "rgba(233,237,241,0.55)"
                                 << "rgba(28,35,43,0.55)";
    QTest::newRow("accentA35") << "color.accentA35"
                               << "rgba(102,124,185,0.35)"
                               << "rgba(63,110,165,0.35)";
    QTest::newRow("accentHover95") << "color.accentHover95"
                                   << "rgba(92,122,180,0.95)"
                                   << "rgba(54,96,143,0.95)";
    // The number in the name describes the dark value; the light one has an alpha of 0.65.
    QTest::newRow("bg1Alpha55") << "color.bg1Alpha55"
                                << "rgba(41,44,40,0.55)"
                                << "rgba(255,255,255,0.65)";
    QTest::newRow("frlDangerBg") << "color.frlDangerBg"
                                 << "rgba(163,0,0,0.25)"
                                 << "rgba(163,0,0,0.25)";
    QTest::newRow("raw hex") << "color.raw_0e0e0e"
                             << "#0e0e0e"
                             << "#dbdbdb";
    // In the name, the last two numbers are the two halves of 0.5.
    QTest::newRow("raw fraction") << "color.raw_rgba_rgba_0_0_0_0_5"
                                  << "rgba(0,0,0,0.5)"
                                  << "rgba(217,217,217,0.5)";
    // Here the alpha is a whole number, and it stays 60 in both themes; it is not turned into a
    // fraction.
    QTest::newRow("raw whole alpha") << "color.raw_rgba_rgba_255_255_255_60"
                                     << "rgba(255,255,255,60)"
                                     << "rgba(64,64,64,60)";
}

void tst_ThemeManager::tokenValues()
{
    QFETCH(QString, token);
    QFETCH(QString, dark);
    QFETCH(QString, light);
    QCOMPARE(load(QStringLiteral("dark")).value(token), dark);
    QCOMPARE(load(QStringLiteral("light")).value(token), light);
}

// The expected tokens are written in the sorted form that flat() makes.
void tst_ThemeManager::parseTokens_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<QString>("error");

    // Names are built from the path of keys, joined by dots.
    QTest::newRow("nested objects") << QByteArray(R"({"a":{"b":{"c":"x"}},"d":"y"})") << "a.b.c=x;d=y"
                                    << "";
    // Numbers are written with six significant digits, so 1234567 loses its last one and becomes
    // 1.23457e+06, while 3 and 1.5 stay as they are.
    QTest::newRow("numbers, six digits") << QByteArray(R"({"n":{"i":3,"f":1.5,"big":1234567,"small":0.000012345678}})")
                                         << "n.big=1.23457e+06;n.f=1.5;n.i=3;n.small=1.23457e-05"
                                         << "";
    QTest::newRow("booleans") << QByteArray(R"({"t":true,"f":false})") << "f=false;t=true"
                              << "";
    // Texts, numbers and booleans in an array are joined with a comma and a blank; null, objects
    // and inner arrays are dropped.
    QTest::newRow("arrays keep their leaves") << QByteArray(R"({"a":["x",2,true,null,{"o":1},[3]]})") << "a=x, 2, true"
                                              << "";
    // A key without any usable value makes no token at all, rather than an empty one. A style
    // sheet that asks for it then counts it as missing.
    QTest::newRow("array without leaves, null") << QByteArray(R"({"a":[null,{}],"b":[],"c":null,"d":"k"})") << "d=k"
                                                << "";
    QTest::newRow("root not an object") << QByteArray(R"(["a"])") << ""
                                        << "Theme JSON root is not an object.";
}

void tst_ThemeManager::parseTokens()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, tokens);
    QFETCH(QString, error);

    QString parseError;
    QCOMPARE(flat(ThemeManager::parseTokens(json, &parseError)), tokens);
    // The rows that parse expect an empty text here, so success must leave the error alone.
    QCOMPARE(parseError, error);
}

void tst_ThemeManager::substituteTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("missing");

    // An unknown name keeps its placeholder in the text and goes to the list, while the known ones
    // around it are replaced.
    QTest::newRow("known and unknown") << "a: @x@; b: @nope@; c: @x@"
                                       << "a: 1; b: @nope@; c: 1" << QStringList {"nope"};
    // The list is not cleared of duplicates at this level; missingTokensReportedOnce() checks that
    // the final warning is.
    QTest::newRow("unknown reported at each occurrence") << "@n.a@ @n.a@"
                                                         << "@n.a@ @n.a@" << QStringList {"n.a", "n.a"};
    // The search goes on after the closing sign of @x@, so what is left is the plain text "y@" and
    // nothing is missing.
    QTest::newRow("closing @ does not open the next") << "@x@y@"
                                                      << "1y@" << QStringList {};
    // The value of self looks like a placeholder but is left alone. One pass is enough, and a
    // token that names itself cannot cause a loop.
    QTest::newRow("values are not searched again") << "@self@"
                                                   << "@x@" << QStringList {};
    QTest::newRow("names with dots, dashes, underscores") << "@color.raw_a-b@"
                                                          << "ok" << QStringList {};
    // A blank is not allowed in a name and a name cannot be empty, so these pieces are ordinary
    // text and are not reported as missing.
    QTest::newRow("other characters break a name") << "@a b@ @@ plain"
                                                   << "@a b@ @@ plain" << QStringList {};
}

void tst_ThemeManager::substituteTokens()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QStringList, missing);

    const TokenHash tokens {{"x", "1"}, {"self", "@x@"}, {"color.raw_a-b", "ok"}};
    QStringList reported;
    QCOMPARE(ThemeManager::substituteTokens(text, tokens, &reported), result);
    QCOMPARE(reported, missing);
    // The list of missing names is optional: without it the text must come out the same.
    QCOMPARE(ThemeManager::substituteTokens(text, tokens, nullptr), result);
}

// Normalizing gives different spellings of a colour one form, so that a literal in a widget's
// style sheet can be matched with a token's value.
void tst_ThemeManager::normalizeColor_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("short hex doubled") << "#abc"
                                       << "#aabbcc";
    QTest::newRow("upper case hex") << "#AABBCC"
                                    << "#aabbcc";
    // The fourth digit is an alpha and is doubled like the others: #AbCd becomes #aabbccdd.
    QTest::newRow("four digits doubled") << "#AbCd"
                                         << "#aabbccdd";
    QTest::newRow("eight digits") << "#11223344"
                                  << "#11223344";
    // No valid colour has five digits, so there is nothing to double; the text comes back as it is
    // rather than empty.
    QTest::newRow("five digits unchanged") << "#12345"
                                           << "#12345";
    QTest::newRow("trimmed") << "  #0E0E0E "
                             << "#0e0e0e";
    QTest::newRow("rgba spaces") << "rgba(0, 0, 0, 0.5)"
                                 << "rgba(0,0,0,0.5)";
    // The function's name is put into lower case too, and the blanks inside the brackets go.
    QTest::newRow("rgb upper case") << "RGB( 1, 2,3 )"
                                    << "rgb(1,2,3)";
    // An empty result marks a text that is no colour literal. This agrees with widgets' style
    // sheets, where a word such as white is left alone.
    QTest::newRow("names are not colours") << "white"
                                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ThemeManager::normalizeColor()
{
    QFETCH(QString, color);
    QFETCH(QString, normalized);
    QCOMPARE(ThemeManager::normalizeColor(color), normalized);
}

void tst_ThemeManager::applyTheme_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("dark") << "dark";
    QTest::newRow("light") << "light";
}

void tst_ThemeManager::applyTheme()
{
    QFETCH(QString, id);
    ThemeManager *manager = ThemeManager::instance();
    // The spy and the log capture are in place before the theme is applied, so that they see all
    // it causes.
    QSignalSpy changed(manager, &ThemeManager::themeChanged);
    LogCapture log;

    QVERIFY(manager->applyTheme(id));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), id);
    QCOMPARE(manager->currentThemeId(), id);
    // Placeholders without a token would be reported as a warning, so silence here also means that
    // the theme covers the whole base style sheet.
    QVERIFY2(log.messages(QtWarningMsg).isEmpty(), qPrintable(log.messages().join('\n')));

    const QString styleSheet = qApp->styleSheet();
    QVERIFY(styleSheet.contains(QLatin1String("QPushButton")));
    // No placeholder may be left over, and the sign that marks one does not occur otherwise in the
    // finished text.
    QVERIFY(!styleSheet.contains(QLatin1Char('@')));

    const TokenHash tokens = load(id);
    const QPalette palette = QApplication::palette();
    // QColor reads # colours but not the rgba() form, for which it gives an invalid colour. The
    // tokens compared below therefore have to be # colours.
    const auto colour = [&](const char *token) { return QColor::fromString(tokens.value(QLatin1String(token))); };
    // The three groups share one set of colours, the disabled one included.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.color(group, QPalette::Window), colour("color.bg0"));
        QCOMPARE(palette.color(group, QPalette::Base), colour("color.bg1"));
        QCOMPARE(palette.color(group, QPalette::AlternateBase), colour("color.bg1"));
        QCOMPARE(palette.color(group, QPalette::WindowText), colour("color.text"));
        QCOMPARE(palette.color(group, QPalette::Text), colour("color.text"));
        QCOMPARE(palette.color(group, QPalette::PlaceholderText), colour("color.textMuted"));
        QCOMPARE(palette.color(group, QPalette::Highlight), colour("color.accent"));
        QCOMPARE(palette.color(group, QPalette::Button), colour("color.accent"));
        QCOMPARE(palette.color(group, QPalette::HighlightedText), colour("color.white"));
        QCOMPARE(palette.color(group, QPalette::ButtonText), colour("color.white"));
        QCOMPARE(palette.color(group, QPalette::ToolTipText), colour("color.white"));
    }
    // An rgba() token is not a colour name: its role keeps what it had.
    QCOMPARE(palette.color(QPalette::ToolTipBase), defaultToolTipBase);
}

void tst_ThemeManager::failedThemeFallsBackToDark_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("error");

    QTest::newRow("no such file") << "nosuch"
                                  << "Unable to open theme resource: :/styles/themes/nosuch.json";
    // The file can be read and gives no error text, yet a theme without tokens counts as failed.
    QTest::newRow("no token in it") << "empty"
                                    << "";
    // The text comes from the JSON parser, whose wording may change, so the star stands for any
    // text that is not empty.
    QTest::newRow("not JSON: the parser's own text") << "broken"
                                                     << "*";
}

void tst_ThemeManager::failedThemeFallsBackToDark()
{
    QFETCH(QString, id);
    QFETCH(QString, error);

    ThemeManager *manager = ThemeManager::instance();
    // Starting from light makes the fall back to dark a visible change.
    QVERIFY(manager->applyTheme(QStringLiteral("light")));
    QSignalSpy changed(manager, &ThemeManager::themeChanged);
    LogCapture log;

    // The result is true although the theme asked for failed: it tells that a theme was applied,
    // not which one.
    QVERIFY(manager->applyTheme(id));
    QCOMPARE(changed.count(), 1);
    // The signal names the theme really in use, not the one asked for, and comes once.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("dark"));
    QCOMPARE(manager->currentThemeId(), QStringLiteral("dark"));
    const QStringList warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.at(0).startsWith(QLatin1String("[ThemeManager] Failed to load theme tokens:")));
    // The check before leaves out the blank after the colon. mid() past the end gives an empty
    // text, so a message that stops at the colon still suits the row without an error text.
    const QString text = warnings.at(0).mid(QStringLiteral("[ThemeManager] Failed to load theme tokens: ").size());
    if (error == QLatin1String("*"))
        QVERIFY(!text.isEmpty());
    else
        QCOMPARE(text, error);
}

void tst_ThemeManager::missingTokensReportedOnce()
{
    // A theme that lacks most tokens is still applied, with the base style
    // sheet's placeholders for them left in and each name reported once.
    ThemeManager *manager = ThemeManager::instance();
    LogCapture log;
    // Unlike a theme without any token, an incomplete one is no failure: there is no fall back to
    // dark.
    QVERIFY(manager->applyTheme(QStringLiteral("partial")));
    QCOMPARE(manager->currentThemeId(), QStringLiteral("partial"));

    const QStringList warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    const QString prefix = QStringLiteral("[ThemeManager] Missing tokens in theme: ");
    QVERIFY(warnings.at(0).startsWith(prefix));
    const QStringList names = warnings.at(0).mid(prefix.size()).split(QStringLiteral(", "));
    QVERIFY(names.contains(QStringLiteral("color.accent")));
    QVERIFY(!names.contains(QStringLiteral("color.bg0")));
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());

    QVERIFY(qApp->styleSheet().contains(QLatin1String("@color.accent@")));
    // This is the theme's own color.bg0, the same colour that the palette shows in the next check:
    // known tokens are replaced even though others are missing.
    QVERIFY(qApp->styleSheet().contains(QLatin1String("#102030")));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
}

// The columns are the style sheet as the widget sets it and what it must read under each theme.
void tst_ThemeManager::widgetStyleSheetsFollowTheme_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<QString>("light");

    // The literal equals the dark value of color.raw_0e0e0e once normalized. It is replaced by the
    // token's text, which is why its capitals go even under the dark theme.
    QTest::newRow("hex literal, case of digits") << "QFrame { background: #0E0E0E; }"
                                                 << "QFrame { background: #0e0e0e; }"
                                                 << "QFrame { background: #dbdbdb; }";
    QTest::newRow("rgba with spaces") << "color: rgba(0, 0, 0, 0.5);"
                                      << "color: rgba(0,0,0,0.5);"
                                      << "color: rgba(217,217,217,0.5);";
    // The replacement takes the spelling in the theme file: #E9EDF1 keeps its capitals in dark
    // because color.text is written that way, while #292C28 loses them.
    QTest::newRow("core token colour") << "background: #292C28; color: #E9EDF1;"
                                       << "background: #292c28; color: #E9EDF1;"
                                       << "background: #ffffff; color: #1c232b;";
    // White is both color.white and color.logo: it follows the token named
    // after it, so a white text stays white.
    QTest::newRow("short white follows the white token") << "color: #FFF;"
                                                         << "color: #ffffff;"
                                                         << "color: #ffffff;";
    QTest::newRow("dark red follows its raw token") << "color: #8B0000;"
                                                    << "color: #8b0000;"
                                                    << "color: #bf7373;";
    QTest::newRow("frl colours stay") << "color: #6EC8D7;"
                                      << "color: #6ec8d7;"
                                      << "color: #6ec8d7;";
    // A placeholder works in a widget's own style sheet as it does in the base one.
    QTest::newRow("placeholder") << "color: @color.accent@;"
                                 << "color: #667cb9;"
                                 << "color: #3f6ea5;";
    // A colour that matches no token keeps its exact text: #abc is not even doubled.
    QTest::newRow("colour without token") << "border: 1px solid #123456; color: #abc;"
                                          << "border: 1px solid #123456; color: #abc;"
                                          << "border: 1px solid #123456; color: #abc;";
    QTest::newRow("named colours") << "color: white; background: red;"
                                   << "color: white; background: red;"
                                   << "color: white; background: red;";
}

void tst_ThemeManager::widgetStyleSheetsFollowTheme()
{
    QFETCH(QString, own);
    QFETCH(QString, dark);
    QFETCH(QString, light);

    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(QStringLiteral("dark")));

    // The top widget owns the label and deletes it. Neither is shown, so the change does not
    // depend on a window being visible.
    auto top = std::make_unique<QWidget>();
    auto *child = new QLabel(top.get());
    child->setStyleSheet(own);
    // The colours are replaced within setStyleSheet() itself; no event loop runs in between.
    QCOMPARE(child->styleSheet(), dark);

    // Light comes twice, with dark between, to show that each change starts from the widget's own
    // text. Working from the last result would fail: once #292C28 has become #ffffff, nothing
    // tells which token it was.
    for (const QString &id : {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("light")}) {
        QVERIFY(manager->applyTheme(id));
        QCOMPARE(child->styleSheet(), id == QLatin1String("dark") ? dark : light);
        // The remembered text keeps its original spelling through all changes.
        QCOMPARE(child->property(baseStyleProperty).toString(), own);
    }
}

void tst_ThemeManager::laterWidgetsAreThemed()
{
    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(QStringLiteral("light")));

    QWidget plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // A widget without a style sheet of its own is left alone: it gets neither a style sheet nor
    // the two properties.
    QVERIFY(plain.styleSheet().isEmpty());
    QVERIFY(!plain.property(baseStyleProperty).isValid());
    QVERIFY(!plain.property(processedStyleProperty).isValid());

    // A plug-in's widget, made and styled without knowing the manager.
    QWidget window;
    auto *late = new QWidget(&window);
    late->setStyleSheet(QStringLiteral("background: #0E0E0E;"));
    QCOMPARE(late->styleSheet(), QStringLiteral("background: #dbdbdb;"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the widget must not change the text a second time.
    QCOMPARE(late->styleSheet(), QStringLiteral("background: #dbdbdb;"));
}

void tst_ThemeManager::widgetSettingNewStyleSheet_data()
{
    QTest::addColumn<QString>("first");
    // The two rows differ in what the manager had to do with the first style sheet: replace a
    // colour, or leave the text as it was. A later style sheet must be taken up in both cases.
    QTest::newRow("first one re-coloured") << "background: #0E0E0E;";
    QTest::newRow("first one left as it was") << "border: 1px solid #123456;";
}

void tst_ThemeManager::widgetSettingNewStyleSheet()
{
    QFETCH(QString, first);

    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(QStringLiteral("light")));
    QWidget window;
    auto *widget = new QWidget(&window);
    widget->setStyleSheet(first);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both colours are dark values of raw tokens. The blanks in the second are there to be
    // normalized, and its alpha is a whole number.
    const QString second = QStringLiteral("color: #E8E8E8; background: rgba(20, 20, 20, 180);");
    widget->setStyleSheet(second);
    QCOMPARE(widget->styleSheet(), QStringLiteral("color: #3a3a3a; background: rgba(220,220,220,180);"));
    // The new text has taken the place of the first as the base; otherwise the next theme would
    // bring the old style sheet back.
    QCOMPARE(widget->property(baseStyleProperty).toString(), second);

    // Hiding and showing sends the widget through the manager's event filter again. The light text
    // it holds now must not be taken for a new base, or the dark theme below could not give
    // #e8e8e8 back.
    widget->hide();
    widget->show();
    QVERIFY(manager->applyTheme(QStringLiteral("dark")));
    QCOMPARE(widget->styleSheet(), QStringLiteral("color: #e8e8e8; background: rgba(20,20,20,180);"));
    QVERIFY(manager->applyTheme(QStringLiteral("light")));
    QCOMPARE(widget->styleSheet(), QStringLiteral("color: #3a3a3a; background: rgba(220,220,220,180);"));
}

void tst_ThemeManager::renderIconUsesThemeAndCache()
{
    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(QStringLiteral("dark")));
    const QPixmap dark = manager->renderIcon(softLogo, QSize(64, 64));
    QCOMPARE(dark.size(), QSize(64, 64));
    QCOMPARE(centrePixel(dark), QColor(Qt::white));
    // Equal cache keys mean the same pixmap data, so the second call came from the cache.
    QCOMPARE(manager->renderIcon(softLogo, QSize(64, 64)).cacheKey(), dark.cacheKey());

    QVERIFY(manager->applyTheme(QStringLiteral("light")));
    const QPixmap light = manager->renderIcon(softLogo, QSize(64, 64));
    // A picture cached under one theme must not be handed out under another, or icons would keep
    // the old colours.
    QVERIFY(light.cacheKey() != dark.cacheKey());
    // This is color.logo of the light theme, put into the picture before it was drawn.
    QCOMPARE(centrePixel(light), QColor(0x30, 0x49, 0x5A));
    QCOMPARE(manager->renderIcon(softLogo, QSize(64, 64)).cacheKey(), light.cacheKey());
    // The size is part of what a cached picture is found by.
    QVERIFY(manager->renderIcon(softLogo, QSize(32, 32)).cacheKey() != light.cacheKey());
}

void tst_ThemeManager::renderIconSizes()
{
    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(QStringLiteral("light")));

    // An invalid size draws at the picture's own size, cached under the key
    // of the size asked for.
    const QPixmap own = manager->renderIcon(QStringLiteral(":/styles/icon.svg"), QSize());
    // 40 x 20 is the size that the SVG file itself states.
    QCOMPARE(own.size(), QSize(40, 20));
    // The test picture is drawn in color.accent, which is #3f6ea5 in the light theme.
    QCOMPARE(centrePixel(own), QColor(0x3f, 0x6e, 0xa5));
    QCOMPARE(manager->renderIcon(QStringLiteral(":/styles/icon.svg"), QSize()).cacheKey(), own.cacheKey());

    // Stretched to the size asked for, aspect ratio not kept.
    const QPixmap stretched = manager->renderIcon(QStringLiteral(":/styles/icon.svg"), QSize(10, 30));
    QCOMPARE(stretched.size(), QSize(10, 30));
    const QImage image = stretched.toImage();
    // Opposite corners are filled. Had the ratio of 40 to 20 been kept, the picture would be 10 x
    // 5 within 10 x 30 and would leave a corner empty.
    QCOMPARE(image.pixelColor(0, 0), QColor(0x3f, 0x6e, 0xa5));
    QCOMPARE(image.pixelColor(9, 29), QColor(0x3f, 0x6e, 0xa5));
}

void tst_ThemeManager::renderIconFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");

    // The two failures are told apart in the log: a resource that cannot be read, and one that is
    // read but holds no SVG.
    QTest::newRow("missing") << ":/styles/none.svg"
                             << "[ThemeManager] SVG render warning: Unable to read resource: :/styles/none.svg";
    QTest::newRow("not SVG") << ":/styles/notsvg.svg"
                             << "[ThemeManager] SVG render warning: Invalid SVG data for :/styles/notsvg.svg";
}

void tst_ThemeManager::renderIconFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, warning);

    LogCapture log;
    // A failure gives a null pixmap, not an empty one of the size asked for.
    QVERIFY(ThemeManager::instance()->renderIcon(path, QSize(16, 16)).isNull());
    // Nothing is cached: the second call tries, and warns, again.
    QVERIFY(ThemeManager::instance()->renderIcon(path, QSize(16, 16)).isNull());
    // Exactly one warning for each of the two calls.
    QCOMPARE(log.count(warning), 2);
}

void tst_ThemeManager::logo_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QColor>("colour");
    // The PNG's colour is the same as color.logo in the light theme.
    QTest::newRow("light look: the PNG") << "light" << QColor(0x30, 0x49, 0x5A);
    QTest::newRow("dark look: the white SVG") << "dark" << QColor(Qt::white);
}

void tst_ThemeManager::logo()
{
    QFETCH(QString, scheme);
    QFETCH(QColor, colour);

    // Has to be set before logo() is called, which picks its picture by this look.
    qputenv("OV_COLOR_SCHEME", scheme.toLatin1());
    ThemeManager *manager = ThemeManager::instance();
    // The theme is light in both rows, so a white logo can come only from the look, not from the
    // theme.
    QVERIFY(manager->applyTheme(QStringLiteral("light")));
    LogCapture log;

    const QIcon icon = manager->logo(QSize(256, 256));
    QList<QSize> sizes = icon.availableSizes();
    // The icon holds a ladder of fixed sizes up to the one asked for, smallest first.
    const QList<QSize> expected {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(sizes, expected);
    for (const QSize &size : expected) {
        const QPixmap pixmap = icon.pixmap(size);
        QCOMPARE(pixmap.size(), size);
        // Below 48 pixels only the dimensions are checked, not the colour.
        if (size.width() >= 48)
            QCOMPARE(centrePixel(pixmap), colour);
    }
    if (scheme == QLatin1String("dark")) {
        // Drawn through the cache: asking for the white SVG again draws nothing new.
        const QPixmap cached = manager->renderIcon(whiteLogo, QSize(64, 64));
        // The 64 pixel step in the icon and the picture rendered here share their data, which
        // shows that logo() draws through renderIcon()'s cache.
        QCOMPARE(cached.cacheKey(), icon.pixmap(QSize(64, 64)).cacheKey());
    }
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
    // Taken away again so that the tests after this one run without it.
    qunsetenv("OV_COLOR_SCHEME");
}

void tst_ThemeManager::surfacesKeepTheirOwnLook_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("theme");
    QTest::newRow("dark surface, light theme") << "dark"
                                               << "light";
    // Theme and look agree at first here; the difference comes when the test switches the theme.
    QTest::newRow("dark surface, dark theme") << "dark"
                                              << "dark";
    QTest::newRow("light surface, dark theme") << "light"
                                               << "dark";
}

// A surface that keeps its own look, and all that is in it, looks the same
// whatever the theme: the base style sheet beneath it, its children's own
// colours, its palette, and its window colour in place of whatever lies
// beneath it.
void tst_ThemeManager::surfacesKeepTheirOwnLook()
{
    QFETCH(QString, look);
    QFETCH(QString, theme);
    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(theme));
    // Expected colours come from the surface's look, not from the theme applied around it.
    const TokenHash values = load(look);

    QWidget window;
    auto *surface = new QWidget(&window);
    // Called while the surface is still empty: what is put into it afterwards has to take on its
    // look as well.
    ThemeManager::keepOwnColors(surface, look);
    // Without this attribute a plain widget may not paint the background that a style sheet gives
    // it, and what lies beneath would show.
    QVERIFY(surface->testAttribute(Qt::WA_StyledBackground));
    // The footer gets no style sheet of its own, so its pixels show what it takes from the
    // surface.
    auto *footer = new QWidget(surface);
    auto *label = new QLabel(QStringLiteral("x"), footer);
    // The literal is the dark value of color.raw_0e0e0e, so it must become that token's value in
    // the surface's look: #0e0e0e in dark, #dbdbdb in light.
    label->setStyleSheet(QStringLiteral("QLabel { background: #0E0E0E; }"));
    auto *layout = new QVBoxLayout(surface);
    layout->addWidget(footer);
    window.resize(200, 100);
    surface->resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString expectedLabel = QStringLiteral("QLabel { background: %1; }").arg(values.value("color.raw_0e0e0e"));
    QCOMPARE(label->styleSheet(), expectedLabel);
    // The palette is checked as well as the style sheet, since painting code may read its colours
    // from there.
    QCOMPARE(surface->palette().color(QPalette::Window), QColor(values.value("color.bg0")));
    QCOMPARE(surface->palette().color(QPalette::Text), QColor(values.value("color.text")));
    // The plain container inside paints the surface's look, not the theme's.
    QCOMPARE(footer->grab().toImage().pixelColor(footer->width() - 2, footer->height() - 2),
             QColor(values.value("color.bg0")));

    // The theme changes around it; the surface does not.
    const QString other = theme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
    // The manager's theme really changes here, so text and pixels that stay the same are due to
    // the surface.
    QVERIFY(manager->applyTheme(other));
    QCOMPARE(label->styleSheet(), expectedLabel);
    // The pixel lies near the lower right corner, away from the label at the upper left, so it
    // shows the footer's background.
    QCOMPARE(footer->grab().toImage().pixelColor(footer->width() - 2, footer->height() - 2),
             QColor(values.value("color.bg0")));
    QVERIFY(manager->applyTheme(theme));
}

// Disabled icons fade to the disabled text's opacity, whatever their colour.
void tst_ThemeManager::disabledIconsFade()
{
    QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
    QPixmap white(16, 16);
    // Fully opaque white, so the alpha found later is the factor of the fading itself.
    white.fill(Qt::white);
    QStyleOption option;
    // Asks the application's style directly, the way a QIcon does when it has no picture of its
    // own for the disabled state.
    const QImage faded = QApplication::style()->generatedIconPixmap(QIcon::Disabled, white, &option).toImage();
    // color.textAlpha45: 0.45 of the icon's opacity.
    QVERIFY(qAbs(faded.pixelColor(8, 8).alphaF() - 0.45) < 0.01);
    // The normal state passes through unchanged, so the fading belongs to disabled icons alone.
    const QImage normal = QApplication::style()->generatedIconPixmap(QIcon::Normal, white, &option).toImage();
    QCOMPARE(normal.pixelColor(8, 8), QColor(Qt::white));
}

// Makes the application object before any slot runs; initTestCase() needs it at once for the
// palette.
QTEST_MAIN(tst_ThemeManager)
#include "tst_thememanager.moc"
