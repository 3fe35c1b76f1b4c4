#pragma once

#include <administration/administration_global.h>

#include <QString>
#include <QStringList>

// Every value that goes into a command line typed into the onboard
// computer's shell passes through here, so that no character of it is ever
// read by the shell as syntax.

// TEXT as one POSIX shell word: enclosed in single quotes, each ' written
// as '\''.
ADMINISTRATION_EXPORT QString shellQuote(const QString &text);

// A command line that runs SCRIPT with "sh -c" and ARGUMENTS as its
// positional parameters $1, $2, ...: the script refers to the values by
// number and never contains them, so a value cannot change what the script
// does at either shell level.
ADMINISTRATION_EXPORT QString shellScriptCommand(const QString &script, const QStringList &arguments = {});
