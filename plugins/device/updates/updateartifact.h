#pragma once

#include <QString>
#include <QUrl>

// One downloadable package of a release, as the manifest publishes it. The
// size and digest are the publisher's; whoever downloads the package checks
// them.
struct UpdateArtifact
{
    QString name;
    QUrl url;
    qint64 size = 0;
    QString sha256;
};
