#pragma once

#include <device/updates/updateartifact.h>

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

// The latest release of the onboard computer's software as the download
// server describes it. A value type: copied freely and carried by signals.
struct UpdateManifest
{
    QString version;
    QVersionNumber versionNumber;
    QString channel;
    QString descriptionFr;
    QString descriptionEn;
    QStringList fixesFr;
    QStringList fixesEn;
    QStringList featuresFr;
    QStringList featuresEn;
    int buildPipeline = 0;
    QString buildCommit;
    QDateTime buildDate;
    QHash<QString, UpdateArtifact> artifacts;

    // The platforms whose packages the onboard computers install, most
    // preferred first.
    static const QStringList platformKeys;

    // The description in the asked language, else in the other one.
    QString descriptionFor(bool french) const;

    // The package to install: the one of the first known platform that is
    // published, else the only package of a single-package release. Any other
    // release has none for us (never some other platform's package); WHY then
    // says so in the operator's words.
    UpdateArtifact preferredArtifact(QString *why = nullptr) const;
};

Q_DECLARE_METATYPE(UpdateManifest)
