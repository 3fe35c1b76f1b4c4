/*
 * Runs a private nginx over TLS for a test and reads back what its clients asked for. start()
 * draws a loopback address, has openssl make a certificate for it, then writes a configuration and
 * launches nginx on one random port after another. The configuration, the certificate, the logs
 * and the served files share the temporary folder m_dir. requests() parses the access log, so its
 * keys must match the log_format in writeConfig(). The address, the port and the certificate mean
 * something only after start() has succeeded.
 */
#include "nginxserver.h"

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>

#include <csignal>

#include <sys/prctl.h>

namespace {

// How many random ports start() tries before it gives up.
constexpr int attempts = 6;

} // namespace

NginxServer::NginxServer(QObject *parent)
    : QObject(parent)
{
    m_process.setProgram(QStringLiteral("nginx"));
    // One merged channel lets launch() quote all that nginx printed with a single readAll().
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A test that crashes or is killed by its time-out leaves no server
    // behind: nginx ends with the test process.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

NginxServer::~NginxServer()
{
    // nginx gets 5 seconds to end on SIGTERM before it is killed. m_dir is declared before
    // m_process and so destroyed after it: the folder outlives the server that writes into it.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool NginxServer::start(int timeoutMs)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir dir(m_dir.path());
    // mkpath() also makes the parents, so "tmp/body" brings "tmp" with it. The tmp folders are
    // those the configuration names, which keeps nginx out of its built-in places.
    for (const char *sub : {"www", "www/noetag", "tmp/body", "tmp/proxy", "tmp/fastcgi", "tmp/uwsgi", "tmp/scgi"}) {
        if (!dir.mkpath(QLatin1String(sub))) {
            m_error = QStringLiteral("cannot make %1").arg(QLatin1String(sub));
            return false;
        }
    }
    // An address of its own on loopback, with a port of its own: tests
    // running side by side never meet on it.
    QRandomGenerator *random = QRandomGenerator::global();
    m_host = QStringLiteral("127.0.0.%1").arg(random->bounded(2, 255));
    // The certificate names the address but not the port, so one is enough for all attempts. It
    // has to come after m_host is drawn.
    if (!makeCertificate())
        return false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        m_port = random->bounded(20000, 60000);
        if (!writeConfig())
            return false;
        if (launch(timeoutMs))
            return true;
        // Another port helps only when the bind failed, which nginx writes to its error log.
        // Without that message start() gives up at once and keeps the error launch() left.
        QFile log(m_dir.filePath(QStringLiteral("error.log")));
        const bool portTaken = log.open(QIODevice::ReadOnly) && log.readAll().contains("Address already in use");
        if (!portTaken)
            return false;
    }
    return false;
}

bool NginxServer::makeCertificate()
{
    // "-nodes" leaves the key without a passphrase, so nginx can load it unattended. The address
    // goes into subjectAltName as an IP entry, because that is what TLS clients compare with a
    // host given as a number.
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=%1").arg(m_host), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:%1").arg(m_host), QStringLiteral("-keyout"),
                   m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), certificatePath()});
    // waitForFinished() is false both when openssl could not be started and when it took over 30
    // seconds. The exit code means something only after a normal exit, so it is checked last.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: %1").arg(QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

