#include "quobbadb.h"

#include "tesseranames.h"

#include <support/atomicfile.h>
#include <support/mapstorefolder.h>
#include <support/unreadablefile.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>

namespace {

// How long a table whose write failed (a full or read-only disk) waits
// before the next try; the warning is logged once per failing streak.
constexpr int writeRetryMs = 1000;
// How long a write waits for another program's write of the same table.
constexpr int lockWaitMs = 2000;

using Rows = QMap<QString, QJsonObject>;

QString tableKey(const QString &name)
{
    return name.trimmed().toLower();
}

QByteArray renderTable(const QString &name, const Rows &tableRows)
{
    QJsonArray rows;
    for (auto it = tableRows.cbegin(); it != tableRows.cend(); ++it)
        rows.append(QJsonObject {{QStringLiteral("id"), it.key()}, {QStringLiteral("doc"), it.value()}});
    const QJsonObject object {
        {QStringLiteral("name"), name}, {QStringLiteral("rows"), rows}, {QStringLiteral("count"), rows.size()}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

enum class FileRead { Missing, Read, CannotOpen, CannotParse };

// The rows of the table file at PATH; WHY says what is wrong with a file
// that does not parse.
FileRead readRows(const QString &path, Rows *rows, QString *why)
{
    rows->clear();
    QFile file(path);
    if (!file.exists())
        return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return FileRead::CannotOpen;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *why = error.errorString();
        return FileRead::CannotParse;
    }
    const QJsonArray array = document.object().value(QStringLiteral("rows")).toArray();
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject element = value.toObject();
        const QString id = element.value(QStringLiteral("id")).toString();
        if (!id.isEmpty())
            rows->insert(id, element.value(QStringLiteral("doc")).toObject());
    }
    return FileRead::Read;
}

void applyChanges(Rows &rows, const QMap<QString, QuobbaChange> &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it->doc)
            rows.insert(it.key(), *it->doc);
        else
            rows.remove(it.key());
    }
}

enum class WriteOutcome { Written, Failed, KeptAside };

// Writes the table NAME to its file at PATH as another program may share it:
// under the table's lock file, the file is read again and CHANGES, this
// program's changes since its last write, go over what it holds; ROWS
// becomes what is written. An unreadable file is moved aside first, and
// kept as it is when it cannot be (nothing is written then).
WriteOutcome writeShared(const QString &name, const QString &path, const QMap<QString, QuobbaChange> &changes,
                         Rows &rows, QString *error)
{
    {
        QLockFile fileLock(path + QStringLiteral(".lock"));
        // A lock file that cannot be made at all (a full or read-only disk)
        // leaves the write to go on alone: no other program writes there
        // either.
        const bool locked = fileLock.tryLock(lockWaitMs);
        if (!locked && fileLock.error() == QLockFile::LockFailedError) {
            *error = QStringLiteral("the table is locked by another program");
            return WriteOutcome::Failed;
        }
        Rows onDisk;
        QString why;
        switch (readRows(path, &onDisk, &why)) {
        case FileRead::Read:
            applyChanges(onDisk, changes);
            rows = onDisk;
            break;
        case FileRead::Missing:
            break;
        case FileRead::CannotOpen:
        case FileRead::CannotParse:
            // Its rows may be the operator's: out of the way first.
            if (const QString aside = UnreadableFile::moveAside(path); aside.isEmpty())
                return WriteOutcome::KeptAside;
            else
                qWarning() << "[QuobbaDb] unreadable table file moved aside to" << aside;
            break;
        }
        if (AtomicFile::write(path, renderTable(name, rows), error))
            return WriteOutcome::Written;
        if (!locked)
            return WriteOutcome::Failed;
    }
    // On a disk that is all but full, the lock file may have taken the last
    // room the table needed: the write is tried once more without it.
    return AtomicFile::write(path, renderTable(name, rows), error) ? WriteOutcome::Written : WriteOutcome::Failed;
}

// What the file is now, to tell a write of another program from ours.
void stampFile(const QString &path, QDateTime *time, qint64 *size)
{
    const QFileInfo info(path);
    *time = info.exists() ? info.lastModified() : QDateTime();
    *size = info.exists() ? info.size() : -1;
}

