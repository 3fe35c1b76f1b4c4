/*
 * Checks what makes a panel vanish and which reason its signal carries: a click outside, Escape, a
 * loss of focus or the deactivation of a window. The tests start from a Stage, an active window
 * whose panel already has the focus, then send events and read the panel's visibility and the
 * recorded signals. Two of them keep the default dismiss modes; the others set their own first,
 * which replaces the defaults.
 */
#include <widgets/FugitifWidget/fugitifwidget.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a button beside a panel that holds a line edit.
struct Stage
{
    // Builds and shows the window, then waits until it is active, because widgets get the keyboard
    // focus only in an active window.
    Stage()
    {
        window.resize(400, 300);
        auto *layout = new QVBoxLayout(&window);
        other = new QPushButton(QStringLiteral("other"), &window);
        panel = new FugitifWidget(&window);
        inner = new QLineEdit(panel);
        (new QVBoxLayout(panel))->addWidget(inner);
        layout->addWidget(other);
        layout->addWidget(panel);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Nothing here calls setFocus: the panel takes the focus itself when it is shown, and the
        // tests rely on that starting point.
        QTRY_VERIFY(panel->hasFocus());
    }
    // Owns the widgets below as its children, the line edit through the panel, so the plain
    // pointers need no delete.
    QWidget window;
    QPushButton *other = nullptr;
    FugitifWidget *panel = nullptr;
    QLineEdit *inner = nullptr;
};

// Collects the first argument of each emission in order, so one comparison checks both the number
// of signals and their reasons.
QList<QString> reasons(const QSignalSpy &spy)
{
    QList<QString> words;
    for (const QList<QVariant> &emission : spy)
        words << emission.at(0).toString();
    return words;
}

} // namespace

class TestFugitifWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickInsideStaysClickOutsideVanishes_data();
    void clickInsideStaysClickOutsideVanishes();
    void onlyEscapeIgnoresFocusAndClicks();
    void focusLossVanishes();
    void windowDeactivationWins();
    void closeWithAutoDeleteRemovesThePanel();
    void escapeWithoutTheModeGoesToTheParent();
};

void TestFugitifWidget::clickInsideStaysClickOutsideVanishes_data()
{
    QTest::addColumn<FugitifWidget::DismissModes>("modes");

    QTest::newRow("click outside alone") << FugitifWidget::DismissModes(FugitifWidget::ClickOutside);
    // Window deactivation set as well (as by default) must not take the
    // presses away.
    QTest::newRow("with window deactivation")
        << FugitifWidget::DismissModes(FugitifWidget::ClickOutside | FugitifWidget::WindowDeactivate);
}

void TestFugitifWidget::clickInsideStaysClickOutsideVanishes()
{
    QFETCH(FugitifWidget::DismissModes, modes);

    Stage f;
    f.panel->setDismissModes(modes);
    QSignalSpy vanished(f.panel, &FugitifWidget::vanished);
    // The press lands on a child of the panel, which must count as inside.
    QTest::mouseClick(f.inner, Qt::LeftButton);
    QVERIFY(f.panel->isVisible());
    QCOMPARE(vanished.count(), 0);

    QSignalSpy clicked(f.other, &QPushButton::clicked);
    QTest::mouseClick(f.other, Qt::LeftButton);
    QVERIFY(!f.panel->isVisible());
    QCOMPARE(reasons(vanished), QList<QString> {QStringLiteral("click-outside")});
    // The press still reached the button.
    QCOMPARE(clicked.count(), 1);

    // Hidden, it can be shown again and vanish again.
    f.panel->show();
    QTest::mouseClick(f.other, Qt::LeftButton);
    QVERIFY(!f.panel->isVisible());
    QCOMPARE(vanished.count(), 2);
}

void TestFugitifWidget::onlyEscapeIgnoresFocusAndClicks()
{
    Stage f;
    f.panel->setDismissModes(FugitifWidget::EscapeKey);
    QSignalSpy vanished(f.panel, &FugitifWidget::vanished);
    QTest::mouseClick(f.other, Qt::LeftButton);
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QVERIFY(f.panel->isVisible());
    f.panel->setFocus();
    QTest::keyClick(f.panel, Qt::Key_Escape);
    QVERIFY(!f.panel->isVisible());
    // A list of exactly one word also proves that the earlier click and focus change emitted
    // nothing.
    QCOMPARE(reasons(vanished), QList<QString> {QStringLiteral("escape")});
}

void TestFugitifWidget::focusLossVanishes()
{
    Stage f;
    f.panel->setDismissModes(FugitifWidget::FocusLoss);
    QSignalSpy vanished(f.panel, &FugitifWidget::vanished);
    // Focus moves from the panel to its own child, which is no loss; only the later move to the
    // sibling button is.
    f.inner->setFocus();
    QTRY_VERIFY(f.inner->hasFocus());
    QVERIFY(f.panel->isVisible());
    f.other->setFocus();
    QTRY_VERIFY(!f.panel->isVisible());
    QCOMPARE(vanished.count(), 1);
    // Only the prefix is checked, so the test does not depend on which of the focus reasons is
    // reported.
    QVERIFY(vanished.first().at(0).toString().startsWith(QStringLiteral("focus-")));
}

void TestFugitifWidget::windowDeactivationWins()
{
    Stage f;
    QSignalSpy vanished(f.panel, &FugitifWidget::vanished);
    QWidget elsewhere;
    QEvent deactivate(QEvent::WindowDeactivate);
    // The event goes to an unrelated widget that is never shown, so the panel has to watch events
    // beyond its own window to notice it. sendEvent delivers at once, so the check below needs no
    // waiting.
    QCoreApplication::sendEvent(&elsewhere, &deactivate);
    QVERIFY(!f.panel->isVisible());
    QCOMPARE(vanished.first().at(0).toString(), QStringLiteral("window-deactivate"));
}

void TestFugitifWidget::closeWithAutoDeleteRemovesThePanel()
{
    Stage f;
    f.panel->setActionOnVanish(FugitifWidget::Close);
    f.panel->setAutoDelete(true);
    QVERIFY(f.panel->autoDelete());
    // A QPointer turns null when its object is destroyed, while the plain pointer in the Stage
    // would dangle. The null check is retried because the deletion may wait for the event loop.
    QPointer<FugitifWidget> panel = f.panel;
    QTest::keyClick(f.panel, Qt::Key_Escape);
    QTRY_VERIFY(panel.isNull());
}

void TestFugitifWidget::escapeWithoutTheModeGoesToTheParent()
{
    Stage f;
    f.panel->setDismissModes(FugitifWidget::ClickOutside);
    int parentKeys = 0;
    // Counts key presses that reach the object it is installed on. It overrides only a virtual
    // method, so it needs no Q_OBJECT.
    struct KeyCounter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::KeyPress;
            // False lets the event travel on, so counting does not alter what is being observed.
            return false;
        }
    } counter;
    counter.count = &parentKeys;
    f.window.installEventFilter(&counter);
    QTest::keyClick(f.panel, Qt::Key_Escape);
    QVERIFY(f.panel->isVisible());
    // keyClick sends a press and a release; only the press is counted, so 1 means that the panel
    // passed the key on exactly once.
    QCOMPARE(parentKeys, 1);
}

QTEST_MAIN(TestFugitifWidget)
#include "tst_fugitifwidget.moc"
