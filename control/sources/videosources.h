#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One camera of the device selection: the stream the control page shows for
// that camera name.
struct VideoSourceEntry
{
    QString name;
    QString scheme;
    QString url; // empty when the stream cannot be used
    int score = 0;
};

// The cameras of one device information announcement, named, in the order
// their names were first seen: that order decides the main view.
struct VideoSourceList
{
    QStringList names;
    QHash<QString, VideoSourceEntry> cameras;
    QString boardAddress; // the first device address of the announcement

    QStringList urls() const;
};

// Turns the device information that the payload announces into stream
// locations. Everything read here comes from the network: a location is only
// built from a numeric address or a plain host name, a port of 1 to 65535, a
// path of URL characters without "." or ".." segments, and one of the schemes
// the control page plays, so that a payload cannot point the video pipeline
// at anything else.
namespace VideoSources {

int schemeScore(const QString &scheme);
bool isLoopbackAddress(const QString &address);
bool isUsableHost(const QString &host);
bool isCleanPath(const QString &path);
VideoSourceEntry parseVideoEntry(const QJsonObject &stream, const QString &srcAddress);
VideoSourceList collect(const QJsonArray &infos);
// Whether a view of that location shows the night camera: its targets go to
// the map's night layer.
bool isNightUrl(const QString &url);

} // namespace VideoSources
