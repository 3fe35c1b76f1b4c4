#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>

// Time from launch to the main window shown, measured from outside as the
// operator sees it: the program is started, and the X server is asked every
// two milliseconds whether a window of that title and at least that size is
// mapped. A bare Qt Widgets window on the same display is timed the same way,
// run for run in turn with the program, so that the machine's drift touches
// both alike.
//
//   bench_startup [RUNS] [PROGRAM] [OTHER]   (default 11 runs of the built
//                                            program; needs DISPLAY)
//
// OTHER, when given, is a second build of the program (an older one, say),
// timed in the same turn as the others, so that two builds compare side by
// side.
//
// Run it the way the tests run the program, on a private X server and in a
// network namespace of its own:
//   tools/netns-run.sh tests/run-test.sh --xvfb build/tests/app/bench_startup 11
namespace {

struct Target
{
    QString label;
    QString program;
    QStringList arguments;
    QByteArray title;
    int minimumWidth;
    int minimumHeight;
};

QByteArray windowName(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const QByteArray name(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    free(reply);
    return name;
}

// Whether a mapped top-level window with the target's title and size exists.
bool shown(xcb_connection_t *connection, xcb_window_t root, const Target &target)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return false;
    bool found = false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable || windowName(connection, children[i]) != target.title)
            continue;
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection,
                                                                    xcb_get_geometry(connection, children[i]), nullptr);
        found = geometry && geometry->width >= target.minimumWidth && geometry->height >= target.minimumHeight;
        free(geometry);
    }
    free(tree);
    return found;
}

// Milliseconds from the start of the process to its window shown; -1 when it
// did not come within a minute.
qint64 launch(xcb_connection_t *connection, xcb_window_t root, const Target &target)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(target.program, target.arguments);
    qint64 elapsed = -1;
    while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        if (shown(connection, root, target)) {
            elapsed = clock.elapsed();
            break;
        }
        QThread::msleep(2);
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = qMax(1, QCoreApplication::arguments().value(1, QStringLiteral("11")).toInt());
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        QTextStream(stderr) << "bench_startup: no X display\n";
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    QList<Target> targets {
        {QStringLiteral("Orvanta"),
         QCoreApplication::arguments().value(2, QStringLiteral(ORVANTA_PROGRAM)),
         {},
         "Orvanta",
         900,
         600},
        {QStringLiteral("bare Qt Widgets window"), QStringLiteral(BARE_WINDOW), {}, "Bare", 900, 600},
        {QStringLiteral("bare window with the program's shared OpenGL context"),
         QStringLiteral(BARE_WINDOW),
         {QStringLiteral("--gl")},
         "Bare GL",
         900,
         600},
    };
    if (QCoreApplication::arguments().size() > 3)
        targets.append({QStringLiteral("other Orvanta"), QCoreApplication::arguments().at(3), {}, "Orvanta", 900, 600});
    const int count = int(targets.size());
    QList<QList<qint64>> times(count);
    QTextStream out(stdout);
    for (int run = 0; run < runs; ++run) {
        out << "run " << run + 1 << ":";
        for (int i = 0; i < count; ++i) {
            const qint64 ms = launch(connection, root, targets[i]);
            if (ms < 0) {
                QTextStream(stderr) << "bench_startup: " << targets[i].label << " showed no window\n";
                return 1;
            }
            times[i] << ms;
            out << " " << ms << " ms";
        }
        out << "\n";
        out.flush();
    }
    for (int i = 0; i < count; ++i) {
        const auto [least, most] = std::minmax_element(times[i].cbegin(), times[i].cend());
        out << targets[i].label << ": median " << median(times[i]) << " ms (min " << *least << ", max " << *most
            << ") over " << runs << " runs\n";
    }
    for (int i = 1; i < count; ++i) {
        QList<qint64> differences;
        for (int run = 0; run < runs; ++run)
            differences << times[0].at(run) - times[i].at(run);
        out << "Orvanta - " << targets[i].label << ", run by run: median " << median(differences) << " ms\n";
    }
    xcb_disconnect(connection);
    return 0;
}
