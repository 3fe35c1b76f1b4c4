#include "apptestsupport.h"

#include <devicehost/devicemanager.h>
#include <app/pages/languagelist.h>
#include <logcapture.h>
#include <app/pages/welcome.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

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
    return QSettings().value(QStringLiteral("currentLanguage"), QStringLiteral("<absent>")).toString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useProgramIdentity();
    }

    void init()
    {
        QSettings().remove(QStringLiteral("currentLanguage"));
    }

    void cleanupTestCase()
    {
        DeviceManager::destroyInstance();
    }

    void theListIsFixedAndComplete()
    {
        Welcome page;
        QComboBox *combo = languages(page);
        QCOMPARE(combo->iconSize(), QSize(20, 14));
        const QList<LanguageList::Entry> &entries = LanguageList::entries();
        QCOMPARE(combo->count(), 25);
        QCOMPARE(entries.size(), 25);
        const QStringList codes {"", "fr", "en", "es", "de", "pt", "it", "ru", "zh", "ja", "ko", "nl", "sv",
                                 "no", "da", "fi", "el", "tr", "pl", "cs", "hu", "ro", "th", "vi", "he"};
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemData(i).toString(), codes.at(i));
            QCOMPARE(combo->itemText(i), entries.at(i).name);
            QVERIFY2(!combo->itemIcon(i).pixmap(20, 14).isNull(), qPrintable(entries.at(i).flag));
        }
        QCOMPARE(combo->itemText(4), QStringLiteral("German"));
        QCOMPARE(combo->itemText(8), QStringLiteral("中文"));
        QCOMPARE(combo->currentIndex(), 0);
    }

    void embeddedTranslations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("present");
        for (const char *code : {"ar", "da", "de", "en", "es", "et", "fr", "it", "ja", "ko", "lt", "nl", "no", "pt", "uk", "yi", "zh"})
            QTest::newRow(code) << QString::fromLatin1(code) << true;
        for (const char *code : {"ru", "sv", "fi", "el", "tr", "pl", "cs", "hu", "ro", "th", "vi", "he"})
            QTest::newRow(code) << QString::fromLatin1(code) << false;
    }

    void embeddedTranslations()
    {
        QFETCH(QString, code);
        QFETCH(bool, present);
        QTranslator translator;
        QCOMPARE(translator.load(LanguageList::translationPath(code)), present);
    }

    void englishTranslationIsComplete()
    {
        // Every French text of the shell has its English form.
        QTranslator english;
        QVERIFY(english.load(LanguageList::translationPath("en")));
        const QList<std::pair<const char *, const char *>> texts {
            {"SignUpDialog", "Inscription"}, {"SignUpDialog", "Erreur interne durant l’enregistrement."},
            {"SignUpDialog", "Pseudo ou mot de passe incorrect."}, {"UserMenu", "À propos de %1"},
            {"AdminApprovalDialog", "Confirmation administrateur"}};
        for (const auto &[context, text] : texts) {
            const QString translated = english.translate(context, text);
            QVERIFY2(!translated.isEmpty() && translated != QString::fromUtf8(text), text);
        }
    }

    void savedLanguageIsShownWithoutLoading_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de") << "de" << "German";
        QTest::newRow("sv") << "sv" << "Svenska";
        QTest::newRow("unknown code") << "xx" << "System";
        QTest::newRow("code in capitals") << "FR" << "System";
        QTest::newRow("empty") << "" << "System";
    }

    void savedLanguageIsShownWithoutLoading()
    {
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        QSettings().setValue(QStringLiteral("currentLanguage"), saved);
        LogCapture log;
        Welcome page;
        QCOMPARE(languages(page)->currentText(), shown);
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
        QTRY_COMPARE(noticeText(page), QStringLiteral("Suivez-nous sur LinkedIn."));
        QCOMPARE(savedLanguage(), QStringLiteral("fr"));
        QVERIFY(log.contains(QStringLiteral("Chemin de la ressource langue: :/langue/Ressources/translation/bin/OrvantaTranslation_fr.qm")));
        // The logo is a picture, untouched by the new texts.
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("labelLogoOmbrix"))->pixmap().isNull());

        combo->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(noticeText(page), QString::fromLatin1(notice));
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

    void missingTranslationIsSavedAllTheSame()
    {
        Welcome page;
        QComboBox *combo = languages(page);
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
        combo->setCurrentText(QStringLiteral("English"));
        LogCapture log;
        combo->setCurrentText(QStringLiteral("System"));
        QVERIFY(log.contains(QStringLiteral("Chemin de la ressource langue: ")
                             + LanguageList::translationPath(LanguageList::systemCode())));
        QCOMPARE(savedLanguage(), QString());
    }

    void thePageTakesItsTranslatorAlong()
    {
        {
            Welcome page;
            languages(page)->setCurrentText(QStringLiteral("Français"));
            QCOMPARE(QCoreApplication::translate("Welcome", notice), QStringLiteral("Suivez-nous sur LinkedIn."));
        }
        QCOMPARE(QCoreApplication::translate("Welcome", notice), QString::fromLatin1(notice));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
