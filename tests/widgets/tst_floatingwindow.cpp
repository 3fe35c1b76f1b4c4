// A detached panel's window moved by a real window manager: openbox runs on
// the test's own X server and xdotool plays the operator's mouse through the
// XTEST extension, so the window manager, not Qt, moves the window.
#include "logcapture.h"
#include "windowmanager.h"
#include "xpointer.h"

#include <widgets/ResizableContainer/floatingwindow.h>
#include <widgets/ResizableContainer/resizablecontainer.h>

#include <QLabel>
#include <QtTest>

namespace {

bool button(const QString &action)
{
    return XPointer::xdotool({action, QStringLiteral("1")});
}

// Drags with the primary button from one point to another in short steps, as
// a hand does: a window manager starts a move only after a small motion.
bool drag(QPoint from, QPoint to)
{
    if (!XPointer::moveTo(from) || !button(QStringLiteral("mousedown")))
        return false;
    const QPoint delta = to - from;
    const int steps = std::max(4, delta.manhattanLength() / 12);
    for (int step = 1; step <= steps; ++step) {
        if (!XPointer::moveTo(from + delta * step / steps))
            return false;
    }
    return button(QStringLiteral("mouseup"));
}

QPoint titleBarPoint(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QPoint(client.center().x(), (frame.top() + client.top()) / 2);
}

QRect screenRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

class TestFloatingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // After the test library's own message handler, which it installs
        // once the test object exists.
        m_log = std::make_unique<LogCapture>();
        QVERIFY2(m_windowManager.start(), "openbox does not run");
    }

    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->setWindowTitle(QStringLiteral("Hôte"));
        m_host->resize(900, 650);
        m_panel = new ResizableContainer(m_host.get());
        m_panel->setFloatingEnable(true);
        m_content = new QLabel(QStringLiteral("Carte"));
        m_content->setAutoFillBackground(true);
        m_panel->setContentWidget(m_content);
        m_host->show();
        // Beside other tests an X server may take many seconds to map it.
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), 30000));
        QTRY_VERIFY(m_host->isActiveWindow());
        QTRY_VERIFY(m_host->frameGeometry() != m_host->geometry());
    }

    void cleanup()
    {
        if (m_window)
            m_window->close();
        m_host.reset();
        QTRY_VERIFY(!m_window);
    }

    void droppedOnItsPlaceDocks()
    {
        detach();
        if (QTest::currentTestFailed())
            return;
        const QRect place = screenRect(m_panel);
        const QPoint grip = titleBarPoint(m_window);
        // Out over the host first, then back onto the panel's place.
        const QPoint away(place.right() + 250, place.top() - 150);
        QVERIFY(drag(grip, away));
        QTRY_COMPARE(m_window->pos() - m_startPosition, away - grip);
        QTRY_VERIFY(m_log->contains(QStringLiteral("[FloatingWindow] end of system move")));
        QVERIFY(m_panel->isFloating());
        QVERIFY(!m_panel->dropHighlight());

        QVERIFY(drag(away, place.center()));
        QTRY_VERIFY(!m_panel->isFloating());
        QTRY_VERIFY(!m_window);
        QCOMPARE(m_content->parentWidget(), m_panel);
        QTRY_VERIFY(m_content->isVisible());
        QVERIFY(m_log->contains(QStringLiteral("[FloatingWindow] docking from end of system move")));
    }

    void droppedElsewhereStaysFloating()
    {
        detach();
        if (QTest::currentTestFailed())
            return;
        const QRect place = screenRect(m_panel);
        const QPoint grip = titleBarPoint(m_window);
        const QPoint away(place.right() + 300, place.top() - 200);
        QVERIFY(drag(grip, away));
        QTRY_COMPARE(m_window->pos() - m_startPosition, away - grip);
        QTRY_VERIFY(m_log->contains(QStringLiteral("[FloatingWindow] end of system move")));
        QVERIFY(m_panel->isFloating());
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_content->window(), m_window.data());
        QVERIFY(!m_panel->dropHighlight());
    }

    void maximiseAndRestoreOverItsPlaceStaysFloating()
    {
        detach();
        if (QTest::currentTestFailed())
            return;
        // The window opens over the panel's place, its title bar inside it.
        const QPoint grip = titleBarPoint(m_window);
        QVERIFY(screenRect(m_panel).contains(grip));
        QVERIFY(XPointer::moveTo(grip));
        QVERIFY(XPointer::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        QTRY_VERIFY(m_window->isMaximized());
        QTRY_VERIFY(m_log->contains(QStringLiteral("[FloatingWindow] debounce OFF")));
        m_log->clear();

        QVERIFY(XPointer::moveTo(titleBarPoint(m_window)));
        QVERIFY(XPointer::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        QTRY_VERIFY(!m_window->isMaximized());
        QTRY_VERIFY(m_log->contains(QStringLiteral("[FloatingWindow] debounce OFF")));
        QVERIFY(m_panel->isFloating());
        QVERIFY(m_window && m_window->isVisible());
        QVERIFY(!m_log->contains(QStringLiteral("[FloatingWindow] docking from end of system move")));
    }

private:
    void detach()
    {
        auto *detachButton = m_panel->findChild<QWidget *>(QStringLiteral("windowButton"));
        QVERIFY(XPointer::moveTo(detachButton->mapToGlobal(QPoint(8, 8))));
        QVERIFY(XPointer::xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(m_panel->floatingWindow());
        m_window = m_panel->floatingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(m_window->isActiveWindow());
        QTRY_VERIFY(m_window->frameGeometry() != m_window->geometry());
        QCOMPARE(m_content->window(), m_window.data());
        m_startPosition = m_window->pos();
    }

    WindowManager m_windowManager;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<QWidget> m_host;
    ResizableContainer *m_panel = nullptr;
    QLabel *m_content = nullptr;
    QPointer<FloatingWindow> m_window;
    QPoint m_startPosition;
};

QTEST_MAIN(TestFloatingWindow)
#include "tst_floatingwindow.moc"
