/*
 * Tests the terminal widgets at two levels. The rendering, colour, key and line-limit tests need
 * no shell: they feed strings into a TerminalView built on a null pane, or call the renderer and
 * key functions directly, and compare the document or the bytes that result. The tab tests drive
 * real shells through TerminalTabsWidget, by typing, dragging and closing tabs. They share one
 * OnboardShell, which a tab test starts if no earlier one has, so each can also run alone. They
 * wait for a connection or a prompt before acting, since the shells answer asynchronously.
 */
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>
#include <administration/widgets/terminal/terminalkeys.h>
#include <administration/widgets/terminal/terminalrenderer.h>
#include <administration/widgets/terminal/terminaltabswidget.h>
#include <administration/widgets/terminal/terminalview.h>

#include "onboardshell.h"

#include <screenshotpath.h>

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A QString, so that the rows below can join it to plain literals with +; two plain literals
// cannot be added.
const QString esc = QStringLiteral("\x1b");

// The document's text with its lines joined by "\n".
QString textOf(const QTextDocument &document)
{
    // Every block counts, empty ones too: text that ends in a line feed gives a trailing "\n", and
    // an empty document, which still has one block, gives "".
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines.join(QLatin1Char('\n'));
}

// The foreground of the character at POSITION of the document.
QColor colourAt(const QTextDocument &document, int position)
{
    // QTextCursor takes only a non-const document. The cursor here just moves and reads, so the
    // document stays as it was.
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position);
    // charFormat() describes the character before the cursor, so the cursor steps over the wanted
    // one first: for position 3 it stands at 4 and reads character 3.
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    return cursor.charFormat().foreground().color();
}

// Where the first occurrence of NEEDLE starts in the document; -1 if absent.
int positionOf(const QTextDocument &document, const QString &needle)
{
    // A line break takes one character in the plain text and one position in the document, so the
    // index also serves as a cursor position for colourAt().
    return int(document.toPlainText().indexOf(needle));
}

} // namespace

// The terminal views: the escape subset drawn into a document, the keys a
// terminal sends, and the tabs over real shells of the onboard simulator.
class TestTerminalView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendering_data();
    void rendering();
    void colours();
    void colour256_data();
    void colour256();
    void keys_data();
    void keys();
    void keepsTheLastLines();
    void shellInTabs();
    void movedTabsKeepTheirShells();
    void shellThatEndsTakesItsTab();
    void deletedTabsEndTheirShells();

private:
    // Has no session until a tab test calls start(); the rendering tests never touch it.
    OnboardShell m_shell;
};

void TestTerminalView::initTestCase()
{
    // A QSettings built without names of its own uses these two, so they are set before any widget
    // exists. The shell is not started here, because a skip in initTestCase() would skip the tests
    // that need no shell as well.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_terminalview"));
}