void flushStoreAtExit()
{
    QuobbaDb::instance()->finalFlush();
}

} // namespace

QuobbaDb *QuobbaDb::instance()
{
    static QuobbaDb store;
    return &store;
}

QuobbaDb::QuobbaDb()
{
    // The operator's own store until an engine names the real one. Nothing
    // is made on disk before a table is used: the engine moves the store
    // first, and no folder appears wherever the program happens to run.
    root = MapStoreFolder::path();
    qInfo() << "[QuobbaDb] ctor currentDir=" << QDir::currentPath() << "initialRoot=" << root
            << "appDir=" << QCoreApplication::applicationDirPath();

    flushTimer.setInterval(10);
    flushTimer.setTimerType(Qt::PreciseTimer);
    connect(&flushTimer, &QTimer::timeout, this, &QuobbaDb::flushDirtyTables);
    flushTimer.start();

    // Pending changes reach the disk while Qt is still whole: when the event
    // loop ends, and at the latest when the application object goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &QuobbaDb::finalFlush, Qt::DirectConnection);
    qAddPostRoutine(flushStoreAtExit);
}

QuobbaDb::~QuobbaDb()
{
    // Also run when the plug-in is unloaded: the routine must not outlive it.
    qRemovePostRoutine(flushStoreAtExit);
    if (flushTimer.isActive())
        flushTimer.stop();
    flush(true);
}

void QuobbaDb::finalFlush()
{
    if (flushTimer.isActive())
        flushTimer.stop();
    flush(true);
}

bool QuobbaDb::setStorageRoot(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    flushDirtyTables();

    QMutexLocker lock(&mutex);
    const QString normalized = QDir::cleanPath(QDir::current().absoluteFilePath(trimmed));
    qInfo() << "[QuobbaDb] setStorageRoot requested=" << trimmed << "normalized=" << normalized << "previous=" << root;
    if (normalized == root)
        return true;
    tables.clear();
    root = normalized;
    rootReady = false;
    if (!ensureRootExists())
        return false;
    loadExistingTables();
    return true;
}

QString QuobbaDb::storageRoot() const
{
    QMutexLocker lock(&mutex);
    return root;
}

bool QuobbaDb::ensureTable(const QString &name)
{
    const QString key = tableKey(name);
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&mutex);
    // Every row read passes here: the line is worth having once per table
    // and root, not once per read.
    const auto known = tables.constFind(key);
    if (known == tables.cend() || !known->loaded)
        qInfo() << "[QuobbaDb] ensureTable" << key << "root=" << root;
    return ensureTableLocked(key);
}

bool QuobbaDb::upsert(const QString &table, const QString &id, const QJsonObject &doc)
{
    return changeRows(table, id, [&doc](QMap<QString, QJsonObject> &rows, const QString &rowId) {
        rows.insert(rowId, doc);
        return true;
    });
}

bool QuobbaDb::remove(const QString &table, const QString &id)
{
    return changeRows(table, id,
                      [](QMap<QString, QJsonObject> &rows, const QString &rowId) { return rows.remove(rowId) > 0; });
}

bool QuobbaDb::changeRows(const QString &table, const QString &id, const RowChange &change)
{
    const QString key = tableKey(table);
    const QString rowId = id.trimmed();
    if (key.isEmpty() || rowId.isEmpty())
        return false;
    QMutexLocker lock(&mutex);
    if (!ensureTableLocked(key))
        return false;
    QuobbaTable &t = tables[key];
    if (t.preserved || !change(t.rows, rowId))
        return false;
    const auto now = t.rows.constFind(rowId);
    t.changes.insert(rowId, {now == t.rows.cend() ? std::nullopt : std::optional<QJsonObject>(*now), ++t.lastSerial});
    t.dirty = true;
    return true;
}

QuobbaRow QuobbaDb::row(const QString &table, const QString &id)
{
    const QString key = tableKey(table);
    if (key.isEmpty())
        return {};
    ensureTable(table);
    QMutexLocker lock(&mutex);
    const auto t = tables.constFind(key);
    if (t == tables.cend())
        return {};
    const auto r = t->rows.constFind(id);
    if (r == t->rows.cend())
        return {};
    return {r.key(), r.value()};
}

