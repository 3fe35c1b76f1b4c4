#pragma once

#include <administration/updates/overrideprompt.h>

#include <QCoreApplication>

// The questions of a forced package install as modal dialogs: a warning
// that offers to go on, a masked entry for the pass phrase and the refusal.
class OverrideDialogs : public OverridePrompt
{
    Q_DECLARE_TR_FUNCTIONS(PackageUpdater)

public:
    bool confirmForce() override;
    std::optional<QString> askPassPhrase() override;
    void refuse(const QString &message) override;
};