void TestTerminalView::rendering_data()
{
    // Each piece becomes one onPaneOutput() call, so a row with several pieces also tests what the
    // view remembers between messages.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("shown");

    // The return only moves to column 0: x and y replace a and b, and c stays.
    QTest::newRow("carriage return overwrites") << QStringList {"abc\rxy"} << "xyc";
    QTest::newRow("erase line after carriage return") << QStringList {"abc\r" + esc + "[K"} << "";
    QTest::newRow("new lines") << QStringList {"ab\r\ncd\nef"} << "ab\ncd\nef";
    // The shell's line end split over two messages must not push the line
    // down and leave an empty one above it.
    QTest::newRow("line end in two pieces") << QStringList {"abc\r", "\n", "d"} << "abc\nd";
    // The first backspace goes from column 1 to 0, the second has nowhere to go, and x replaces b.
    // The line above must stay untouched.
    QTest::newRow("backspace stops at the line start") << QStringList {"a\r\nb\b\bx"} << "a\nx";
    // Two left from column 3 is column 1; the inserted blank gives "a bc", and X then overwrites
    // that blank.
    QTest::newRow("left then insert a blank") << QStringList {"abc" + esc + "[2D" + esc + "[@X"} << "aXbc";
    // Three left from column 4 is column 1, where two characters, b and c, are removed.
    QTest::newRow("delete characters") << QStringList {"abcd" + esc + "[3D" + esc + "[2P"} << "ad";
    QTest::newRow("left never leaves the line") << QStringList {"ab\r\ncd" + esc + "[9Dx"} << "ab\nxd";
    // A missing count means one, but a written 0 is taken literally here; read as one, it would
    // give "abx".
    QTest::newRow("explicit zero moves nothing") << QStringList {"abc" + esc + "[0Dx"} << "abcx";
    // From column 2 to column 5: the three columns passed over must be filled with blanks before x
    // can stand there.
    QTest::newRow("right past the end stands on blanks") << QStringList {"ab" + esc + "[3Cx"} << "ab   x";
    // In output this byte removes the character at the cursor, here b at column 1, not the one
    // before it.
    QTest::newRow("delete key byte") << QStringList {"abc" + esc + "[2D\x7f"} << "ac";
    QTest::newRow("bell") << QStringList {"a\ab"} << "ab";
    QTest::newRow("window title removed") << QStringList {esc + "]0;user@board: ~\aok"} << "ok";
    QTest::newRow("title ended by string terminator") << QStringList {esc + "]2;t" + esc + "\\ok"} << "ok";
    QTest::newRow("device control string removed") << QStringList {esc + "Pq#0" + esc + "\\ok"} << "ok";
    QTest::newRow("bracketed paste removed") << QStringList {esc + "[?2004hok" + esc + "[?2004l"} << "ok";
    // A sequence the renderer does not handle stays visible as text, while the colour sequence
    // after it is still consumed.
    QTest::newRow("unsupported sequence shown")
        << QStringList {"x" + esc + "[1;2Hy" + esc + "[32mz"} << "x" + esc + "[1;2Hyz";
    // The whole message goes, its line end included; otherwise "ok" would stand on the second
    // line.
    QTest::newRow("no display") << QStringList {"Cannot open display \"default display\"\r\n", "ok"} << "ok";
}

void TestTerminalView::rendering()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, shown);
    // No pane is needed, because the output is handed to the view directly.
    TerminalView view(nullptr);
    for (const QString &piece : pieces)
        view.onPaneOutput(piece);
    QCOMPARE(textOf(*view.document()), shown);
}

void TestTerminalView::colours()
{
    TerminalView view(nullptr);
    // Without the sequences the text is "abcdefgh", so the positions below are a to c at 0 to 2, d
    // at 3, f at 5, g at 6 and h at 7.
    view.onPaneOutput(esc + "[31mabc" + esc + "[0mde" + esc + "[1;94mf" + esc + "[38;5;16mg" + esc + "[48;5;21mh");
    const QTextDocument &document = *view.document();
    QCOMPARE(colourAt(document, 0), TerminalRenderer::paletteColor(1));
    // The same palette entry as a literal, so that a changed palette fails here even though the
    // comparison with paletteColor() still holds.
    QCOMPARE(colourAt(document, 2), QColor(0xd98484));
    QCOMPARE(colourAt(document, 3), QColor(Qt::lightGray));
    // 94 selects the bright blue; the 1 before it in the same sequence sets the weight checked
    // below.
    QCOMPARE(colourAt(document, 5), QColor(0x7aa2f7));
    QTextCursor bold(view.document());
    bold.setPosition(5);
    bold.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    QCOMPARE(bold.charFormat().fontWeight(), 700);
    QCOMPARE(colourAt(document, 6), QColor(55, 55, 55));
    QTextCursor last(view.document());
    last.setPosition(7);
    last.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    // 48 sets the background where 38 sets the foreground, so h is checked through its background
    // brush.
    QCOMPARE(last.charFormat().background().color(), TerminalRenderer::color256(21));
    // Text before an unknown sequence and a colour after it both show.
    TerminalView mixed(nullptr);
    mixed.onPaneOutput("pre" + esc + "[?25l" + "mid" + esc + "[32mpost");
    QCOMPARE(textOf(*mixed.document()), "pre" + esc + "[?25lmidpost");
    QCOMPARE(colourAt(*mixed.document(), 0), QColor(Qt::lightGray));
    // Looked up by text because the unknown sequence takes up positions of its own: 3 for "pre", 6
    // for the sequence and 3 for "mid" put "post" at 12.
    QCOMPARE(colourAt(*mixed.document(), positionOf(*mixed.document(), "post")), QColor(0x7ec79c));
}

