/*
 * Drives the Welcome page's language choice and checks what it leaves behind. A test picks an
 * entry in the page's combo box or calls the page directly, then compares the notice label, the
 * saved settings key, the captured log and the application's translations and layout direction.
 * Settings, installed translators and direction belong to the whole process, so the key is cleared
 * before each test and scope guards undo the wider changes. Other tests read the embedded
 * translation files straight through a QTranslator, without a page.
 */
#include "apptestsupport.h"

#include <app/pages/languagelist.h>
#include <app/pages/welcome.h>
#include <app/shellprompts.h>
#include <app/startup.h>
#include <control/overlay/overlaywidget.h>
#include <devicehost/devicemanager.h>
#include <logcapture.h>
#include <scratchdisk.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

// Both the source text in the "Welcome" context and its English wording. Seeing it on the page
// therefore means either that English is loaded or that no translation applies.
const char *const notice = "Follow us on LinkedIn.";

QComboBox *languages(Welcome &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
}

QString noticeText(Welcome &page)
{
    return page.findChild<QLabel *>(QStringLiteral("label"))->text();
}

QString savedLanguage()
{
    // The "<absent>" default keeps a missing key apart from an empty saved code, which is what
    // choosing System stores. With an empty default, a choice that was never written would pass
    // for System.
    return QSettings().value(QStringLiteral("currentLanguage"), QStringLiteral("<absent>")).toString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    // Qt Test runs this before every test function and every data row, so each page starts with no
    // saved language unless the test stores one first.
    void init() { QSettings().remove(QStringLiteral("currentLanguage")); }

    void cleanupTestCase() { DeviceManager::destroyInstance(); }

    void theListIsFixedAndComplete()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        QCOMPARE(combo->iconSize(), QSize(20, 14));
        const QList<LanguageList::Entry> &entries = LanguageList::entries();
        QCOMPARE(combo->count(), 25);
        QCOMPARE(entries.size(), 25);
        // The order counts: position i is checked against both the combo box and
        // LanguageList::entries(). The empty code at 0 is the System entry.
        const QStringList codes {"",   "fr", "en", "es", "de", "pt", "it", "ru", "zh", "ja", "ko", "nl", "sv",
                                 "no", "da", "fi", "el", "tr", "pl", "cs", "hu", "ro", "th", "vi", "he"};
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemData(i).toString(), codes.at(i));
            QCOMPARE(combo->itemText(i), entries.at(i).name);
            QVERIFY2(!combo->itemIcon(i).pixmap(20, 14).isNull(), qPrintable(entries.at(i).flag));
        }
        // The loop compares the combo box with the same list it is checked against, so two names
        // are spelled out here: index 4 is "de" and index 8 is "zh".
        QCOMPARE(combo->itemText(4), QStringLiteral("German"));
        QCOMPARE(combo->itemText(8), QStringLiteral("中文"));
        // With no language saved, the page stands on System.
        QCOMPARE(combo->currentIndex(), 0);
    }

    void embeddedTranslations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("present");
        for (const char *code :
             {"ar", "da", "de", "en", "es", "et", "fr", "it", "ja", "ko", "lt", "nl", "no", "pt", "uk", "yi", "zh"})
            QTest::newRow(code) << QString::fromLatin1(code) << true;
        // These twelve codes are offered in the list but have no embedded file. Conversely "ar",
        // "et", "lt", "uk" and "yi" above have a file but no entry in the list.
        for (const char *code : {"ru", "sv", "fi", "el", "tr", "pl", "cs", "hu", "ro", "th", "vi", "he"})
            QTest::newRow(code) << QString::fromLatin1(code) << false;
    }

    void embeddedTranslations()
    {
        QFETCH(QString, code);
        QFETCH(bool, present);
        QTranslator translator;
        // load() returns false when it finds no file, so a row marked false fails as soon as a
        // translation for that code is added.
        QCOMPARE(translator.load(LanguageList::translationPath(code)), present);
    }

    void englishTranslationIsComplete()
    {
        // Every French text of the shell has its English form.
        QTranslator english;
        // This translator is never installed. Asking it directly keeps the answers independent of
        // what the application has loaded.
        QVERIFY(english.load(LanguageList::translationPath("en")));
        const QList<std::pair<const char *, const char *>> texts {
            {"SignUpDialog", "Inscription"},
            {"SignUpDialog", "Erreur interne durant l’enregistrement."},
            {"SignUpDialog", "Pseudo ou mot de passe incorrect."},
            {"UserMenu", "À propos de %1"},
            {"AdminApprovalDialog", "Confirmation administrateur"},
            {"ControlCommandOverlay", "Mo/s"},
            {"ControlCommandOverlay", "Réglages"}};
        for (const auto &[context, text] : texts) {
            // translate() gives an empty string for a text the file lacks. An entry that merely
            // repeats the French, such as "Mo/s" left as "Mo/s", is refused as well.
            const QString translated = english.translate(context, text);
            QVERIFY2(!translated.isEmpty() && translated != QString::fromUtf8(text), text);
        }
    }

    void savedLanguageIsShownWithoutLoading_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de") << "de"
                            << "German";
        QTest::newRow("sv") << "sv"
                            << "Svenska";
        QTest::newRow("unknown code") << "xx"
                                      << "System";
        // Codes are matched by case: "FR" is not "fr", so it is shown as System like any unknown
        // code.
        QTest::newRow("code in capitals") << "FR"
                                          << "System";
        QTest::newRow("empty") << ""
                               << "System";
    }

    void savedLanguageIsShownWithoutLoading()
    {
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        QSettings().setValue(QStringLiteral("currentLanguage"), saved);
        // Capturing starts before the page is built, since a load made by the constructor is what
        // must not appear.
        LogCapture log;
        Welcome page;
        QCOMPARE(languages(page)->currentText(), shown);
        // Showing System for a code such as "xx" must leave the stored value as it was.
        QCOMPARE(savedLanguage(), saved);
        QVERIFY(!log.contains(QStringLiteral("Chemin de la ressource langue")));
        QCOMPARE(noticeText(page), QString::fromLatin1(notice));
    }

    void switchingRetranslatesThePage()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        LogCapture log;
        combo->setCurrentText(QStringLiteral("Français"));
        // QTRY_COMPARE runs the event loop while it waits, so queued language-change events can
        // reach the label. The setting and the log are already up to date once it passes.
        QTRY_COMPARE(noticeText(page), QStringLiteral("Suivez-nous sur LinkedIn."));
        QCOMPARE(savedLanguage(), QStringLiteral("fr"));
        QVERIFY(log.contains(QStringLiteral(
            "Chemin de la ressource langue: :/langue/Ressources/translation/bin/OrvantaTranslation_fr.qm")));
        // The logo is a picture, untouched by the new texts.
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("labelLogoOmbrix"))->pixmap().isNull());

        combo->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(noticeText(page), QString::fromLatin1(notice));
        // The notice reads the same in English and untranslated, so it cannot prove that English
        // was loaded. This French source text can, and it also shows that the choice reaches
        // contexts other than the page's.
        QCOMPARE(QCoreApplication::translate("SignUpDialog", "Inscription"), QStringLiteral("Sign up"));
        QCOMPARE(savedLanguage(), QStringLiteral("en"));

        combo->setCurrentText(QStringLiteral("Français"));
        QTRY_COMPARE(noticeText(page), QStringLiteral("Suivez-nous sur LinkedIn."));
        QCOMPARE(QCoreApplication::translate("UserMenu", "Log out"), QStringLiteral("Se déconnecter"));

        // Choosing the current entry again does nothing.
        log.clear();
        combo->setCurrentText(QStringLiteral("Français"));
        QVERIFY(log.messages().isEmpty());
    }

    // The control page's overlay forms follow the language as the pages do:
    // units and tool tips read English in English and French in French.
    void overlayFormsFollowTheLanguage()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        combo->setCurrentText(QStringLiteral("English"));
        OverlayWidget overlay;
        overlay.setOverlayUi(QStringLiteral(":/overlays/pages/Control/controlCommandOverlay.ui"));
        new QWidget(&overlay);
        QWidget *unit = overlay.findChildWidget(QStringLiteral("labelRxUnit"));
        QWidget *menu = overlay.findChildWidget(QStringLiteral("toolButtonTalvekMenu"));
        QVERIFY(unit && menu);
        // The lambda reads both widgets afresh on each call, so QTRY_COMPARE sees the texts
        // change. It relies on the form keeping the same widgets when it is retranslated.
        const auto shown = [unit, menu] {
            return unit->property("text").toString() + QLatin1Char(' ') + menu->toolTip();
        };
        // No waiting is needed here: the form was loaded when English was already in force.
        QCOMPARE(shown(), QStringLiteral("MB/s Settings"));

        combo->setCurrentText(QStringLiteral("Français"));
        QTRY_COMPARE(shown(), QStringLiteral("Mo/s Réglages"));
        combo->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(shown(), QStringLiteral("MB/s Settings"));
    }

    void missingTranslationIsSavedAllTheSame()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        // French comes first so that the return to the source text can be seen. On a fresh page
        // the notice would already read that way.
        combo->setCurrentText(QStringLiteral("Français"));
        LogCapture log;
        combo->setCurrentText(QStringLiteral("Svenska"));
        QVERIFY(log.contains(QStringLiteral("Erreur: Impossible de charger le fichier de langue")));
        QCOMPARE(savedLanguage(), QStringLiteral("sv"));
        // The page's translator is gone: the texts are back in their source form.
        QTRY_COMPARE(noticeText(page), QString::fromLatin1(notice));
    }

    void systemIsSavedAsTheEmptyCode()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        // A fresh page already stands on System, so another entry must be chosen first for System
        // to be a change.
        combo->setCurrentText(QStringLiteral("English"));
        LogCapture log;
        combo->setCurrentText(QStringLiteral("System"));
        QVERIFY(log.contains(QStringLiteral("Chemin de la ressource langue: ")
                             + LanguageList::translationPath(LanguageList::systemCode())));
        // The stored value is the empty code, although the file looked up is the one for
        // systemCode().
        QCOMPARE(savedLanguage(), QString());
    }

    // The settings file lives on a disk that is full: the new language
    // applies, the operator is told it is not kept, and the file still holds
    // the former choice.
    void fullDiskChoiceIsTold()
    {
        ScratchDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        // setPath() affects only QSettings objects created afterwards, so it comes before the page
        // and before the file name is asked for. The guard below runs before the disk object is
        // destroyed.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.path());
        auto back = qScopeGuard([] {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        });
        const QString fileName = QSettings().fileName();
        // Makes sure the settings really live on the scratch disk; otherwise filling it would
        // prove nothing.
        QVERIFY2(fileName.startsWith(disk.path()), qPrintable(fileName));

        Welcome page;
        QComboBox *combo = languages(page);
        // Saved while there is still room, so the file holds "fr" as the former choice.
        combo->setCurrentText(QStringLiteral("Français"));
        QCOMPARE(savedLanguage(), QStringLiteral("fr"));

        QVERIFY(disk.fill());
        QList<ShellPrompts::Request> told;
        // The handler records each request and answers at once, so no prompt waits for a person.
        // It refers to the local list, and the guard below removes it before that list goes.
        ShellPrompts::setHandler([&told](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
            told << request;
            answer({});
        });
        auto real = qScopeGuard([] { ShellPrompts::setHandler({}); });
        combo->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(noticeText(page), QString::fromLatin1(notice));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().icon, QMessageBox::Warning);
        QCOMPARE(told.first().title, QStringLiteral("Language"));
        QVERIFY2(told.first().text.startsWith(QStringLiteral("The language could not be saved to %1").arg(fileName)),
                 qPrintable(told.first().text));
        // The file is read raw because QSettings may still answer with the unsaved "en" from
        // memory.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray onDisk = file.readAll();
        QVERIFY2(onDisk.contains("currentLanguage=fr"), onDisk.constData());
    }

    // Arabic and Yiddish lay out right to left, whichever way they came in:
    // at start-up, or chosen on the page; a choice without a file brings back
    // the direction of start-up's language with its texts.
    void directionFollowsTheLanguageInForce_data()
    {
        QTest::addColumn<QString>("startup");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Arabic at start-up") << "ar" << QStringList {} << Qt::RightToLeft;
        QTest::newRow("Yiddish at start-up") << "yi" << QStringList {} << Qt::RightToLeft;
        QTest::newRow("French at start-up") << "fr" << QStringList {} << Qt::LeftToRight;
        QTest::newRow("Arabic chosen") << "fr" << QStringList {"ar"} << Qt::RightToLeft;
        QTest::newRow("Yiddish chosen") << "en" << QStringList {"yi"} << Qt::RightToLeft;
        QTest::newRow("Japanese after Arabic") << "ar" << QStringList {"ja"} << Qt::LeftToRight;
        QTest::newRow("French after Yiddish") << "fr" << QStringList {"yi", "fr"} << Qt::LeftToRight;
        QTest::newRow("no file after Arabic") << "fr" << QStringList {"ar", "sv"} << Qt::LeftToRight;
        // Starts right to left with "ar", turns left to right with "en", then "sv" has no file and
        // Arabic's direction returns. In the row above, the same fallback leads to French and left
        // to right.
        QTest::newRow("no file on Arabic") << "ar" << QStringList {"en", "sv"} << Qt::RightToLeft;
    }

    void directionFollowsTheLanguageInForce()
    {
        QFETCH(QString, startup);
        QFETCH(QStringList, chosen);
        QFETCH(Qt::LayoutDirection, direction);
        QTranslator startupTranslator;
        // Declared after the translator, so it runs first and removes it while it still exists.
        // The direction is reset too, or a right-to-left row would leak into the next one.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&startupTranslator);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        QSettings().setValue(QStringLiteral("currentLanguage"), startup);
        loadStartupLanguage(startupTranslator, *qApp);
        // A translation's language may carry a country, as in "fr_FR", so only the first two
        // letters are compared.
        QCOMPARE(startupTranslator.language().left(2), startup);

        Welcome page;
        // Loaded by code rather than through the combo box, which has no entry for "ar" or "yi".
        // An empty list leaves the start-up language in force.
        for (const QString &code : std::as_const(chosen))
            page.loadLanguage(code);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        QCOMPARE(page.layoutDirection(), direction);
        // The list of languages, each in its own script, reads the same in
        // every direction: mirrored, its styled box hid the name's start.
        QCOMPARE(languages(page)->layoutDirection(), Qt::LeftToRight);
    }

    void thePageTakesItsTranslatorAlong()
    {
        {
            // The inner block destroys the page before the last check, which then finds the source
            // text again.
            Welcome page;
            languages(page)->setCurrentText(QStringLiteral("Français"));
            QCOMPARE(QCoreApplication::translate("Welcome", notice), QStringLiteral("Suivez-nous sur LinkedIn."));
        }
        QCOMPARE(QCoreApplication::translate("Welcome", notice), QString::fromLatin1(notice));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
