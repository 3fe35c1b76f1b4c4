/*
 * Polls an https address for a JSON manifest and keeps the last one that parsed. checkNow() sends
 * a request unless one is still running, and onReplyFinished() sorts the outcome into a new
 * manifest, "not modified" or a failure. The ETag and Last-Modified values of an accepted answer
 * go back with the next request. The address has to be set before start(), which checks at once;
 * setting it sends nothing by itself.
 */
#include "updatefeed.h"

#include <device/devicelist/deviceinfo.h>
#include <support/jsonnumber.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Marks a reply that was aborted for its size, so that onReplyFinished() can tell it from other
// failed requests.
const char oversizeProperty[] = "orvantaOversize";

// Gives an empty text when the key is missing or its value is not a string; a version written as
// the number 1.5 therefore reads as no version.
QString trimmedText(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString().trimmed();
}

// A language's entries: one text or a list of texts, blanks dropped.
QStringList readLocalizedList(const QJsonObject &object, QLatin1String language)
{
    // For example, the list [" a ", "", 3] gives one entry, "a".
    QStringList list;
    const QJsonValue value = object.value(language);
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (!text.isEmpty())
            list.append(text);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            const QString text = element.toString().trimmed();
            if (element.isString() && !text.isEmpty())
                list.append(text);
        }
    }
    return list;
}

// Text that fits neither form gives an invalid date, which does not make the manifest fail.
QDateTime readDate(const QString &text)
{
    const QDateTime withMs = QDateTime::fromString(text, Qt::ISODateWithMs);
    return withMs.isValid() ? withMs : QDateTime::fromString(text, Qt::ISODate);
}

// QUrl keeps the scheme in lower case, so an address written with HTTPS passes as well.
bool isHttps(const QUrl &url)
{
    return url.scheme() == QLatin1String("https");
}

// Packages are fetched over https only: a package from anywhere else could
// be swapped on its way, together with the digest it is checked against.
QHash<QString, UpdateArtifact> readArtifacts(const QJsonObject &artifacts)
{
    QHash<QString, UpdateArtifact> read;
    for (auto it = artifacts.constBegin(); it != artifacts.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        UpdateArtifact artifact;
        artifact.name = it.key();
        artifact.url = QUrl(trimmedText(entry, QLatin1String("url")), QUrl::TolerantMode);
        bool sized = false;
        // Going through QVariant accepts the size as a number or as text, so 2048 and "2048" are
        // the same. A size that cannot be read becomes 0 and does not drop the entry.
        artifact.size = entry.value(QLatin1String("size")).toVariant().toLongLong(&sized);
        if (!sized)
            artifact.size = 0;
        artifact.sha256 = trimmedText(entry, QLatin1String("sha256"));
        if (artifact.url.isValid() && isHttps(artifact.url) && !artifact.url.host().isEmpty())
            read.insert(artifact.name, artifact);
    }
    return read;
}

} // namespace

UpdateFeed::UpdateFeed(QObject *parent)
    : QObject(parent)
    , m_pollTimer(this)
{
    m_pollTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, &UpdateFeed::checkNow);
}

UpdateFeed::~UpdateFeed()
{
    // A reply aborted by the network manager's end must not come back to a
    // half-destroyed feed.
    if (m_reply) {
        // The order matters: abort() emits finished at once, and a connection still in place would
        // run onReplyFinished() during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void UpdateFeed::setUrl(const QUrl &url)
{
    m_url = url;
    if (!url.isEmpty() && !isHttps(url))
        qWarning().noquote() << QStringLiteral("[UpdateFeed] %1 is not an https location: it is not fetched")
                                    .arg(url.toDisplayString(QUrl::RemoveUserInfo));
}

void UpdateFeed::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void UpdateFeed::start(int intervalMs)
{
    // Setting the interval of a running timer restarts it with the new value. An interval of 0 or
    // less leaves the timer as it is and only makes the single check.
    if (intervalMs > 0) {
        m_pollTimer.setInterval(intervalMs);
        if (!m_pollTimer.isActive())
            m_pollTimer.start();
    }
    checkNow();
}

void UpdateFeed::checkNow()
{
    // While a reply is pending further calls do nothing, so polls never overlap, even when the
    // interval is shorter than a slow request.
    if (!m_url.isValid() || m_url.isEmpty() || !isHttps(m_url) || m_reply)
        return;

    QNetworkRequest request(m_url);
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orvanta/UpdateFeed"));
    // Both values come from the last accepted answer; with them the server can reply 304 and send
    // no body.
    if (!m_etag.isEmpty())
        request.setRawHeader("If-None-Match", m_etag.toUtf8());
    if (m_lastModified.isValid())
        request.setHeader(QNetworkRequest::IfModifiedSinceHeader, m_lastModified);
    request.setTransferTimeout(m_transferTimeoutMs);

    QNetworkReply *reply = m_network.get(request);
    // Set before the state changes, so that a slot on stateChanged that calls checkNow() finds the
    // request running and does not send another.
    m_reply = reply;
    setState(Fetching);
    // The guarded pointer reads as null if the reply has been deleted by the time the slot runs,
    // and onReplyFinished() then returns.
    const QPointer<QNetworkReply> guarded(reply);
    connect(reply, &QNetworkReply::finished, this, [this, guarded] { onReplyFinished(guarded.data()); });
    // A manifest is a few kilobytes: whatever else answers at its place is
    // not read into memory once a minute.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received) {
        if (received > maxManifestBytes) {
            // The mark has to come before abort(), which emits finished and so runs
            // onReplyFinished() before it returns. Exactly 1048576 bytes are still accepted; one
            // more aborts.
            reply->setProperty(oversizeProperty, true);
            reply->abort();
        }
    });
}

