// payloadsim: a gimbal payload for the device link to talk to.
//
//   payloadsim --address 127.0.0.2 --port 5001 --peer 127.0.0.1:5001 [--variant zephral] [--silent]
//              [--set CLASS/BLOC/ITEM=VALUE]... [--stream CLASS/BLOC:MS]... [--record FILE]
//              [--announce USN::NAME]
//   payloadsim --serial /dev/ttyX --baud 115200 ...
//
// It reports what it hears and does on standard output, one JSON object per
// line ("listening", "datagram", "bytes", "message", "request", "applied",
// "sent", "parseError", "command"), and takes commands from standard input, one per
// line (see PayloadSimulator::runCommand). It ends at "quit" or when its
// standard input closes.

#include "beaconannouncer.h"
#include "payloadsimulator.h"
#include "ssdpresponder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// As often as the payloads send theirs.
constexpr int beaconPeriodMs = 300;
// The station searches every second and forgets a payload after five silent
// ones: alive notices every two seconds keep a payload listed on their own.
constexpr int ssdpNotifyPeriodMs = 2000;

// Standard input has no portable notifier: a thread reads it line by line.
class StdinReader : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

Q_SIGNALS:
    // Emitted on the reader's own thread, while the simulator lives on the main one: the
    // connection queues each line, so commands run one by one in the main event loop and
    // PayloadSimulator needs no locking.
    void lineRead(const QString &line);

protected:
    // Blocks in getline() until a line or the end of the input comes. The end of the input ends
    // the loop and the thread, and main() turns the thread's finished() into the end of the
    // program.
    void run() override
    {
        std::string line;
        while (std::getline(std::cin, line))
            Q_EMIT lineRead(QString::fromStdString(line));
    }
};

bool splitPathValue(const QString &text, QChar separator, QString *path, QString *value)
{
    const qsizetype at = text.lastIndexOf(separator);
    if (at <= 0)
        return false;
    *path = text.left(at);
    *value = text.mid(at + 1);
    return true;
}

} // namespace

