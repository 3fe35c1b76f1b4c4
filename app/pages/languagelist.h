#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QTranslator;

// The languages the operator can choose on the welcome page, in the order
// shown, and where their compiled translations live in the resources. The
// list is fixed here: some entries have no translation file yet, and some
// files have no entry.
class LanguageList
{
public:
    struct Entry
    {
        QString code; // empty: follow the system language
        QString name; // shown as is, never translated
        QString flag; // resource path of the flag picture
    };

    static const QList<Entry> &entries();

    // The settings key that holds the chosen code, shared with start-up.
    static QString settingsKey();

    // The system's language code ("fr" for fr_FR); "en" under the C and
    // POSIX locales, which name no language.
    static QString systemCode();

    // ":/langue/Ressources/translation/bin/OrvantaTranslation_<code>.qm"
    static QString translationPath(const QString &code);

    // The direction the language of a loaded translation is written in:
    // right to left for Arabic and Yiddish, left to right when none is
    // loaded. The program sets it itself rather than asking the translators
    // for Qt's direction text: a translation missing that text would let an
    // earlier one of the other direction answer.
    static Qt::LayoutDirection direction(const QTranslator &translator);
};
