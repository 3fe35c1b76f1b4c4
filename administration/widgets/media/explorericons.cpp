/*
 * Chooses an icon resource from an entry's kind or its name's extension, recolours it and keeps
 * the result for reuse. The lookup tables and the icon cache are function-local statics, built on
 * first use and shared by the whole process. The cache has no lock, so callers belong on the GUI
 * thread.
 */
#include "explorericons.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSet>

namespace {

// Maps lower-case extensions without their dot to resource paths. The lambda runs once, on the
// first call.
const QHash<QString, QString> &extensionIcons()
{
    static const QHash<QString, QString> table = [] {
        const QString images = QStringLiteral(":/new/prefix1/ressources/medias/galerie-dimages.png");
        const QString audio = QStringLiteral(":/icons/audio.svg");
        const QString video = QStringLiteral(":/new/prefix1/ressources/medias/video.png");
        const QString archive = QStringLiteral(":/icons/archive.svg");
        const QString code = QStringLiteral(":/icons/code.svg");
        const QString text = QStringLiteral(":/icons/text.svg");
        const QString word = QStringLiteral(":/icons/word.svg");
        const QString excel = QStringLiteral(":/icons/excel.svg");
        const QString slides = QStringLiteral(":/icons/ppt.svg");
        const std::initializer_list<std::pair<const char *, QString>> entries = {
            {"jpg", images},  {"jpeg", images}, {"png", images},  {"gif", images},
            {"webp", images}, {"mp3", audio},   {"flac", audio},  {"wav", audio},
            {"aac", audio},   {"ogg", audio},   {"mp4", video},   {"mkv", video},
            {"mov", video},   {"avi", video},   {"ts", video},    {"pdf", QStringLiteral(":/icons/pdf.svg")},
            {"doc", word},    {"docx", word},   {"xls", excel},   {"xlsx", excel},
            {"ppt", slides},  {"pptx", slides}, {"zip", archive}, {"rar", archive},
            {"7z", archive},  {"tar", archive}, {"gz", archive},  {"cpp", code},
            {"h", code},      {"py", code},     {"js", code},     {"html", code},
            {"css", code},    {"txt", text},    {"md", text}};
        QHash<QString, QString> built;
        for (const auto &[extension, path] : entries)
            built.insert(QString::fromLatin1(extension), path);
        return built;
    }();
    return table;
}

// Kept apart from the icon table: adding an extension to one does not change the other.
const QSet<QString> &mediaExtensions()
{
    static const QSet<QString> set = {QStringLiteral("mp3"), QStringLiteral("flac"), QStringLiteral("wav"),
                                      QStringLiteral("aac"), QStringLiteral("ogg"),  QStringLiteral("mp4"),
                                      QStringLiteral("mkv"), QStringLiteral("mov"),  QStringLiteral("avi"),
                                      QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("gif"), QStringLiteral("webp")};
    return set;
}

// "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz". A name without a dot gives an empty string,
// which is in neither table.
QString lastSuffix(const QString &name)
{
    return QFileInfo(name).suffix().toLower();
}

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

} // namespace

namespace ExplorerIcons {

QString iconPathForExtension(const QString &extension)
{
    return extensionIcons().value(extension, fileIcon);
}

QIcon iconForEntry(const MediaService::Entry &entry)
{
    if (entry.isDir)
        return tintedIcon(folderIcon);
    return tintedIcon(iconPathForExtension(lastSuffix(entry.name)));
}

// Looks at the name alone, so callers that treat folders differently must test isDir first.
bool isMediaFile(const MediaService::Entry &entry)
{
    return mediaExtensions().contains(lastSuffix(entry.name));
}

// Renders the source at several sizes and paints the tint over each, so that views asking for
// different sizes get a fitting pixmap.
QIcon tintedIcon(const QString &resourcePath)
{
    QHash<QString, QIcon> &cache = iconCache();
    if (const auto found = cache.constFind(resourcePath); found != cache.constEnd())
        return found.value();
    const QIcon source(resourcePath);
    QIcon tinted;
    bool any = false;
    for (const int size : {16, 20, 24, 32, 48, 64}) {
        QPixmap pixmap = source.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
        if (pixmap.isNull())
            continue;
        QPainter painter(&pixmap);
        // SourceIn keeps the pixmap's transparency and replaces its colours, so the shape survives
        // in one flat colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), tint);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        tinted.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
        any = true;
    }
    // A source that yields no pixmap is returned untinted, and is cached too, so the attempt is
    // not repeated.
    const QIcon result = any ? tinted : source;
    cache.insert(resourcePath, result);
    return result;
}

} // namespace ExplorerIcons