void TestTerminalView::colour256_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    // Numbers below 16 come from the palette, not from the colour cube.
    QTest::newRow("palette") << 9 << QColor(0xff6b6b);
    QTest::newRow("cube start") << 16 << QColor(55, 55, 55);
    // Cube levels run from 0 to 5 and each channel is 55 + 40 * level: levels 1, 2 and 3 give 95,
    // 135 and 175.
    QTest::newRow("cube mixed") << 16 + 36 * 1 + 6 * 2 + 3 << QColor(95, 135, 175);
    QTest::newRow("cube end") << 231 << QColor(255, 255, 255);
    QTest::newRow("grey start") << 232 << QColor(8, 8, 8);
    // The greys rise by 10 from 8 at 232, so the last, 23 steps on, is 8 + 230 = 238.
    QTest::newRow("grey end") << 255 << QColor(238, 238, 238);
    // Numbers past the table are held at its last entry, 255.
    QTest::newRow("above 255") << 999 << QColor(238, 238, 238);
}

void TestTerminalView::colour256()
{
    QFETCH(int, number);
    QFETCH(QColor, colour);
    QCOMPARE(TerminalRenderer::color256(number), colour);
}

void TestTerminalView::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bytes");
    // The columns hold plain int, so the enum values are converted here and turned back into
    // modifiers in keys().
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t"
                         << "\t";
    // The event's own text is "\b", yet 0x7f must go out, so the key has to be looked at before
    // the text.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << "\x7f";
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r"
                            << "\r";
    QTest::newRow("enter") << int(Qt::Key_Enter) << none << "\r"
                           << "\r";
    // From here to page down the events carry no text; the bytes can come only from the key code.
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "" << esc + "[3~";
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << esc + "[H";
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << esc + "[F";
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << esc + "[D";
    QTest::newRow("right") << int(Qt::Key_Right) << none << "" << esc + "[C";
    QTest::newRow("up") << int(Qt::Key_Up) << none << "" << esc + "[A";
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << esc + "[B";
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << "" << esc + "[5~";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << esc + "[6~";
    // A control letter sends its place in the alphabet: C is 3, A is 1, Z is 26, or 0x1a.
    QTest::newRow("control c") << int(Qt::Key_C) << control << "\x03"
                               << "\x03";
    QTest::newRow("control a") << int(Qt::Key_A) << control << "\x01"
                               << "\x01";
    QTest::newRow("control z") << int(Qt::Key_Z) << control << "\x1a"
                               << "\x1a";
    // The event does carry the text "1", but with Control held nothing may be sent.
    QTest::newRow("control digit") << int(Qt::Key_1) << control << "1"
                                   << "";
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a"
                            << "a";
    QTest::newRow("accented") << int(Qt::Key_Eacute) << none << "é"
                              << "é";
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ""
                                 << "";
}

void TestTerminalView::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, bytes);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(TerminalKeys::bytesFor(event), bytes);
}

void TestTerminalView::keepsTheLastLines()
{
    TerminalView view(nullptr);
    QString output;
    for (int line = 1; line <= TerminalView::maxLines + 1000; ++line)
        output += QStringLiteral("line %1\r\n").arg(line);
    view.onPaneOutput(output);
    // Each line ends in a line feed, so the output makes maxLines + 1001 blocks, the last one
    // empty. The view must drop the oldest 1001.
    QCOMPARE(view.document()->blockCount(), TerminalView::maxLines);
    // The last block is the empty one the cursor stands on, so the newest line is the block before
    // it.
    QCOMPARE(view.document()->lastBlock().previous().text(),
             QStringLiteral("line %1").arg(TerminalView::maxLines + 1000));
}

