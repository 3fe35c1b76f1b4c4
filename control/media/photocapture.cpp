/*
 * Asks the flash widget for a pixmap of the page, encodes it as PNG in memory, then has the bytes
 * written to a time-stamped path in the folder.
 */
#include "photocapture.h"

#include "capturefiles.h"

#include <support/atomicfile.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QPixmap>
#include <QWidget>

#include <snapwidget.h>

QString PhotoCapture::take(QWidget *page, QWidget *flashParent, const QString &folder, QString *error)
{
    auto *flash = new SnapWidget(flashParent, Qt::white);
    flash->setFadeInDuration(fadeInMs);
    flash->setFadeOutDuration(fadeOutMs);
    flash->setMaxOpacityPercent(peakPercent);
    const QPixmap picture = flash->flash(page);

    QByteArray png;
    QBuffer buffer(&png);
    // Tested left to right, so a null picture is never encoded; the three failures share one
    // message and end before a file name is chosen.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        if (error)
            *error = QCoreApplication::translate("Control", "The picture of the page could not be taken.");
        return QString();
    }
    const QString stem = QStringLiteral("photo_") + CaptureFiles::stamp(QDateTime::currentDateTime());
    const QString path = CaptureFiles::freePath(folder, stem, QStringLiteral(".png"), error);
    // Written whole or not at all: a full disk leaves no half picture.
    if (path.isEmpty() || !AtomicFile::write(path, png, error))
        return QString();
    // Reached only once the write has succeeded.
    return path;
}
