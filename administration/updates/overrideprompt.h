#pragma once

#include <administration/administration_global.h>

#include <QString>

#include <optional>

// The questions put to the operator when a package's signature check failed
// and an override pass phrase is configured. The package updater asks them
// in this order and decides itself; a window supplies the dialogs, a test
// its own answers.
class ADMINISTRATION_EXPORT OverridePrompt
{
public:
    virtual ~OverridePrompt();

    // Whether the operator wants to force the install with the pass phrase.
    virtual bool confirmForce() = 0;
    // The phrase typed, or nothing when the operator cancelled.
    virtual std::optional<QString> askPassPhrase() = 0;
    // The install does not go ahead; MESSAGE says why.
    virtual void refuse(const QString &message) = 0;
};