void TestTerminalView::shellInTabs()
{
    // An existing session is reused. Only an unavailable simulator skips the test; a start that
    // fails for another reason goes on to the check below and fails there.
    if (!m_shell.session() && !m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));

    TerminalTabsWidget tabs(m_shell.core());
    tabs.resize(900, 420);
    tabs.show();
    // The widget opens its first tab, with a shell, on construction.
    QCOMPARE(tabs.tabBar()->count(), 1);
    auto *view = qobject_cast<TerminalView *>(tabs.views()->widget(0));
    QVERIFY(view && view->pane());
    TerminalPane *pane = view->pane();
    QTRY_COMPARE_WITH_TIMEOUT(pane->status(), int(TerminalPane::Connected), 20000);
    QCOMPARE(tabs.tabBar()->tabText(0), pane->title() + QStringLiteral(" \u25CF"));
    // Connected does not yet mean ready: keys are typed only once the shell has printed its
    // prompt.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("talvekuser@talvek-board:~$")), 20000);

    // Typed as the operator types: a coloured prompt as Debian's shells set
    // it, then a listing of a folder that holds a file and a folder.
    view->setFocus();
    // The simulator's terminal is 80 columns wide; a wider one keeps the
    // long line below from wrapping, which takes cursor-up sequences.
    QTest::keyClicks(view, QStringLiteral("stty cols 200; mkdir -p demo/photos && touch demo/notes.txt && cd demo"));
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(
        view,
        QStringLiteral("PS1='\\[\\e[01;32m\\]\\u@talvek-board\\[\\e[00m\\]:\\[\\e[01;34m\\]\\w\\[\\e[00m\\]\\$ '"));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("talvekuser@talvek-board:~/demo$ ")), 20000);
    QTest::keyClicks(view, QStringLiteral("ls --color=always"));
    QTest::keyClick(view, Qt::Key_Return);
    // The listing, and the prompt after it: the third since the folder.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("\nnotes.txt  photos\n")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().count(QStringLiteral("talvekuser@talvek-board:~/demo$ ")) >= 3, 20000);
    const QTextDocument &document = *view->document();
    const QString shown = document.toPlainText();
    // The last prompt, since the one printed right after cd came before PS1 was set.
    const int prompt = int(shown.lastIndexOf(QStringLiteral("talvekuser@talvek-board:~/demo$ ")));
    QCOMPARE(colourAt(document, prompt), TerminalRenderer::paletteColor(2));
    // Skips user, host and colon to reach the "~" of the path, which PS1 draws in blue.
    QCOMPARE(colourAt(document, prompt + int(QStringLiteral("talvekuser@talvek-board:").size())),
             TerminalRenderer::paletteColor(4));
    QVERIFY(shown.contains(QStringLiteral("photos")));
    // The last occurrence is the listing's; an earlier one is in the typed mkdir command.
    QCOMPARE(colourAt(document, int(shown.lastIndexOf(QStringLiteral("photos")))), TerminalRenderer::paletteColor(4));
    QVERIFY(!shown.contains(esc));
    QTest::qWait(0);
    QVERIFY(tabs.grab().save(screenshotPath(QStringLiteral("terminal-tabs.png"))));

    // Control-C reaches the shell as the byte 3: a command left waiting ends.
    // Once "started" shows, the command holds the terminal: the byte 3
    // interrupts it, not the shell still reading its line.
    QTest::keyClicks(view, QStringLiteral("bash -c 'echo started; exec sleep 600'; echo slept"));
    QTest::keyClick(view, Qt::Key_Return);
    // The leading line break tells the command's output from the typed line, which also contains
    // "started".
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("\nstarted")), 20000);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("^C")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().count(QStringLiteral("talvekuser@talvek-board:~/demo$ ")) >= 4, 20000);
    // The interrupt must end the whole typed line: were only the sleep stopped, the echo after the
    // semicolon would still run.
    QVERIFY(!view->toPlainText().contains(QStringLiteral("\nslept")));

    // The plus button opens a second shell in a tab of its own.
    tabs.newTab();
    QCOMPARE(tabs.tabBar()->count(), 2);
    QCOMPARE(tabs.tabBar()->currentIndex(), 1);
    QCOMPARE(tabs.views()->currentIndex(), 1);
    auto *second = qobject_cast<TerminalView *>(tabs.views()->widget(1));
    // The path is "~", not "~/demo": the second shell is a new one and does not follow the first
    // one's folder.
    QTRY_VERIFY_WITH_TIMEOUT(second->toPlainText().contains(QStringLiteral("talvekuser@talvek-board:~$")), 20000);

    // Closing a tab closes its shell; the core then lets the pane go.
    QPointer<TerminalPane> closing = second->pane();
    // The QPointer taken above turns null when the pane is destroyed, so the wait below never
    // reads a deleted object.
    tabs.closeTab(1);
    QCOMPARE(tabs.tabBar()->count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!closing, 20000);
    // Counted again after the pane is gone, because its late end must not take the remaining tab
    // along.
    QCOMPARE(tabs.tabBar()->count(), 1);
    tabs.closeTab(0);
}

