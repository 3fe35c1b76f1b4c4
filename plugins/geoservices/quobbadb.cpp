#include "quobbadb.h"

#include "tesseranames.h"

#include <support/atomicfile.h>
#include <support/mapstorefolder.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// How long a table whose write failed (a full or read-only disk) waits
// before the next try; the warning is logged once per failing streak.
constexpr int writeRetryMs = 1000;

QString tableKey(const QString &name)
{
    return name.trimmed().toLower();
}

QByteArray renderTable(const QString &name, const QuobbaTable &table)
{
    QJsonArray rows;
    for (auto it = table.rows.cbegin(); it != table.rows.cend(); ++it)
        rows.append(QJsonObject {{QStringLiteral("id"), it.key()}, {QStringLiteral("doc"), it.value()}});
    const QJsonObject object {
        {QStringLiteral("name"), name}, {QStringLiteral("rows"), rows}, {QStringLiteral("count"), rows.size()}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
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
        QByteArray bytes;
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
            pending.append({it.key(), table.filePath, renderTable(it.key(), table)});
            table.dirty = false;
        }
    }

    for (const Pending &p : std::as_const(pending)) {
        QDir().mkpath(QFileInfo(p.path).absolutePath());
        QString error;
        const bool written = AtomicFile::write(p.path, p.bytes, &error);

        QMutexLocker lock(&mutex);
        // The root may have moved meanwhile: only the table of this file is
        // marked again.
        const auto it = tables.find(p.name);
        const bool sameTable = it != tables.end() && it->filePath == p.path;
        if (written) {
            if (sameTable && it->writeFailing) {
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
    table.dirty = false;
    table.loaded = true;

    QFile file(table.filePath);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[QuobbaDb] Failed to open table file for reading" << table.filePath;
        setAside(table);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "[QuobbaDb] Failed to parse table" << table.filePath << ":" << error.errorString();
        setAside(table);
        return false;
    }

    const QJsonArray rows = document.object().value(QStringLiteral("rows")).toArray();
    for (const QJsonValue &value : rows) {
        if (!value.isObject())
            continue;
        const QJsonObject element = value.toObject();
        const QString id = element.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        table.rows.insert(id, element.value(QStringLiteral("doc")).toObject());
    }
    qInfo() << "[QuobbaDb] loaded table" << name << "rows=" << table.rows.size() << "file=" << table.filePath;
    return true;
}

// A table file that cannot be read may still hold the operator's data: it is
// renamed out of the way (no longer a "*.json" table) before the table is
// ever written again, and kept untouched when even that fails.
void QuobbaDb::setAside(QuobbaTable &table)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = table.filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = table.filePath + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(table.filePath, aside)) {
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
    if (QFileInfo::exists(table.filePath))
        return true;

    // A new table gets its empty file at once; when that fails, its first
    // flush creates it.
    QDir().mkpath(QFileInfo(table.filePath).absolutePath());
    AtomicFile::write(table.filePath, renderTable(name, QuobbaTable()));
    return true;
}

QString QuobbaDb::tableFilePath(const QString &name) const
{
    return QDir(root).absoluteFilePath(name + TesseraNames::tableFileSuffix);
}
