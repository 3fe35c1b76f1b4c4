/*
 * Holds the languages the program offers and turns a language code into what is needed to load and
 * lay out a translation. A code from entries() or systemCode() can go into translationPath(), and
 * once a translator has loaded its file, direction() tells which way the text runs. The list is
 * the only state kept, and it does not change once built.
 */
#include "languagelist.h"

#include <QLocale>
#include <QTranslator>

const QList<LanguageList::Entry> &LanguageList::entries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Codes name languages while flags name countries, hence ja with jp.svg and el with
    // gr.svg; the System row carries no code.
    static const QList<Entry> list {
        {QString(), QStringLiteral("System"), QStringLiteral(":/flags/un.svg")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral(":/flags/fr.svg")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral(":/flags/gb.svg")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral(":/flags/es.svg")},
        {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral(":/flags/de.svg")},
        {QStringLiteral("pt"), QStringLiteral("Português"), QStringLiteral(":/flags/pt.svg")},
        {QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral(":/flags/it.svg")},
        {QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral(":/flags/ru.svg")},
        {QStringLiteral("zh"), QStringLiteral("中文"), QStringLiteral(":/flags/cn.svg")},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral(":/flags/jp.svg")},
        {QStringLiteral("ko"), QStringLiteral("한국어"), QStringLiteral(":/flags/kr.svg")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands"), QStringLiteral(":/flags/nl.svg")},
        {QStringLiteral("sv"), QStringLiteral("Svenska"), QStringLiteral(":/flags/sv.svg")},
        {QStringLiteral("no"), QStringLiteral("Norsk"), QStringLiteral(":/flags/no.svg")},
        {QStringLiteral("da"), QStringLiteral("Dansk"), QStringLiteral(":/flags/dk.svg")},
        {QStringLiteral("fi"), QStringLiteral("Suomi"), QStringLiteral(":/flags/fi.svg")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά"), QStringLiteral(":/flags/gr.svg")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral(":/flags/tr.svg")},
        {QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral(":/flags/pl.svg")},
        {QStringLiteral("cs"), QStringLiteral("Čeština"), QStringLiteral(":/flags/cz.svg")},
        {QStringLiteral("hu"), QStringLiteral("Magyar"), QStringLiteral(":/flags/hu.svg")},
        {QStringLiteral("ro"), QStringLiteral("Română"), QStringLiteral(":/flags/ro.svg")},
        {QStringLiteral("th"), QStringLiteral("ไทย"), QStringLiteral(":/flags/th.svg")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), QStringLiteral(":/flags/vn.svg")},
        {QStringLiteral("he"), QStringLiteral("עברית"), QStringLiteral(":/flags/il.svg")},
    };
    return list;
}

QString LanguageList::settingsKey()
{
    // Changing this text would leave a choice already stored under it unread.
    return QStringLiteral("currentLanguage");
}

QString LanguageList::translationPath(const QString &code)
{
    // For fr the name ends in OrvantaTranslation_fr.qm; whether that resource exists is not
    // checked here.
    return QStringLiteral(":/langue/Ressources/translation/bin/OrvantaTranslation_") + code + QStringLiteral(".qm");
}

QString LanguageList::systemCode()
{
    // The C and POSIX locales name no language at all: the program then
    // speaks English, as for a language it has no translation of.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QStringLiteral("en");
    // Keeps the part before the underscore, so pt_BR becomes pt. The result is not compared with
    // entries() and may be a code the list lacks.
    return system.name().section(QLatin1Char('_'), 0, 0);
}

Qt::LayoutDirection LanguageList::direction(const QTranslator &translator)
{
    // With no translation loaded there is no language to ask, so left to right is taken; a Hebrew
    // one gives right to left.
    if (translator.isEmpty())
        return Qt::LeftToRight;
    return QLocale(translator.language()).textDirection();
}