QList<QuobbaRow> QuobbaDb::rows(const QString &table)
{
    const QString key = tableKey(table);
    if (key.isEmpty())
        return {};
    ensureTable(table);
    QMutexLocker lock(&mutex);
    QList<QuobbaRow> result;
    const auto t = tables.constFind(key);
    if (t == tables.cend())
        return result;
    result.reserve(t->rows.size());
    for (auto r = t->rows.cbegin(); r != t->rows.cend(); ++r)
        result.append({r.key(), r.value()});
    return result;
}

void QuobbaDb::flushDirtyTables()
{
    flush(false);
}

void QuobbaDb::flush(bool force)
{
    struct Pending
    {
        QString name;
        QString path;
        Rows rows;
        QMap<QString, QuobbaChange> changes;
        quint64 serial = 0;
    };

    QMutexLocker writing(&flushMutex);
    QList<Pending> pending;
    {
        QMutexLocker lock(&mutex);
        if (tables.isEmpty())
            return;
        for (auto it = tables.begin(); it != tables.end(); ++it) {
            QuobbaTable &table = it.value();
            if (!table.dirty || table.preserved)
                continue;
            if (!force && table.writeFailing && !table.retryAt.hasExpired())
                continue;
            pending.append({it.key(), table.filePath, table.rows, table.changes, table.lastSerial});
            table.dirty = false;
        }
    }

    for (Pending &p : pending) {
        QDir().mkpath(QFileInfo(p.path).absolutePath());
        QString error;
        QDateTime fileTime;
        qint64 fileSize = -1;
        const WriteOutcome outcome = writeShared(p.name, p.path, p.changes, p.rows, &error);
        const bool written = outcome == WriteOutcome::Written;
        const bool keptAside = outcome == WriteOutcome::KeptAside;
        stampFile(p.path, &fileTime, &fileSize);

        QMutexLocker lock(&mutex);
        // The root may have moved meanwhile: only the table of this file is
        // marked again.
        const auto it = tables.find(p.name);
        const bool sameTable = it != tables.end() && it->filePath == p.path;
        if (keptAside) {
            qWarning() << "[QuobbaDb] unreadable table file could not be moved aside; it is left untouched and the"
                       << "table takes no changes:" << p.path;
            if (sameTable)
                it->preserved = true;
            continue;
        }
        if (written) {
            if (!sameTable)
                continue;
            // Changes made while the file was written stay to be written.
            it->changes.removeIf([&p](const auto &change) { return change.value().serial <= p.serial; });
            applyChanges(p.rows, it->changes);
            it->rows = p.rows;
            it->fileTime = fileTime;
            it->fileSize = fileSize;
            if (it->writeFailing) {
                it->writeFailing = false;
                qInfo() << "[QuobbaDb] table written again to" << p.path;
            }
            continue;
        }
        if (!sameTable) {
            qWarning() << "[QuobbaDb] Failed to write table on disk:" << p.path << error;
            continue;
        }
        if (!it->writeFailing)
            qWarning() << "[QuobbaDb] Failed to write table on disk:" << p.path << error;
        it->writeFailing = true;
        it->dirty = true;
        it->retryAt = QDeadlineTimer(writeRetryMs);
    }
}

bool QuobbaDb::ensureRootExists()
{
    if (root.isEmpty())
        return false;
    if (rootReady)
        return true;
    if (!QDir().mkpath(root)) {
        qWarning() << "[QuobbaDb] Unable to create storage root" << root;
        return false;
    }
    rootReady = true;
    return true;
}

