#include "testdeb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

namespace TestDeb {

QString build(const QString &folder, const QString &fileName, const QString &version, qsizetype payload,
              const QByteArray &extraControl)
{
    const QString root = QDir(folder).filePath(QStringLiteral("root-")
                                               + QString::number(QRandomGenerator::global()->generate()));
    if (!QDir().mkpath(root + QStringLiteral("/DEBIAN")) || !QDir().mkpath(root + QStringLiteral("/opt/corvane")))
        return {};
    QFile control(root + QStringLiteral("/DEBIAN/control"));
    QFile blob(root + QStringLiteral("/opt/corvane/blob"));
    if (!control.open(QIODevice::WriteOnly) || !blob.open(QIODevice::WriteOnly))
        return {};
    control.write("Package: corvane-project\nVersion: " + version.toUtf8()
                  + "\nArchitecture: all\nMaintainer: Talvek <onboard@talvek.invalid>\n"
                    "Description: Corvane onboard software\n Vision services.\n"
                  + extraControl);
    QByteArray bytes(payload, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    blob.write(bytes);
    control.close();
    blob.close();
    const QString deb = QDir(folder).filePath(fileName);
    QProcess build;
    build.start(QStringLiteral("dpkg-deb"),
                {QStringLiteral("--build"), QStringLiteral("--root-owner-group"), root, deb});
    if (!build.waitForFinished(60000) || build.exitCode() != 0)
        return {};
    return deb;
}

} // namespace TestDeb
