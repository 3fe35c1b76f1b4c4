#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// One row as the store hands it out: a copy of its id and document.
struct QuobbaRow
{
    QString id;
    QJsonObject doc;
};

// One change of a row not yet written: its new document, or none for a row
// removed, and the order in which it came.
struct QuobbaChange
{
    std::optional<QJsonObject> doc;
    quint64 serial = 0;
};

// One table in memory and the state of its file.
struct QuobbaTable
{
    QString filePath;
    // Ordered by QString comparison: case-sensitive, by UTF-16 code units.
    QMap<QString, QJsonObject> rows;
    // The rows changed here since the file was last written: another program
    // may have written the file meanwhile, and a write takes its rows and
    // puts these changes over them.
    QMap<QString, QuobbaChange> changes;
    quint64 lastSerial = 0;
    // The file as this program last read or wrote it: a file that differs
    // was written by another program and is read again.
    QDateTime fileTime;
    qint64 fileSize = -1;
    bool dirty = false;
    bool loaded = false;
    // The file could be neither read nor moved aside: it is kept as it is,
    // and the table refuses changes rather than write over it.
    bool preserved = false;
    // The last write failed: the table stays dirty and is tried again once
    // retryAt has passed.
    bool writeFailing = false;
    QDeadlineTimer retryAt;
};

// The plug-in's small store of named JSON tables, one file per table in a
// storage root folder. Tables live in memory; changes mark them dirty and a
// 10 ms timer writes dirty tables whole, each file replaced atomically. The
// store flushes once more when the application quits. One mutex guards the
// tables; file reads happen under it, file writes outside it.
//
// Two programs may share a storage root: each write holds the table's lock
// file, reads the file again and puts this program's changes over what it
// holds, so that neither program's rows are lost; a table whose file another
// program wrote is read again before its rows are handed out.
class QuobbaDb : public QObject
{
    Q_OBJECT

public:
    static QuobbaDb *instance();

    bool setStorageRoot(const QString &path);
    QString storageRoot() const;

    bool ensureTable(const QString &name);
    bool upsert(const QString &table, const QString &id, const QJsonObject &doc);
    bool remove(const QString &table, const QString &id);
    QuobbaRow row(const QString &table, const QString &id);
    QList<QuobbaRow> rows(const QString &table);

    // The last chance to write, when the application is going away: stops
    // the timer and writes every dirty table.
    void finalFlush();

public Q_SLOTS:
    void flushDirtyTables();

private:
    // Changes the rows of a table; true when they changed (the table is then
    // dirty).
    using RowChange = std::function<bool(QMap<QString, QJsonObject> &rows, const QString &rowId)>;

    QuobbaDb();
    ~QuobbaDb() override;

    bool changeRows(const QString &table, const QString &id, const RowChange &change);

    // Writes the dirty tables; FORCE also writes those whose last write
    // failed so recently that they would otherwise wait.
    void flush(bool force);

    // None of these locks the mutex: callers hold it (or construct).
    bool ensureRootExists();
    void loadExistingTables();
    bool loadTable(const QString &name, QuobbaTable &table);
    // Reads the table's file again when another program wrote it, and puts
    // the changes not yet written back over its rows.
    void followFile(const QString &name, QuobbaTable &table);
    bool ensureTableLocked(const QString &name);
    QString tableFilePath(const QString &name) const;
    void setAside(QuobbaTable &table);

    mutable QMutex mutex;
    QHash<QString, QuobbaTable> tables;
    QString root;
    bool rootReady = false;
    QTimer flushTimer;
    // Serialises whole flushes, so that an older snapshot of a table is never
    // written after a newer one.
    QMutex flushMutex;
};