void QuobbaDb::loadExistingTables()
{
    if (!ensureRootExists())
        return;
    const QDir dir(root);
    const QStringList files = dir.entryList({QStringLiteral("*") + TesseraNames::tableFileSuffix}, QDir::Files,
                                            QDir::NoSort);
    for (const QString &file : files) {
        QString name = file;
        if (name.endsWith(TesseraNames::tableFileSuffix, Qt::CaseSensitive))
            name.chop(TesseraNames::tableFileSuffix.size());
        QuobbaTable table;
        table.filePath = dir.absoluteFilePath(file);
        loadTable(name, table);
        tables.insert(name, table);
    }
    qInfo() << "[QuobbaDb] loadExistingTables tables=" << tables.keys() << "root=" << root;
}

bool QuobbaDb::loadTable(const QString &name, QuobbaTable &table)
{
    if (table.filePath.isEmpty())
        table.filePath = tableFilePath(name);
    table.rows.clear();
    table.changes.clear();
    table.dirty = false;
    table.loaded = true;
    stampFile(table.filePath, &table.fileTime, &table.fileSize);

    QString why;
    switch (readRows(table.filePath, &table.rows, &why)) {
    case FileRead::Missing:
        return true;
    case FileRead::CannotOpen:
        qWarning() << "[QuobbaDb] Failed to open table file for reading" << table.filePath;
        setAside(table);
        stampFile(table.filePath, &table.fileTime, &table.fileSize);
        return false;
    case FileRead::CannotParse:
        qWarning() << "[QuobbaDb] Failed to parse table" << table.filePath << ":" << why;
        setAside(table);
        stampFile(table.filePath, &table.fileTime, &table.fileSize);
        return false;
    case FileRead::Read:
        break;
    }
    qInfo() << "[QuobbaDb] loaded table" << name << "rows=" << table.rows.size() << "file=" << table.filePath;
    return true;
}

void QuobbaDb::followFile(const QString &name, QuobbaTable &table)
{
    QDateTime time;
    qint64 size = -1;
    stampFile(table.filePath, &time, &size);
    if (time == table.fileTime && size == table.fileSize)
        return;
    Rows rows;
    QString why;
    // A file being replaced by its writer is renamed into place whole: an
    // unreadable one is left to the next write, which moves it aside.
    const FileRead read = readRows(table.filePath, &rows, &why);
    if (read == FileRead::CannotOpen || read == FileRead::CannotParse)
        return;
    applyChanges(rows, table.changes);
    table.rows = rows;
    table.fileTime = time;
    table.fileSize = size;
    qInfo() << "[QuobbaDb] table" << name << "written by another program, read again: rows=" << table.rows.size();
}

// A table file that cannot be read may still hold the operator's data: it is
// renamed out of the way (no longer a "*.json" table) before the table is
// ever written again, and kept untouched when even that fails.
void QuobbaDb::setAside(QuobbaTable &table)
{
    if (const QString aside = UnreadableFile::moveAside(table.filePath); !aside.isEmpty()) {
        qWarning() << "[QuobbaDb] unreadable table file moved aside to" << aside;
        return;
    }
    table.preserved = true;
    qWarning() << "[QuobbaDb] unreadable table file could not be moved aside; it is left untouched and the table"
               << "takes no changes:" << table.filePath;
}

bool QuobbaDb::ensureTableLocked(const QString &name)
{
    if (!ensureRootExists())
        return false;
    QuobbaTable &table = tables[name];
    if (table.filePath.isEmpty())
        table.filePath = tableFilePath(name);
    if (!table.loaded)
        loadTable(name, table);
    else if (!table.preserved)
        followFile(name, table);
    if (QFileInfo::exists(table.filePath))
        return true;

    // A new table gets its empty file at once (unless another program makes
    // it meanwhile); when that fails, its first flush creates it.
    QDir().mkpath(QFileInfo(table.filePath).absolutePath());
    QLockFile fileLock(table.filePath + QStringLiteral(".lock"));
    if ((fileLock.tryLock(lockWaitMs) || fileLock.error() != QLockFile::LockFailedError)
        && !QFileInfo::exists(table.filePath)) {
        AtomicFile::write(table.filePath, renderTable(name, Rows()));
        stampFile(table.filePath, &table.fileTime, &table.fileSize);
    }
    return true;
}

QString QuobbaDb::tableFilePath(const QString &name) const
{
    return QDir(root).absoluteFilePath(name + TesseraNames::tableFileSuffix);
}
