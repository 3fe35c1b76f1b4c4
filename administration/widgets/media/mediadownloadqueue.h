#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QString>

#include <memory>

class MediaService;
class QNetworkReply;
class QTemporaryFile;
class QWidget;

// The media explorer's downloads: one file at a time, in order, behind a
// progress dialog with a cancel button. Each file is written to a temporary
// file beside its target and takes its final name only once whole,
// so a failed or cancelled download leaves nothing under the final name (and
// a file it was to replace untouched). A batch ends with one announcement
// when at least one job was handled and nothing was cancelled.
class MediaDownloadQueue : public QObject
{
    Q_OBJECT

public:
    struct Job
    {
        QString remotePath;
        QString localPath;
        QString displayName;
        // The operator chose this target in a save dialog and agreed to
        // replace what is there; otherwise an existing file is never
        // replaced and the job takes the next free name.
        bool replaces = false;
    };

    MediaDownloadQueue(MediaService *service, QWidget *dialogParent);
    ~MediaDownloadQueue() override;

    // A free file name in FOLDER for NAME, kept for this queue until the job
    // that gets it has finished: NAME itself, else "base_1.suffix",
    // "base_2.suffix" and so on ("base_1" without a suffix).
    QString reserveTarget(const QString &folder, const QString &name);

    // The free name in FOLDER for NAME that is neither on disk nor among
    // RESERVED; its cleaned path is added to RESERVED.
    static QString uniqueLocalPath(const QString &folder, const QString &name, QSet<QString> &reserved);

    void enqueue(const QList<Job> &jobs);
    void cancelDownloads();

    bool isRunning() const { return !m_currentReply.isNull(); }
    int totalDownloads() const { return m_totalDownloads; }
    int finishedDownloads() const { return m_finishedDownloads; }
    QProgressDialog *progressDialog() const { return m_progressDialog; }

private:
    void startNextDownload();
    void ensureProgressDialog();
    void onProgress(qint64 received, qint64 total);
    void onReadyRead();
    void finishDownload();
    // Gives the written file its final name; false when it could not.
    bool placeFile();
    void endJob();
    void tell(const QString &text);

    QPointer<MediaService> m_service;
    QWidget *m_dialogParent;
    QList<Job> m_downloadQueue;
    Job m_currentJob;
    QPointer<QNetworkReply> m_currentReply;
    std::unique_ptr<QTemporaryFile> m_currentFile;
    // Why the current file could not be written; empty while it can.
    QString m_writeError;
    QPointer<QProgressDialog> m_progressDialog;
    QSet<QString> m_reserved;
    int m_totalDownloads = 0;
    int m_finishedDownloads = 0;
    bool m_downloadsCancelled = false;
};