// Exit codes: 2 for an option that cannot be used, 1 when the transport or the beacons cannot
// start, otherwise what the event loop returns. The steps up to exec() depend on their order, as
// noted at each.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("payloadsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A gimbal payload speaking the frame layer."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("UDP address to listen on."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("UDP port to listen on."),
                                  QStringLiteral("port"), QStringLiteral("5001"));
    // Has no default: without it the peer port is not set here, and the simulator learns its peer
    // from the first datagram.
    const QCommandLineOption peer(
        QStringLiteral("peer"), QStringLiteral("ADDRESS:PORT to send to before anyone spoke."), QStringLiteral("peer"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial port instead of UDP."),
                                    QStringLiteral("port"));
    const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("Serial baud rate."), QStringLiteral("rate"),
                                  QStringLiteral("115200"));
    const QCommandLineOption variant(QStringLiteral("variant"), QStringLiteral("ostrel or zephral."),
                                     QStringLiteral("variant"), QStringLiteral("ostrel"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Answer no request."));
    // This option and --stream may be given several times; values() returns them in the order of
    // the command line, so a later --set of the same item wins.
    const QCommandLineOption set(QStringLiteral("set"), QStringLiteral("CLASS/BLOC/ITEM=VALUE"),
                                 QStringLiteral("item"));
    const QCommandLineOption stream(QStringLiteral("stream"), QStringLiteral("CLASS/BLOC:PERIOD_MS"),
                                    QStringLiteral("bloc"));
    const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("Also write the report to FILE."),
                                    QStringLiteral("file"));
    const QCommandLineOption announce(QStringLiteral("announce"),
                                      QStringLiteral("Announce the payload by beacons and SSDP, as USN::NAME."),
                                      QStringLiteral("usn::name"));
    parser.addOptions({address, port, peer, serial, baud, variant, silent, set, stream, record, announce});
    // Ends the program by itself on --help or on an unknown option, so nothing below runs with a
    // command line that did not parse.
    parser.process(app);

    PayloadSimulator simulator;
    // Comes before anything that reports, so the file also gets the "listening" or "error" line of
    // the transport.
    if (parser.isSet(record) && !simulator.setRecordFile(parser.value(record))) {
        std::cerr << "payloadsim: cannot write " << qPrintable(parser.value(record)) << std::endl;
        return 2;
    }
    const QString variantName = parser.value(variant);
    if (variantName != QLatin1String("ostrel") && variantName != QLatin1String("zephral")) {
        std::cerr << "payloadsim: unknown variant " << qPrintable(variantName) << std::endl;
        return 2;
    }
    // Must precede --set and --stream: their paths are looked up in the description of the current
    // variant.
    simulator.setVariant(variantName == QLatin1String("zephral") ? PayloadSimulator::Variant::Zephral
                                                                 : PayloadSimulator::Variant::Ostrel);
    simulator.setSilent(parser.isSet(silent));

    if (parser.isSet(peer)) {
        QString peerAddress;
        QString peerPort;
        if (!splitPathValue(parser.value(peer), QLatin1Char(':'), &peerAddress, &peerPort)) {
            std::cerr << "payloadsim: --peer wants ADDRESS:PORT" << std::endl;
            return 2;
        }
        simulator.setPeer(QHostAddress(peerAddress), quint16(peerPort.toUInt()));
    }

    // --serial wins over the UDP options. On failure the simulator has already reported an "error"
    // event with the reason, hence the bare return below.
    const bool open = parser.isSet(serial) ? simulator.openSerial(parser.value(serial), parser.value(baud).toInt())
                                           : simulator.listenUdp(QHostAddress(parser.value(address)),
                                                                 quint16(parser.value(port).toUInt()));
    if (!open)
        return 1;

    // The event loop is not running yet, so these values are in place before the first request is
    // read or the first streamed bloc goes out.
    for (const QString &item : parser.values(set)) {
        QString path;
        QString value;
        if (!splitPathValue(item, QLatin1Char('='), &path, &value) || !simulator.setItem(path, value)) {
            std::cerr << "payloadsim: cannot set " << qPrintable(item) << std::endl;
            return 2;
        }
    }
    // "CLASS/BLOC:500" streams that bloc every 500 ms; the timers only start to fire once exec()
    // runs.
    for (const QString &bloc : parser.values(stream)) {
        QString path;
        QString period;
        if (!splitPathValue(bloc, QLatin1Char(':'), &path, &period) || !simulator.streamBloc(path, period.toInt())) {
            std::cerr << "payloadsim: cannot stream " << qPrintable(bloc) << std::endl;
            return 2;
        }
    }

    // Declared after the simulator, so both are destroyed before it: the lambdas below hold a
    // reference to it.
    BeaconAnnouncer announcer;
    SsdpResponder responder;
    // The three connections are made before responder.start(), so that whatever it signals while
    // starting is reported too.
    QObject::connect(&responder, &SsdpResponder::searched, &simulator,
                     [&simulator](const QHostAddress &from, quint16 fromPort, const QString &target, bool answered) {
                         simulator.report({{"event", "ssdpSearch"},
                                           {"from", from.toString()},
                                           {"port", fromPort},
                                           {"target", target},
                                           {"answered", answered}});
                     });
    QObject::connect(&responder, &SsdpResponder::joined, &simulator,
                     [&simulator](const QString &iface, const QString &at) {
                         simulator.report({{"event", "ssdpJoined"}, {"iface", iface}, {"address", at}});
                     });
    QObject::connect(&responder, &SsdpResponder::membershipFailed, &simulator,
                     [&simulator](const QString &iface, const QString &error) {
                         simulator.report({{"event", "ssdpError"}, {"iface", iface}, {"error", error}});
                     });
    if (parser.isSet(announce)) {
        const QString value = parser.value(announce);
        // The last "::" separates the name, because a USN may contain "::" itself:
        // "uuid:a::b::Cam" gives the USN "uuid:a::b" and the name "Cam".
        const qsizetype cut = value.lastIndexOf(QLatin1String("::"));
        // cut is -1 without a separator and 0 with an empty USN. A serial payload is refused
        // because the beacons are given a UDP address and port.
        if (cut < 1 || parser.isSet(serial)) {
            std::cerr << "payloadsim: --announce wants USN::NAME and a UDP payload" << std::endl;
            return 2;
        }
        const QString usn = value.left(cut);
        // The payload describes itself on its web port; a station that
        // reads the LOCATION's host takes the sender for a wildcard.
        const QString location = QStringLiteral("http://%1:80/description.xml").arg(parser.value(address));
        const QHostAddress from(parser.value(address));
        // Beacons that cannot be sent end the program, whereas a responder that does not start
        // only shows as "ssdp": false in the "announcing" report.
        if (!announcer.start(usn, value.mid(cut + 2), quint16(parser.value(port).toUInt()), beaconPeriodMs, from)) {
            std::cerr << "payloadsim: cannot send beacons from " << qPrintable(parser.value(address)) << std::endl;
            return 1;
        }
        const bool ssdp = responder.start(usn, location, ssdpNotifyPeriodMs, from);
        simulator.report({{"event", "announcing"}, {"usn", usn}, {"location", location}, {"ssdp", ssdp}});
    }

    StdinReader reader;
    // Connected before start(), or the first lines could be read with nobody listening. Lines read
    // before exec() wait in the event queue.
    QObject::connect(&reader, &StdinReader::lineRead, &simulator, &PayloadSimulator::runCommand);
    // The quit is queued behind the lines already read, so a script piped into standard input has
    // its commands run before the loop ends.
    QObject::connect(&reader, &QThread::finished, &app, &QCoreApplication::quit);
    QObject::connect(&simulator, &PayloadSimulator::quitRequested, &app, &QCoreApplication::quit);
    reader.start();

    const int code = app.exec();
    // True after a "quit" command: the thread is then still blocked in getline(), which cannot be
    // interrupted portably.
    if (!reader.isFinished()) {
        // The reader still waits for a line it will never get: every report
        // is written and flushed, so leave without tearing it down.
        std::fflush(nullptr);
        // Skips the destructors, and with them that of the reader: destroying a QThread that still
        // runs aborts the program. It does not flush stdio either, hence the fflush() before it.
        std::_Exit(code);
    }
    // The input has closed, so this returns promptly; it makes sure the thread is gone before the
    // reader is destroyed.
    reader.wait();
    return code;
}

#include "main.moc"
