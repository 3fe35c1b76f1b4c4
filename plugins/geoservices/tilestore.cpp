#include "tilestore.h"

#include <support/mapstorefolder.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

namespace TileStore {

namespace {

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

// Set on the GUI thread when an engine is made and read everywhere else; the
// lock keeps a read from ever seeing half a string.
QMutex rootMutex;
QString configuredRoot;

QString defaultRoot()
{
    static const QString root = [] {
        const QString path = QDir::cleanPath(MapStoreFolder::path() + QStringLiteral("/maps"));
        QDir().mkpath(path);
        return path;
    }();
    return root;
}

QString currentRoot()
{
    QMutexLocker lock(&rootMutex);
    return configuredRoot;
}

bool isInside(const QString &cleanedPath, const QString &root)
{
    if (root.isEmpty())
        return false;
    if (cleanedPath.compare(root, pathCase) == 0)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return cleanedPath.startsWith(prefix, pathCase);
}

// The file or folder exists and its real location, links followed, lies
// inside REAL_ROOT: what a link inside the store points at elsewhere is not
// the store's to count or delete.
bool resolvesInside(const QString &path, const QString &realRoot)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return !real.isEmpty() && isInside(real, realRoot);
}

// A column or row folded into a file name the way tileFilePath writes it:
// no sign for positives, no leading zeros.
bool indexFromName(const QString &name, int *index)
{
    bool ok = false;
    const int value = name.toInt(&ok);
    if (!ok || QString::number(value) != name)
        return false;
    *index = value;
    return true;
}

} // namespace

QString tilesRoot()
{
    const QString configured = currentRoot();
    if (configured.isEmpty())
        return defaultRoot();
    const QString root = QDir::cleanPath(configured);
    // Every tile path passes here: the folder is made once a root, not at
    // each call (writers make their tile's folders, parents included).
    static QMutex madeMutex;
    static QString made;
    QMutexLocker lock(&madeMutex);
    if (made != root && QDir().mkpath(root))
        made = root;
    return root;
}

void setTilesRoot(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString absolute = QDir::current().absoluteFilePath(trimmed);
    if (absolute.isEmpty())
        return;
    QMutexLocker lock(&rootMutex);
    configuredRoot = absolute;
}

QString sanitizeRelativePath(const QString &path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    const QStringList segments = slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &segment : segments) {
        if (segment != QLatin1String(".") && segment != QLatin1String(".."))
            kept.append(segment);
    }
    return kept.join(QLatin1Char('/'));
}

QString mapFolderName(const QString &name)
{
    const QString fallback = QStringLiteral("map0");
    const QString trimmed = name.trimmed();
    const QString folder = sanitizeRelativePath(trimmed.isEmpty() ? fallback : trimmed);
    return folder.isEmpty() ? fallback : folder;
}

QString tileFilePath(const QString &mapName, int z, int x, int y)
{
    QString rel = sanitizeRelativePath(QStringLiteral("%1/%2/%3.png").arg(z).arg(x).arg(y));
    if (rel.isEmpty())
        rel = QStringLiteral("0/0/0.png");
    const QString root = tilesRoot();
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + mapFolderName(mapName) + QLatin1Char('/') + rel);
    if (isInside(path, root))
        return path;
    return QDir::cleanPath(root + QLatin1Char('/') + rel);
}

bool isInsideTilesRoot(const QString &path)
{
    return isInside(QDir::cleanPath(path), tilesRoot());
}

bool ensureTileFolder(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (!isInside(cleaned, tilesRoot()))
        return false;
    return QDir().mkpath(QFileInfo(cleaned).absolutePath());
}

void forEachTileFile(const QString &layer, int z, const TileGrid::TileRange &range,
                     const std::function<void(int x, int y, const QFileInfo &file)> &visit)
{
    if (range.isEmpty())
        return;
    const QString realRoot = QFileInfo(tilesRoot()).canonicalFilePath();
    if (realRoot.isEmpty())
        return;
    // {root}/{map}/{z}: two folders above any tile of the level.
    const QString levelFolder = QFileInfo(QFileInfo(tileFilePath(layer, z, 0, 0)).path()).path();
    const QString suffix = QStringLiteral(".png");
    QDirIterator columns(levelFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (columns.hasNext()) {
        columns.next();
        int x = 0;
        if (!indexFromName(columns.fileName(), &x) || x < range.minX || x > range.maxX)
            continue;
        QDirIterator rows(columns.filePath(), {QStringLiteral("*") + suffix}, QDir::Files);
        while (rows.hasNext()) {
            rows.next();
            int y = 0;
            if (!indexFromName(rows.fileName().chopped(suffix.size()), &y) || y < range.minY || y > range.maxY)
                continue;
            const QFileInfo file(tileFilePath(layer, z, x, y));
            if (file.isFile() && resolvesInside(file.filePath(), realRoot))
                visit(x, y, file);
        }
    }
}

} // namespace TileStore