void UpdateFeed::onReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Cleared first, so that a slot on the signals below may start the next check.
    m_reply = nullptr;
    m_lastChecked = QDateTime::currentDateTime();
    Q_EMIT checked(m_lastChecked);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before the general error, because an aborted reply also carries one and its text
    // would not mention the size.
    if (reply->property(oversizeProperty).toBool()) {
        fail(QStringLiteral("manifest larger than %1 bytes").arg(maxManifestBytes));
    } else if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
    } else if (status == 304) {
        m_error.clear();
        setState(m_manifest.version.isEmpty() ? Idle : Ready);
    } else if (status >= 200 && status <= 299) {
        acceptBody(reply);
    } else {
        // Reached by answers that Qt does not report as errors but that are neither 2xx nor 304.
        fail(QStringLiteral("http %1").arg(status));
    }
    // The reply is still emitting the signal that led here, so it may only be deleted later.
    reply->deleteLater();
}

void UpdateFeed::acceptBody(QNetworkReply *reply)
{
    UpdateManifest fresh;
    QString parseError;
    if (!parseManifest(reply->readAll(), &fresh, &parseError)) {
        fail(parseError);
        return;
    }
    // The validators are stored only after the body has parsed. Stored earlier, they could bring a
    // 304 for a manifest that was refused and is not held.
    const QByteArray etag = reply->rawHeader("ETag");
    if (!etag.isEmpty())
        m_etag = QString::fromUtf8(etag);
    const QDateTime lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (lastModified.isValid())
        m_lastModified = lastModified;

    // Version, commit and build date identify a release. A manifest that differs only in its texts
    // or packages is stored as well, but manifestChanged is not emitted for it.
    const bool changed = fresh.version != m_manifest.version || fresh.buildCommit != m_manifest.buildCommit
                         || fresh.buildDate != m_manifest.buildDate;
    // Stored before any signal goes out, so that slots on stateChanged already read the new
    // manifest.
    m_manifest = fresh;
    m_error.clear();
    setState(Ready);
    if (changed)
        Q_EMIT manifestChanged(m_manifest);
}

void UpdateFeed::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void UpdateFeed::fail(const QString &error)
{
    // The text is set before both signals so that slots can read it from error(). errorChanged
    // goes out on every failure, also when the text is the same as before.
    m_error = error;
    setState(Error);
    Q_EMIT errorChanged(error);
}

bool UpdateFeed::parseManifest(const QByteArray &body, UpdateManifest *manifest, QString *error)
{
    if (!manifest)
        return false;
    auto failWith = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith(parseError.errorString());
    if (!document.isObject())
        return failWith(QStringLiteral("manifest is not a JSON object"));
    const QJsonObject root = document.object();

    // Everything is read into a local object and copied out only at the end, so a refused manifest
    // leaves the caller's untouched.
    UpdateManifest fresh;
    fresh.version = DeviceInfo::extractVersion(trimmedText(root, QLatin1String("version")));
    fresh.versionNumber = QVersionNumber::fromString(DeviceInfo::extractVersion(fresh.version));
    fresh.channel = trimmedText(root, QLatin1String("channel"));

    // A missing or mistyped section reads as an empty object, and its fields end up empty.
    const QJsonObject description = root.value(QLatin1String("description")).toObject();
    fresh.descriptionFr = trimmedText(description, QLatin1String("fr"));
    fresh.descriptionEn = trimmedText(description, QLatin1String("en"));
    const QJsonObject fixes = root.value(QLatin1String("fixes")).toObject();
    fresh.fixesFr = readLocalizedList(fixes, QLatin1String("fr"));
    fresh.fixesEn = readLocalizedList(fixes, QLatin1String("en"));
    const QJsonObject features = root.value(QLatin1String("features")).toObject();
    fresh.featuresFr = readLocalizedList(features, QLatin1String("fr"));
    fresh.featuresEn = readLocalizedList(features, QLatin1String("en"));

    const QJsonObject build = root.value(QLatin1String("build")).toObject();
    fresh.buildPipeline = JsonNumber::toInt(build.value(QLatin1String("pipeline"))).value_or(0);
    fresh.buildCommit = trimmedText(build, QLatin1String("commit"));
    fresh.buildDate = readDate(trimmedText(build, QLatin1String("date")));

    fresh.artifacts = readArtifacts(root.value(QLatin1String("artifacts")).toObject());

    // The version is the one required field, since an empty one means "no manifest held" to the
    // rest of the code.
    if (fresh.version.isEmpty())
        return failWith(QStringLiteral("manifest missing version"));
    *manifest = fresh;
    return true;
}
