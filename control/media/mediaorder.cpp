/*
 * Orders, filters and describes the entries of a media listing, keeping no state; newestFiles
 * sorts with before.
 */
#include "mediaorder.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>

bool MediaOrder::before(const MediaService::Entry &a, const MediaService::Entry &b)
{
    const bool aDated = a.mtime.isValid();
    const bool bDated = b.mtime.isValid();
    // Exactly one entry has a time here, so returning aDated puts that one first.
    if (aDated != bDated)
        return aDated;
    if (aDated && a.mtime != b.mtime)
        return a.mtime > b.mtime;
    return a.name.toLower() < b.name.toLower();
}

QList<MediaService::Entry> MediaOrder::newestFiles(const QList<MediaService::Entry> &entries, int count)
{
    QList<MediaService::Entry> files;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(files),
                 [](const MediaService::Entry &entry) { return !entry.isDir; });
    // Sorting comes before cutting: of 10 files with a count of 8, the two last in order are
    // dropped. Entries that compare equal keep their listing order.
    std::stable_sort(files.begin(), files.end(), &MediaOrder::before);
    if (files.size() > count)
        files.resize(count);
    return files;
}

bool MediaOrder::isMediaName(const QString &name)
{
    static const QStringList suffixes {"mp3", "flac", "wav", "aac",  "ogg", "mp4", "mkv", "mov",
                                       "avi", "ts",   "jpg", "jpeg", "png", "gif", "webp"};
    // Just the part after the last dot counts, in either case: clip.old.MP4 matches as mp4.
    return suffixes.contains(QFileInfo(name).suffix().toLower());
}

QString MediaOrder::toolTip(const MediaService::Entry &entry)
{
    const QLocale locale;
    QStringList lines;
    if (entry.mtime.isValid())
        lines << locale.toString(entry.mtime, QLocale::ShortFormat);
    // A negative size gets no line.
    if (entry.size >= 0)
        lines << locale.formattedDataSize(entry.size, 2, QLocale::DataSizeIecFormat);
    return lines.join(QLatin1Char('\n'));
}