bool NginxServer::writeConfig()
{
    const QString dir = m_dir.path();
    // With no daemon and no master process, nginx stays the one direct child of m_process, which
    // the signals to end it reach. escape=json keeps header values with quotes valid inside the
    // log line, and $status stands unquoted so that requests() can read it as a number. The first
    // arg() call fills %1 with the folder and %2 with the address, the second fills %3 with the
    // port.
    const QString config = QStringLiteral(R"(daemon off;
master_process off;
worker_processes 1;
pid %1/nginx.pid;
error_log %1/error.log info;
events { worker_connections 64; }
http {
    types { application/json json; application/octet-stream deb; }
    default_type application/octet-stream;
    client_body_temp_path %1/tmp/body;
    proxy_temp_path %1/tmp/proxy;
    fastcgi_temp_path %1/tmp/fastcgi;
    uwsgi_temp_path %1/tmp/uwsgi;
    scgi_temp_path %1/tmp/scgi;
    log_format probe escape=json '{"method":"$request_method","uri":"$uri","status":$status,'
        '"ifNoneMatch":"$http_if_none_match","ifModifiedSince":"$http_if_modified_since",'
        '"userAgent":"$http_user_agent","accept":"$http_accept","etag":"$sent_http_etag",'
        '"lastModified":"$sent_http_last_modified"}';
    access_log %1/access.log probe;
    server {
        listen %2:%3 ssl;
        ssl_certificate %1/cert.pem;
        ssl_certificate_key %1/key.pem;
        root %1/www;
        location / { }
        location /noetag/ { etag off; }
        location = /status/304 { return 304; }
        location = /status/300 { return 300; }
        location = /redirect/plain { return 302 http://$server_addr:$server_port/redirect/target.json; }
    }
}
)")
                               .arg(dir, m_host)
                               .arg(m_port);
    return TestFiles::write(m_dir.filePath(QStringLiteral("nginx.conf")), config.toUtf8());
}

bool NginxServer::launch(int timeoutMs)
{
    const QString dir = m_dir.path();
    // "-e" names the error log before the configuration is read, so that early failures also land
    // where start() and the message below look for them.
    m_process.setArguments({QStringLiteral("-e"), dir + QStringLiteral("/error.log"), QStringLiteral("-p"), dir,
                            QStringLiteral("-c"), dir + QStringLiteral("/nginx.conf")});
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("nginx did not start: %1").arg(m_process.errorString());
        return false;
    }
    // The wait also ends when nginx has exited, so a failed start does not use up the whole
    // time-out. That is why the state is checked again afterwards. A plain TCP connection is
    // enough to show that it listens; no TLS handshake is made.
    const bool serving = QTest::qWaitFor(
        [this] {
            if (m_process.state() == QProcess::NotRunning)
                return true;
            QTcpSocket probe;
            probe.connectToHost(m_host, static_cast<quint16>(m_port));
            return probe.waitForConnected(200);
        },
        timeoutMs);
    if (serving && m_process.state() != QProcess::NotRunning)
        return true;
    m_process.waitForFinished(3000);
    QFile log(m_dir.filePath(QStringLiteral("error.log")));
    m_error = QStringLiteral("nginx did not serve on %1: %2%3")
                  .arg(authority(), QString::fromLocal8Bit(m_process.readAll()),
                       log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
    return false;
}

QString NginxServer::authority() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

QUrl NginxServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://%1%2").arg(authority(), path));
}

QString NginxServer::certificatePath() const
{
    return m_dir.filePath(QStringLiteral("cert.pem"));
}

// Call it after start(), since the certificate file does not exist before. It extends a copy of
// the default configuration, so the authorities already trusted stay.
void NginxServer::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(certificatePath()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// PATH is relative to the root: "a/b.json" is served as "/a/b.json".
bool NginxServer::writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    const QString target = m_dir.filePath(QStringLiteral("www/") + path);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !TestFiles::write(target, bytes))
        return false;
    if (!modified.isValid())
        return true;
    // The time is set last because writing the content would change it again. ReadWrite opens the
    // file without truncating it.
    QFile file(target);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

bool NginxServer::removeFile(const QString &path)
{
    return QFile::remove(m_dir.filePath(QStringLiteral("www/") + path));
}

// Reads the whole log anew at each call. PATH is compared with nginx's $uri, which starts with a
// slash and leaves out the query string.
QList<NginxServer::Request> NginxServer::requests(const QString &path) const
{
    QList<Request> found;
    QFile log(m_dir.filePath(QStringLiteral("access.log")));
    if (!log.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        // The empty piece after the last newline and a line only half written parse to an empty
        // object. A later call finds the finished line.
        if (entry.isEmpty())
            continue;
        Request request;
        request.method = entry.value(QLatin1String("method")).toString();
        request.uri = entry.value(QLatin1String("uri")).toString();
        request.status = entry.value(QLatin1String("status")).toInt();
        request.ifNoneMatch = entry.value(QLatin1String("ifNoneMatch")).toString();
        request.ifModifiedSince = entry.value(QLatin1String("ifModifiedSince")).toString();
        request.userAgent = entry.value(QLatin1String("userAgent")).toString();
        request.accept = entry.value(QLatin1String("accept")).toString();
        request.etag = entry.value(QLatin1String("etag")).toString();
        request.lastModified = entry.value(QLatin1String("lastModified")).toString();
        if (path.isEmpty() || request.uri == path)
            found.append(request);
    }
    return found;
}

// COUNT is a total since the log began, not since this call: with two requests logged, waiting for
// one more takes 3. nginx logs a request after answering it, so a client may have its reply before
// the line is there.
bool NginxServer::waitForRequests(const QString &path, int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return requests(path).size() >= count; }, timeoutMs);
}
