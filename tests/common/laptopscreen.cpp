#include "laptopscreen.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

LaptopScreen::~LaptopScreen()
{
    stop();
}

bool LaptopScreen::start()
{
    // The display is chosen here, from a range set by the process id, and
    // not by the server's own search (-displayfd alone), which starts at the
    // lowest numbers every test shares. With -displayfd no lock file is taken
    // and a number is judged free by its sockets as this network namespace
    // sees them, so two namespaces may still share a number; what keeps a
    // test's clients on its own server is the abstract socket, which is per
    // namespace, and the check that the server answers before it is used.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int number = 200 + int((getpid() * 7 + attempt * 13) % 3000);
        if (startOn(number) && reachable())
            return true;
        stop();
    }
    return false;
}

bool LaptopScreen::startOn(int number)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    // Everything the child needs is made before the fork.
    const QByteArray display = ':' + QByteArray::number(number);
    const QByteArray fd = QByteArray::number(pipeFds[1]);
    const QByteArray screen = QByteArray::number(laptopScreenSize.width()) + 'x'
                              + QByteArray::number(laptopScreenSize.height()) + "x24";
    m_server = fork();
    if (m_server == 0) {
        close(pipeFds[0]);
        // -noreset: a server whose last client leaves starts over and refuses
        // connections meanwhile, while the test's tools come and go. -r: no
        // key repeat, which a busy machine would trigger between a typed
        // key's press and its release ("Linnnna" for "Lina").
        execlp("Xvfb", "Xvfb", display.constData(), "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
               "-nolisten", "tcp", "-noreset", "-r", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (m_server < 0) {
        close(pipeFds[0]);
        return false;
    }
    // The server writes its display number once it takes connections; the
    // pipe ends without one when it fails to start.
    QByteArray written;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        written += c;
    close(pipeFds[0]);
    if (written.isEmpty())
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(written);
    return true;
}

bool LaptopScreen::reachable() const
{
    return xdotool({QStringLiteral("getdisplaygeometry")});
}

void LaptopScreen::stop()
{
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    m_server = -1;
    m_display.clear();
}

QString LaptopScreen::display() const
{
    return m_display;
}

void LaptopScreen::useForThisProcess() const
{
    qputenv("DISPLAY", m_display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

QImage LaptopScreen::shot() const
{
    QProcess grab;
    grab.start(QStringLiteral("import"), {QStringLiteral("-display"), m_display, QStringLiteral("-window"),
                                          QStringLiteral("root"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(30000))
        return QImage();
    return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

bool LaptopScreen::click(const QPoint &at) const
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool LaptopScreen::rightClick(const QPoint &at) const
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("3")});
}

bool LaptopScreen::scroll(const QPoint &at, int notches) const
{
    // X gives the wheel as buttons: 5 turns it towards the operator, 4 away.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                    QString::number(qAbs(notches)), QStringLiteral("--delay"), QStringLiteral("100"),
                    notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}

bool LaptopScreen::hover(const QPoint &at) const
{
    return xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
}

bool LaptopScreen::press(const QPoint &from, const QPoint &to, int steps) const
{
    if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                  QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                      QString::number(at.y())}))
            return false;
    }
    return true;
}

bool LaptopScreen::release() const
{
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool LaptopScreen::type(const QString &text) const
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

bool LaptopScreen::key(const QString &keys) const
{
    return xdotool({QStringLiteral("key"), keys});
}

bool LaptopScreen::keyDown(const QString &keys) const
{
    return xdotool({QStringLiteral("keydown"), keys});
}

bool LaptopScreen::keyUp(const QString &keys) const
{
    return xdotool({QStringLiteral("keyup"), keys});
}

bool LaptopScreen::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(30000) && tool.exitCode() == 0;
}
