#pragma once

#include <QString>

// The context as one folder name: a logged-in pseudo is the user's text, so
// separators, control characters and a leading dot are replaced and it can
// never leave the data folder. Plain pseudos and "default" are unchanged.
QString contextFolder(const QString &context);
