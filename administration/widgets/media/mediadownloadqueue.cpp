/*
 * Runs queued downloads one after another, streaming each reply into a temporary file that is
 * renamed at the end. Enqueuing starts the loop when idle; the reply's signals then drive
 * progress, writing and finishing, and finishing starts the next job. The current reply doubles as
 * the running flag, so it must be cleared before another job can begin. Target names are held in a
 * reserved set from the moment they are chosen until their job ends or is cancelled.
 */
#include "mediadownloadqueue.h"

#include <administration/media/mediaservice.h>
#include <administration/widgets/adminprompts.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// The context is named outright, so these texts are looked up among the explorer's translations.
QString downloadTitle()
{
    return QCoreApplication::translate("MediaExplorerWidget", "Download");
}

// Replaces TARGET with SOURCE in one step, as the save dialog's "replace"
// promised: the old file stays whole until the new one takes its place.
bool replaceFile(const QString &source, const QString &target)
{
    // This rename overwrites an existing target, which QFile::rename refuses to do. The error_code
    // overload reports failure without throwing.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return !error;
}

} // namespace

MediaDownloadQueue::MediaDownloadQueue(MediaService *service, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_service(service)
    , m_dialogParent(dialogParent)
{
}

MediaDownloadQueue::~MediaDownloadQueue()
{
    // The explorer goes (a new board): the transfer stops, and the
    // temporary file goes with the queue.
    if (m_currentReply) {
        // Disconnected first, since abort() emits finished and would run finishDownload, and so
        // the next job, during destruction.
        m_currentReply->disconnect(this);
        m_currentReply->abort();
    }
}

QString MediaDownloadQueue::uniqueLocalPath(const QString &folder, const QString &name, QSet<QString> &reserved)
{
    const QFileInfo info(name);
    // The number goes before the last suffix: "a.tar.gz" becomes "a.tar_1.gz".
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = name.isEmpty() ? QStringLiteral("download") : name;
    const QString suffix = info.suffix();
    const QDir dir(folder);
    QString candidate = dir.filePath(name.isEmpty() ? base : name);
    // The disk alone is not enough, since a waiting job's file does not exist yet.
    for (int n = 1; QFileInfo::exists(candidate) || reserved.contains(QDir::cleanPath(candidate)); ++n) {
        QString numbered = base + QLatin1Char('_') + QString::number(n);
        if (!suffix.isEmpty())
            numbered += QLatin1Char('.') + suffix;
        candidate = dir.filePath(numbered);
    }
    reserved.insert(QDir::cleanPath(candidate));
    return candidate;
}

QString MediaDownloadQueue::reserveTarget(const QString &folder, const QString &name)
{
    return uniqueLocalPath(folder, name, m_reserved);
}

void MediaDownloadQueue::enqueue(const QList<Job> &jobs)
{
    if (jobs.isEmpty())
        return;
    m_downloadsCancelled = false;
    m_downloadQueue.append(jobs);
    // Jobs added during a batch raise its total: 3 plus 2 more shows "of 5". The total returns to
    // 0 when the batch ends.
    m_totalDownloads = m_totalDownloads > 0 ? m_totalDownloads + int(jobs.size()) : int(jobs.size());
    // While a job runs, finishDownload will reach the new ones.
    if (!isRunning())
        startNextDownload();
}

void MediaDownloadQueue::ensureProgressDialog()
{
    if (m_progressDialog)
        return;
    m_progressDialog = new QProgressDialog(m_dialogParent);
    m_progressDialog->setWindowTitle(downloadTitle());
    // The file names come from the onboard computer: never taken for markup.
    auto *label = new QLabel(m_progressDialog);
    label->setTextFormat(Qt::PlainText);
    m_progressDialog->setLabel(label);
    m_progressDialog->setCancelButtonText(QCoreApplication::translate("MediaExplorerWidget", "Cancel"));
    // Without these two settings, the dialog would reset and hide as soon as one file reached 100.
    m_progressDialog->setAutoClose(false);
    m_progressDialog->setAutoReset(false);
    m_progressDialog->setMinimumDuration(0);
    connect(m_progressDialog, &QProgressDialog::canceled, this, &MediaDownloadQueue::cancelDownloads);
}

void MediaDownloadQueue::startNextDownload()
{
    // A job that starts sets m_currentReply and ends the loop. One that cannot start is reported
    // and counted, and the loop tries the next.
    while (!isRunning()) {
        if (m_downloadQueue.isEmpty()) {
            // Worked out before the counters and the flag are cleared. Failed jobs count as
            // finished here as well.
            const bool announce = !m_downloadsCancelled && m_finishedDownloads >= 1;
            m_totalDownloads = 0;
            m_finishedDownloads = 0;
            m_downloadsCancelled = false;
            if (m_progressDialog) {
                m_progressDialog->reset();
                m_progressDialog->close();
            }
            if (announce)
                AdminPrompts::open(AdminPrompts::information(
                    m_dialogParent, downloadTitle(),
                    QCoreApplication::translate("MediaExplorerWidget", "Téléchargement terminé.")));
            return;
        }
        ensureProgressDialog();
        m_currentJob = m_downloadQueue.takeFirst();
        const int total = m_totalDownloads > 0 ? m_totalDownloads : int(m_downloadQueue.size()) + 1;
        m_progressDialog->setLabelText(QCoreApplication::translate("MediaExplorerWidget", "Downloading %1 (%2/%3)")
                                           .arg(m_currentJob.displayName)
                                           .arg(m_finishedDownloads + 1)
                                           .arg(total));
        // An empty range shows a busy bar until onProgress learns the size.
        m_progressDialog->setRange(0, 0);
        m_progressDialog->setValue(0);
        m_progressDialog->show();

        const QFileInfo target(m_currentJob.localPath);
        // Lying in the target's folder keeps the final rename within one file system. For
        // "film.mp4" the name is ".film.mp4.", six generated characters, then ".part".
        m_currentFile = std::make_unique<QTemporaryFile>(
            target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX.part")));
        // A leftover error would make onReadyRead ignore the new reply.
        m_writeError.clear();
        if (!m_currentFile->open()) {
            m_currentFile.reset();
            tell(QCoreApplication::translate("MediaExplorerWidget", "Cannot write to %1.").arg(m_currentJob.localPath));
            endJob();
            continue;
        }
        QNetworkReply *reply = m_service ? m_service->download({m_currentJob.remotePath}) : nullptr;
        if (!reply) {
            m_currentFile.reset();
            tell(QCoreApplication::translate("MediaExplorerWidget", "Download failed to start."));
            endJob();
            continue;
        }
        // The service leaves the body to this queue, which reads it as it comes.
        reply->setProperty("externalConsumer", true);
        m_currentReply = reply;
        connect(reply, &QNetworkReply::downloadProgress, this, &MediaDownloadQueue::onProgress);
        connect(reply, &QNetworkReply::readyRead, this, &MediaDownloadQueue::onReadyRead);
        connect(reply, &QNetworkReply::finished, this, &MediaDownloadQueue::finishDownload);
    }
}

void MediaDownloadQueue::onProgress(qint64 received, qint64 total)
{
    if (!m_progressDialog)
        return;
    // The total is -1 when the server gave no length.
    if (total > 0) {
        m_progressDialog->setRange(0, 100);
        // Multiplied before dividing: 50 of 200 gives 25, where integer division first would give
        // 0.
        m_progressDialog->setValue(int(qBound(qint64(0), received * 100 / total, qint64(100))));
    } else {
        m_progressDialog->setRange(0, 0);
    }
}

void MediaDownloadQueue::onReadyRead()
{
    // Also called from finishDownload, when the reply may be closed already. After a write error,
    // further bytes are dropped.
    if (!m_currentReply || !m_currentReply->isOpen() || !m_currentFile || !m_writeError.isEmpty())
        return;
    const QByteArray bytes = m_currentReply->readAll();
    // Flushed at once: a full disk stops the transfer now, not at its end.
    // A short write is tried again, so that the file says why it stopped.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = m_currentFile->write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written != bytes.size() || !m_currentFile->flush()) {
        // Stored before the abort, because abort() can run finishDownload at once, and that
        // reports this text. By then the file may be gone, so nothing may follow the abort here.
        m_writeError = m_currentFile->errorString();
        m_currentReply->abort();
    }
}

void MediaDownloadQueue::finishDownload()
{
    QNetworkReply *reply = m_currentReply;
    if (!reply)
        return;
    // Fetches bytes that arrived since the last readyRead. It comes before the failure test
    // because it can itself set m_writeError.
    onReadyRead();
    const bool failed = reply->error() != QNetworkReply::NoError || !m_writeError.isEmpty();
    bool placed = false;
    if (!failed)
        placed = placeFile();
    // The write error is tested first: its abort also shows up as a cancelled reply, which is
    // otherwise passed over in silence.
    if (!m_writeError.isEmpty())
        tell(QCoreApplication::translate("MediaExplorerWidget", "Download failed: %1").arg(m_writeError));
    else if (failed && reply->error() != QNetworkReply::OperationCanceledError)
        tell(QCoreApplication::translate("MediaExplorerWidget", "Download failed: %1").arg(reply->errorString()));
    else if (!failed && !placed)
        tell(QCoreApplication::translate("MediaExplorerWidget", "Cannot write to %1.").arg(m_currentJob.localPath));
    if (m_progressDialog)
        m_progressDialog->setValue(placed ? 100 : 0);
    // startNextDownload does nothing while a reply is set. Resetting the file deletes it unless
    // placeFile turned automatic removal off.
    m_currentReply = nullptr;
    m_currentFile.reset();
    endJob();
    startNextDownload();
}

bool MediaDownloadQueue::placeFile()
{
    if (!m_currentFile->flush()) {
        m_writeError = m_currentFile->errorString();
        return false;
    }
    m_currentFile->close();
    const QString written = m_currentFile->fileName();
    if (m_currentJob.replaces) {
        if (!replaceFile(written, m_currentJob.localPath))
            return false;
    } else {
        // Something took the name while the file came: the next free one.
        if (QFileInfo::exists(m_currentJob.localPath)) {
            // The old reservation is dropped before a new name is taken; endJob releases the new
            // one. An occupied "song.mp3" leads to "song_1.mp3" if that is free.
            m_reserved.remove(QDir::cleanPath(m_currentJob.localPath));
            const QFileInfo target(m_currentJob.localPath);
            m_currentJob.localPath = uniqueLocalPath(target.absolutePath(), target.fileName(), m_reserved);
        }
        // This rename fails if the target exists, so a file appearing after the check above is not
        // overwritten.
        if (!QFile::rename(written, m_currentJob.localPath))
            return false;
    }
    // Turned off after a successful rename, so that the earlier returns still leave the temporary
    // file to be deleted.
    m_currentFile->setAutoRemove(false);
    return true;
}

// Runs for jobs that failed as well, so that "2/5" keeps counting. Removing a path that was not
// reserved, as with a save dialog's target, does nothing.
void MediaDownloadQueue::endJob()
{
    m_reserved.remove(QDir::cleanPath(m_currentJob.localPath));
    m_currentJob = Job();
    ++m_finishedDownloads;
}

void MediaDownloadQueue::cancelDownloads()
{
    m_downloadsCancelled = true;
    // Frees the names of the waiting jobs; the running job's name is freed by endJob.
    for (const Job &job : std::as_const(m_downloadQueue))
        m_reserved.remove(QDir::cleanPath(job.localPath));
    // Emptied before the abort, which can lead straight into startNextDownload.
    m_downloadQueue.clear();
    if (m_currentReply) {
        // Its end removes the partial file, says nothing and ends the batch
        // without the announcement.
        m_currentReply->abort();
        return;
    }
    // With nothing running, no finishDownload will come to reset the batch, so it is done here.
    m_totalDownloads = 0;
    m_finishedDownloads = 0;
    m_downloadsCancelled = false;
    if (m_progressDialog)
        m_progressDialog->reset();
}

void MediaDownloadQueue::tell(const QString &text)
{
    AdminPrompts::open(AdminPrompts::warning(m_dialogParent, downloadTitle(), text));
}
