#pragma once

#include <administration/administration_global.h>

#include <QString>

// The pass phrase that lets an operator install a package whose signature
// check failed. There is none until one is configured, and then only a
// salted PBKDF2 hash of it is kept in the settings: the phrase itself is
// never stored, shown or logged.
class ADMINISTRATION_EXPORT OverridePassPhrase
{
public:
    static constexpr int iterations = 100000;
    static inline const QString settingsKey = QStringLiteral("PackageUpdater/overridePassPhraseHash");

    static bool isConfigured();
    // Keeps a hash of PHRASE, trimmed; an empty phrase turns the override off.
    static void configure(const QString &phrase);
    // Whether PHRASE, trimmed, is the configured one; false when none is.
    static bool matches(const QString &phrase);
};
