#include "laptopscreen.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

LaptopScreen::~LaptopScreen()
{
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

bool LaptopScreen::start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    // Everything the child needs is made before the fork.
    const QByteArray fd = QByteArray::number(pipeFds[1]);
    const QByteArray screen = QByteArray::number(laptopScreenSize.width()) + 'x'
                              + QByteArray::number(laptopScreenSize.height()) + "x24";
    m_server = fork();
    if (m_server == 0) {
        close(pipeFds[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(), "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (m_server < 0) {
        close(pipeFds[0]);
        return false;
    }
    // The server writes its display number once it takes connections; the
    // pipe ends without one when it fails to start.
    QByteArray number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.isEmpty())
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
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

bool LaptopScreen::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(30000) && tool.exitCode() == 0;
}