void TestTerminalView::movedTabsKeepTheirShells()
{
    if (!m_shell.session() && !m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
    TerminalTabsWidget tabs(m_shell.core());
    tabs.newTab();
    tabs.resize(800, 400);
    tabs.show();
    // The drag below works on real tab positions and needs the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QList<TerminalView *> views;
    for (int idx = 0; idx < 2; ++idx) {
        views.append(qobject_cast<TerminalView *>(tabs.views()->widget(idx)));
        QTRY_COMPARE_WITH_TIMEOUT(views.last()->pane()->status(), int(TerminalPane::Connected), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(views.last()->toPlainText().contains(QStringLiteral("$ ")), 20000);
        views.last()->pane()->sendInput(QStringLiteral("echo shell-%1\r").arg(idx));
        // The line break before the text matches only the output, as the typed line has "echo " in
        // front of it. The number then marks which shell a view belongs to.
        QTRY_VERIFY_WITH_TIMEOUT(views.last()->toPlainText().contains(QStringLiteral("\nshell-%1").arg(idx)), 20000);
    }

    // The second tab dragged before the first, with the mouse.
    QTabBar *bar = tabs.tabBar();
    const QPoint from = bar->tabRect(1).center();
    // Just inside the left edge of the first tab, so the dragged tab passes well beyond that tab's
    // middle.
    const QPoint to(bar->tabRect(0).left() + 2, from.y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = from + (to - from) * step / 10;
        // No button changes but the left one is held, which is how a tab bar recognises a drag;
        // small steps imitate a moving hand.
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    // The tab's data holds its pane, so the data must have travelled with the tab to index 0.
    QTRY_COMPARE(bar->tabData(0).value<QObject *>(), static_cast<QObject *>(views.at(1)->pane()));

    // Each tab shows its own shell.
    for (int idx = 0; idx < 2; ++idx) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(idx).center());
        auto *shown = qobject_cast<TerminalView *>(tabs.views()->currentWidget());
        QCOMPARE(static_cast<QObject *>(shown->pane()), bar->tabData(idx).value<QObject *>());
        // After the swap, tab 0 must show "shell-1" and tab 1 "shell-0", hence 1 - idx.
        QVERIFY(shown->toPlainText().contains(QStringLiteral("\nshell-%1").arg(1 - idx)));
    }
    // The higher index goes first, so that index 0 still names the other tab.
    tabs.closeTab(1);
    tabs.closeTab(0);
}

void TestTerminalView::shellThatEndsTakesItsTab()
{
    if (!m_shell.session() && !m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
    TerminalTabsWidget tabs(m_shell.core());
    tabs.newTab();
    QCOMPARE(tabs.tabBar()->count(), 2);
    auto *first = qobject_cast<TerminalView *>(tabs.views()->widget(0));
    QTRY_COMPARE_WITH_TIMEOUT(first->pane()->status(), int(TerminalPane::Connected), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(first->toPlainText().contains(QStringLiteral("$ ")), 20000);
    // Held weakly because the core deletes the pane once it has closed, perhaps before the last
    // check here.
    QPointer<TerminalPane> pane = first->pane();
    // The onboard computer ends the shell: the pane closes, and its tab goes.
    pane->sendInput(QStringLiteral("exit\r"));
    QTRY_COMPARE_WITH_TIMEOUT(tabs.tabBar()->count(), 1, 20000);
    // The view must leave the stack together with its tab, or the indexes of the two would no
    // longer match.
    QCOMPARE(tabs.views()->count(), 1);
    QVERIFY(tabs.tabBar()->tabData(0).value<QObject *>() != static_cast<QObject *>(pane.data()));
    tabs.closeTab(0);
}

// The core outlives the widget: the shells of its tabs end with it, and the
// core lets their panes go.
void TestTerminalView::deletedTabsEndTheirShells()
{
    if (!m_shell.session() && !m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
    // On the heap, so that the test decides when the widget goes, while m_shell and its core live
    // on.
    auto *tabs = new TerminalTabsWidget(m_shell.core());
    tabs->newTab();
    QList<QPointer<TerminalPane>> panes;
    for (int idx = 0; idx < 2; ++idx) {
        panes.append(qobject_cast<TerminalView *>(tabs->views()->widget(idx))->pane());
        // Both shells must be connected before the delete; otherwise the test would not show that
        // running shells are ended.
        QTRY_COMPARE_WITH_TIMEOUT(panes.last()->status(), int(TerminalPane::Connected), 20000);
    }
    // No closeTab() before this: the destructor alone has to end both shells.
    delete tabs;
    QTRY_VERIFY_WITH_TIMEOUT(!panes.at(0) && !panes.at(1), 20000);
}

QTEST_MAIN(TestTerminalView)
#include "tst_terminalview.moc"
