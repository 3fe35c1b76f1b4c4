#include <QApplication>
#include <QSurfaceFormat>
#include <QWidget>

// The yardstick of the start-up benchmark: a bare Qt Widgets window of the
// main window's size, shown as soon as the application exists. With --gl it
// first asks for what the program asks of OpenGL before its application
// exists (a shared context of the program's format), to tell that cost apart.
int main(int argc, char **argv)
{
    const bool gl = argc > 1 && qstrcmp(argv[1], "--gl") == 0;
    if (gl) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(gl ? QStringLiteral("Bare GL") : QStringLiteral("Bare"));
    window.resize(1077, 700);
    window.show();
    return QApplication::exec();
}
