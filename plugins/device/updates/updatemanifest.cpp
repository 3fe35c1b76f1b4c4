/*
 * Picks out of one release the description text in the wanted language and the package to install,
 * using nothing but the manifest's own fields.
 */
#include "updatemanifest.h"

#include <QCoreApplication>

const QStringList UpdateManifest::platformKeys = {QStringLiteral("linux-arm64"), QStringLiteral("linux-aarch64"),
                                                  QStringLiteral("linux-armhf"), QStringLiteral("linux-x64")};

QString UpdateManifest::descriptionFor(bool french) const
{
    if (french)
        return descriptionFr.isEmpty() ? descriptionEn : descriptionFr;
    return descriptionEn.isEmpty() ? descriptionFr : descriptionEn;
}

UpdateArtifact UpdateManifest::preferredArtifact(QString *why) const
{
    for (const QString &key : platformKeys) {
        const auto found = artifacts.constFind(key);
        // A key with an invalid URL doesn't end the search: if linux-arm64 has one and linux-x64
        // is the only other key, linux-x64 is returned.
        if (found != artifacts.constEnd() && found->url.isValid())
            return *found;
    }
    if (artifacts.size() == 1 && artifacts.cbegin()->url.isValid())
        return *artifacts.cbegin();
    if (why)
        *why = QCoreApplication::translate("UpdateManifest", "No compatible update package found.");
    return UpdateArtifact();
}
