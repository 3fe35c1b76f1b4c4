// Mouse events go through the window system's entry point, so that Qt finds
// the widget under the pointer as for a real mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include <control/overlay/overlaywidget.h>
#include <control/overlay/widgetcatalogoverridinguiloader.h>
#include <widgets/CarouselWidget/carouselwidget.h>
#include <widgets/CircularSlider/CircularSlider.h>
#include <widgets/FighterHorizonWidget/fighterhorizonwidget.h>
#include <widgets/FugitifWidget/fugitifwidget.h>
#include <widgets/HistoryStackedWidget/historystackedwidget.h>
#include <widgets/Joystick/Joystick.h>
#include <widgets/LrfPointer/lrfpointer.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/toggle/qtoggle.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Maps a short form name to its Qt resource path, so "mouse" becomes ":/overlays/test/mouse.ui".
// The name is read as Latin-1, which is enough for the plain ASCII names used here.
QString form(const char *name)
{
    return QStringLiteral(":/overlays/test/%1.ui").arg(QLatin1String(name));
}

// The widget the overlay covers: it records the mouse events it receives, and
// a push button of its own lies under the form's first label.
class Content : public QWidget
{
public:
    // A copy of what the tests compare, because the event object itself is gone once its handler
    // returns. The position is in the content's own coordinates, which equal the window's here
    // because the overlay and its content both start at (0, 0).
    struct Received
    {
        QEvent::Type type;
        QPoint position;
    };
    QList<Received> received;
    QPushButton *button = nullptr;
    // Wheel events are counted apart from received, so that the size of that list speaks only of
    // presses, moves and releases.
    int wheels = 0;

    explicit Content(QWidget *parent)
        : QWidget(parent)
    {
        // A child widget paints no background of its own by default. With this flag Qt fills it
        // from the palette's Window role, set just below.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(30, 90, 60));
        setPalette(colours);
        button = new QPushButton(QStringLiteral("dessous"), this);
        // Covers x 100 to 299 and y 100 to 139. The tests' points (150, 120) and (160, 125)
        // therefore fall on the button, while (400, 500) falls on the content's empty area.
        button->setGeometry(100, 100, 200, 40);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { record(event); }
    void mouseMoveEvent(QMouseEvent *event) override { record(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { record(event); }
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        // Accepting stops Qt from offering the event to the parent widgets as well.
        event->accept();
    }

private:
    void record(QMouseEvent *event)
    {
        // The floating-point position is rounded to whole pixels, so the tests can compare it
        // exactly with the QPoint they sent.
        received.append({event->type(), event->position().toPoint()});
        event->accept();
    }
};

// The common set-up: an 800 x 600 window holding an overlay, its form and a Content. The window is
// a plain member and owns the rest through Qt's parent links, so the raw pointers are never
// deleted here and everything goes with the Stage.
struct Stage
{
    QWidget window;
    OverlayWidget *overlay = nullptr;
    Content *content = nullptr;

    explicit Stage(const char *name)
    {
        window.resize(800, 600);
        overlay = new OverlayWidget(&window);
        overlay->resize(800, 600);
        // The path is given before the content exists, so the form is loaded by the arrival of the
        // content on the next line. Once the constructor returns, the form's widgets can be looked
        // up without running the event loop or showing the window.
        overlay->setOverlayUi(form(name));
        content = new Content(overlay);
    }

    // Needed before any mouse event is sent: it creates the native window and waits until it is
    // exposed. Tests that only read or set properties leave it out.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Null until show() has created the native window, so mouse tests call show() first.
    QWindow *handle() { return window.windowHandle(); }
};

// Where a widget sits in its holder, told the same way for every kind of
// holder, so that a replaced widget can be compared with the one it replaced.
QString placeOf(QWidget *widget)
{
    // The widget must have a parent. The branches below run from the most specific holder to the
    // most general, because several of these holders also have a layout and would otherwise end up
    // in the general layout case.
    QWidget *p = widget->parentWidget();
    // A tab page's direct parent is the stacked widget inside the QTabWidget, so the tab widget is
    // the grandparent. This has to be tried before the stack branch, which would match too but
    // lose the tab's text and tooltip.
    if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget()); tabs && tabs->indexOf(widget) >= 0) {
        const int i = tabs->indexOf(widget);
        // The text, the tooltip and the current state are part of the answer, so a replacement
        // that keeps the index but loses the title or the selection compares as different. The
        // last field is a number: the current tab ends in "current=1", another in "current=0".
        return QStringLiteral("tab %1 %2 %3 current=%4")
            .arg(i)
            .arg(tabs->tabText(i), tabs->tabToolTip(i))
            .arg(tabs->currentIndex() == i);
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(p))
        return QStringLiteral("stack %1 current=%2").arg(stack->indexOf(widget)).arg(stack->currentWidget() == widget);
    if (auto *splitter = qobject_cast<QSplitter *>(p))
        return QStringLiteral("splitter %1").arg(splitter->indexOf(widget));
    // The contents of a scroll area are a child of its viewport, hence the grandparent again.
    // Comparing with area->widget() leaves out other children of the viewport.
    if (auto *area = qobject_cast<QScrollArea *>(p->parentWidget()); area && area->widget() == widget)
        return QStringLiteral("scroll area");
    // The spans are reported with the cell, so a widget put back in the right cell but one column
    // wide does not pass for one that covered several.
    if (auto *grid = qobject_cast<QGridLayout *>(p->layout())) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("grid %1 %2 %3 %4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    // The role tells the label of a row from its field: both share the row number, and only the
    // role shows a replacement that landed on the wrong side.
    if (auto *formLayout = qobject_cast<QFormLayout *>(p->layout())) {
        int row = -1;
        QFormLayout::ItemRole role;
        formLayout->getWidgetPosition(widget, &row, &role);
        return QStringLiteral("form %1 %2").arg(row).arg(int(role));
    }
    if (p->layout())
        return QStringLiteral("layout %1").arg(p->layout()->indexOf(widget));
    // Without a layout nothing else places the widget, so its own geometry is its place: a 50 x 20
    // widget at (10, 30) gives "free 10,30 50x20".
    return QStringLiteral("free %1,%2 %3x%4")
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

} // namespace

// The tests build their own window, mostly through Stage, so no widget is carried from one to the
// next. The translator and the layout direction belong to the whole application, so the tests that
// change them must also put them back.
class TestOverlayWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsWhenContentAndPathAreThere()
    {
        QWidget window;
        auto *overlay = new OverlayWidget(&window);
        overlay->resize(640, 480);
        // A path alone loads nothing.
        overlay->setOverlayUi(form("mouse"));
        // Also shows that a lookup with no form loaded returns null and does no harm.
        QCOMPARE(overlay->findChildWidget(QStringLiteral("labelInfo")), nullptr);
        // The first widget child becomes the content and brings the form.
        auto *content = new QWidget(overlay);
        // Found at once, with no event loop in between: the form is loaded while the child is
        // being added to the overlay.
        auto *label = qobject_cast<QLabel *>(overlay->findChildWidget(QStringLiteral("labelInfo")));
        QVERIFY(label);
        QCOMPARE(content->geometry(), QRect(0, 0, 640, 480));
        // The root is reached through one of its direct children, because findChildWidget does not
        // hand it out, as checked below.
        QWidget *root = label->parentWidget();
        QCOMPARE(root->objectName(), QStringLiteral("overlayMouse"));
        QCOMPARE(root->geometry(), overlay->rect());
        // Among siblings, a later place in children() means drawn on top, so the form has to come
        // after the content it covers.
        QVERIFY(overlay->children().indexOf(root) > overlay->children().indexOf(content));
        QCOMPARE(overlay->findChildWidget(QStringLiteral("overlayMouse")), nullptr);
        QCOMPARE(overlay->findChildWidget(QStringLiteral("nothing")), nullptr);
        // The source text is kept beside the displayed one, so that a later language change can
        // translate from it.
        QCOMPARE(label->property("originalText").toString(), QStringLiteral("Altitude"));
        QCOMPARE(overlay->findChildWidget(QStringLiteral("groupBoxView"))->property("originalTitle").toString(),
                 QStringLiteral("Vue"));
        // Nothing is recorded for this label at load time. After a language change the property is
        // there and holds the displayed text, as followsTheLanguage checks.
        QVERIFY(!overlay->findChildWidget(QStringLiteral("labelNotr"))->property("originalText").isValid());

        // The form keeps covering the overlay.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Resized only once shown, because Qt holds back the resize event of a hidden widget until
        // it is shown.
        overlay->resize(700, 500);
        QCOMPARE(root->geometry(), QRect(0, 0, 700, 500));
        QCOMPARE(content->geometry(), QRect(0, 0, 700, 500));

        // Another path reloads; the same path again does nothing.
        overlay->setOverlayUi(form("stanag"));
        QVERIFY(overlay->findChildWidget(QStringLiteral("labelRoll")));
        QCOMPARE(overlay->findChildWidget(QStringLiteral("labelInfo")), nullptr);
    }

    // The last column is the expected WA_TransparentForMouseEvents. A mark on the widget itself
    // wins over the flag in both directions: the marked label is transparent with the flag off,
    // and the button that accepts the mouse stays opaque with it on.
    void mouseRule_data()
    {
        QTest::addColumn<bool>("childrenClickThrough");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("label, flag off") << false << "labelInfo" << false;
        QTest::newRow("label, flag on") << true << "labelInfo" << true;
        QTest::newRow("marked click-through, flag off") << false << "labelPassThrough" << true;
        QTest::newRow("accepts the mouse, flag on") << true << "pushButtonOwn" << false;
    }

    void mouseRule()
    {
        QFETCH(bool, childrenClickThrough);
        QFETCH(QString, name);
        QFETCH(bool, transparent);
        Stage stage("mouse");
        QSignalSpy changed(stage.overlay, &OverlayWidget::overlayChildrenClickThroughChanged);
        stage.overlay->setOverlayChildrenClickThrough(childrenClickThrough);
        // The flag starts as false, so setting false changes nothing and must emit nothing, while
        // setting true emits once.
        QCOMPARE(changed.count(), childrenClickThrough ? 1 : 0);
        QWidget *widget = stage.overlay->findChildWidget(name);
        QCOMPARE(widget->testAttribute(Qt::WA_TransparentForMouseEvents), transparent);
        // A widget added to the form later follows the same rule.
        auto *late = new QLabel(stage.overlay->findChildWidget(QStringLiteral("labelInfo"))->parentWidget());
        // Compared with the flag and not with the row's transparent column, because the new label
        // carries no mark of its own. The attribute is already set here, before any event loop has
        // run.
        QCOMPARE(late->testAttribute(Qt::WA_TransparentForMouseEvents), childrenClickThrough);
    }

    void pressOnAClickThroughLabelReachesTheButtonBelow()
    {
        Stage stage("mouse");
        stage.overlay->setOverlayChildrenClickThrough(true);
        QVERIFY(stage.show());
        QSignalSpy clicked(stage.content->button, &QPushButton::clicked);
        QTest::mouseClick(stage.handle(), Qt::LeftButton, {}, QPoint(150, 120));
        QCOMPARE(clicked.count(), 1);

        // With the flag off the label is opaque and keeps the press.
        stage.overlay->setOverlayChildrenClickThrough(false);
        // Same point as before. The spy is not cleared, so a count that stays at 1 means this
        // second click did not reach the button.
        QTest::mouseClick(stage.handle(), Qt::LeftButton, {}, QPoint(150, 120));
        QCOMPARE(clicked.count(), 1);
    }

    void aGestureStaysWithItsWidget()
    {
        Stage stage("mouse");
        QVERIFY(stage.show());
        // Press where the form has nothing, then leave the content's empty
        // area for its button: moves and release still go to the content.
        QTest::mousePress(stage.handle(), Qt::LeftButton, {}, QPoint(400, 500));
        QTest::mouseMove(stage.handle(), QPoint(150, 120));
        QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, QPoint(150, 120));
        // Exactly three: an event delivered twice, or one lost to the button under the pointer,
        // would change the count.
        QCOMPARE(stage.content->received.size(), 3);
        QCOMPARE(stage.content->received.at(0).type, QEvent::MouseButtonPress);
        QCOMPARE(stage.content->received.at(0).position, QPoint(400, 500));
        QCOMPARE(stage.content->received.at(1).type, QEvent::MouseMove);
        QCOMPARE(stage.content->received.at(1).position, QPoint(150, 120));
        QCOMPARE(stage.content->received.at(2).type, QEvent::MouseButtonRelease);

        // The release ended the gesture: a move over the button goes to it.
        stage.content->received.clear();
        QTest::mouseMove(stage.handle(), QPoint(160, 125));
        QVERIFY(stage.content->received.isEmpty());

        // The wheel reaches the content through an empty part of the form.
        QWheelEvent wheel(QPointF(400, 500), stage.window.mapToGlobal(QPointF(400, 500)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the form's root, without Qt looking for the widget under the pointer.
        // What is checked is therefore how the overlay passes on a wheel event that its form
        // received.
        QCoreApplication::sendEvent(stage.overlay->findChildWidget(QStringLiteral("labelInfo"))->parentWidget(),
                                    &wheel);
        QCOMPARE(stage.content->wheels, 1);
    }

    void pressWithTheContentGone()
    {
        Stage stage("mouse");
        QVERIFY(stage.show());
        // Deleting the child takes it out of its parent, so the window will not delete it again.
        // stage.content dangles from here on and must not be used.
        delete stage.content;
        // With a content this press would be passed on to it, as in aGestureStaysWithItsWidget.
        // Without one it must do no harm, and the form must stay loaded.
        QTest::mouseClick(stage.handle(), Qt::LeftButton, {}, QPoint(400, 500));
        QVERIFY(stage.overlay->findChildWidget(QStringLiteral("labelInfo")));
    }

    void followsTheLanguage()
    {
        Stage stage("mouse");
        // If a check fails and the test returns early, the destructor of QTranslator takes it out
        // of the application, so the following tests do not run in English.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/overlay_en.qm")));
        QCoreApplication::installTranslator(&english);
        // Installing a translator only queues the change event for the windows. It is delivered
        // here so that the texts are up to date for the next lines.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Read through the property system because labels, buttons and check boxes all have a
        // "text" property but share no class that declares it. The widget is looked up again at
        // each call.
        const auto text = [&](const char *name) {
            return stage.overlay->findChildWidget(QLatin1String(name))->property("text").toString();
        };
        QCOMPARE(text("labelInfo"), QStringLiteral("Height"));
        QCOMPARE(text("pushButtonOwn"), QStringLiteral("Main menu"));
        QCOMPARE(text("checkBoxRecord"), QStringLiteral("Record"));
        // A group box has a title and no text, so the helper above cannot read it.
        QCOMPARE(qobject_cast<QGroupBox *>(stage.overlay->findChildWidget(QStringLiteral("groupBoxView")))->title(),
                 QStringLiteral("View"));
        QCOMPARE(text("labelNotr"), QStringLiteral("Gardé"));
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("labelNotr"))->property("originalText").toString(),
                 QStringLiteral("Gardé"));
        // A widget without a name cannot be asked for by name, so this label is searched for among
        // the group box's direct children. Its text is expected to stay as the form wrote it.
        const QList<QLabel *> labels = stage.overlay->findChildWidget(QStringLiteral("groupBoxView"))
                                           ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        const auto unnamed = std::find_if(labels.cbegin(), labels.cend(),
                                          [](const QLabel *label) { return label->objectName().isEmpty(); });
        QVERIFY(unnamed != labels.cend());
        QCOMPARE((*unnamed)->text(), QStringLiteral("Sans nom"));

        // Back to the source language: every text starts again from its
        // original, never from the translation.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(text("labelInfo"), QStringLiteral("Altitude"));
        QCOMPARE(text("pushButtonOwn"), QStringLiteral("Menu"));
    }

    // A form keeps room for the side bar with a wider left margin: right to
    // left, that room is on the right, where the side bar then is.
    void marginsFollowTheDirection()
    {
        Stage stage("margins");
        QVERIFY(stage.show());
        QWidget *panel = stage.overlay->findChildWidget(QStringLiteral("labelPanel"));
        QVERIFY(panel);
        // Both distances are lambdas so that QTRY_COMPARE measures again at each try, since the
        // layout settles only after events have run. With the overlay 800 wide, a panel ending at
        // x = 720 has right() equal to 80.
        const auto left = [&] { return panel->mapTo(stage.overlay, QPoint(0, 0)).x(); };
        const auto right = [&] { return stage.overlay->width() - left() - panel->width(); };
        QTRY_COMPARE(left(), 80);
        // The direction is application-wide, and a failed check returns from the test at once. The
        // guard restores it in that case too, so later tests keep their left-to-right layout.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QTRY_COMPARE(right(), 80);
        // Going back catches margins that are swapped once but not swapped again.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QTRY_COMPARE(left(), 80);
    }

    void languageChangeWithoutAForm()
    {
        QWidget window;
        // On the stack and declared after its parent, so it is destroyed first and leaves the
        // window's children. In the opposite order the window would delete an object it does not
        // own on the heap.
        OverlayWidget overlay(&window);
        overlay.setOverlayUi(form("broken"));
        // Must come before the line that triggers the warning. It also makes the test fail if the
        // warning never comes, so the message is checked and not just silenced.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^OverlayWidget: failed to load"));
        // The path was already set, so adding this content starts the load, which fails. The
        // overlay owns the widget.
        new QWidget(&overlay);
        QTest::ignoreMessage(QtWarningMsg, "OverlayWidget: no overlay loaded, skip retranslate");
        QEvent change(QEvent::LanguageChange);
        // Sent directly to the overlay, so no translator is needed to reach its handling of a
        // language change.
        QCoreApplication::sendEvent(&overlay, &change);
        QCOMPARE(overlay.findChildWidget(QStringLiteral("anything")), nullptr);
        // With no form loaded the replacement is refused. The label has the window as parent, so
        // it is freed although the overlay did not take it.
        QVERIFY(!overlay.replaceWidget(QStringLiteral("anything"), new QLabel(&window)));

        // The content is there by now, so setting a path loads at once. A file that cannot be
        // opened has its own warning, different from that of a form that opens but fails to load.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^OverlayWidget: cannot open"));
        overlay.setOverlayUi(QStringLiteral(":/overlays/test/missing.ui"));
    }

    void childProperties()
    {
        Stage stage("stanag");
        // "*" writes only where the property exists, declared or dynamic.
        stage.overlay->setChildProperty(QStringLiteral("*"), QStringLiteral("unit"), QStringLiteral("ft"));
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("labelUnit"))->property("unit").toString(),
                 QStringLiteral("ft"));
        QVERIFY(!stage.overlay->findChildWidget(QStringLiteral("labelRoll"))->property("unit").isValid());
        // "flat" is a declared property of QPushButton, whereas "unit" above is a dynamic one: the
        // wildcard has to find both kinds and add neither to widgets that lack it.
        stage.overlay->setChildProperty(QStringLiteral("*"), QStringLiteral("flat"), true);
        QVERIFY(
            qobject_cast<QPushButton *>(stage.overlay->findChildWidget(QStringLiteral("pushButtonFlat")))->isFlat());
        QVERIFY(!stage.overlay->findChildWidget(QStringLiteral("labelUnit"))->property("flat").isValid());
        // By name, a missing property becomes a dynamic one.
        stage.overlay->setChildProperty(QStringLiteral("labelRoll"), QStringLiteral("unit"), QStringLiteral("deg"));
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("labelRoll"))->property("unit").toString(),
                 QStringLiteral("deg"));
    }

    void mappedChildProperties()
    {
        Stage stage("stanag");
        // The key is the name of a property on the widget, and that property's value names the
        // property to write. Here labelRoll maps PLATFORM_ROLL_ANGLE to rollDeg, so "12.5" ends up
        // in its rollDeg.
        stage.overlay->setMappedChildProperty(QStringLiteral("*"), QStringLiteral("PLATFORM_ROLL_ANGLE"),
                                              QStringLiteral("12.5"));
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("labelRoll"))->property("rollDeg").toString(),
                 QStringLiteral("12.5"));
        QVERIFY(!stage.overlay->findChildWidget(QStringLiteral("labelRollNoTarget"))->property("rollDeg").isValid());

        // Metadata come from the stream: markup in them is shown as text.
        const QString hostile = QStringLiteral("<img src=\"/etc/passwd\"><b>270</b>");
        stage.overlay->setMappedChildProperty(QStringLiteral("*"), QStringLiteral("PLATFORM_HEADING_ANGLE"), hostile);
        auto *heading = qobject_cast<QLabel *>(stage.overlay->findChildWidget(QStringLiteral("labelHeading")));
        QCOMPARE(heading->text(), hostile);
        // text() returns the raw string whatever the format, so the check above is not enough: in
        // QLabel's default automatic format these tags would be rendered as rich text.
        QCOMPARE(heading->textFormat(), Qt::PlainText);

        stage.overlay->setMappedChildProperty(QStringLiteral("labelRoll"), QStringLiteral("PLATFORM_ROLL_ANGLE"), -3);
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("labelRoll"))->property("rollDeg").toInt(), -3);

        // Packets after the form changed reach the widgets it has now: a
        // mapping given by name, and a widget put in another's place.
        const auto sendHeading = [&stage](const QString &value) {
            stage.overlay->setMappedChildProperty(QStringLiteral("*"), QStringLiteral("PLATFORM_HEADING_ANGLE"), value);
        };
        // This gives labelUnit a mapping after a heading has already been sent. A list of targets
        // kept from that first packet would miss the label.
        stage.overlay->setChildProperty(QStringLiteral("labelUnit"), QStringLiteral("PLATFORM_HEADING_ANGLE"),
                                        QStringLiteral("text"));
        sendHeading(QStringLiteral("271"));
        QCOMPARE(qobject_cast<QLabel *>(stage.overlay->findChildWidget(QStringLiteral("labelUnit")))->text(),
                 QStringLiteral("271"));
        auto *replacement = new QLabel;
        // The mapping is set before the label joins the form and travels with it. Nothing is
        // copied by hand from labelHeading, so the next packet has to find it on the new widget.
        replacement->setProperty("PLATFORM_HEADING_ANGLE", QStringLiteral("text"));
        QVERIFY(stage.overlay->replaceWidget(QStringLiteral("labelHeading"), replacement));
        sendHeading(QStringLiteral("272"));
        QCOMPARE(replacement->text(), QStringLiteral("272"));
    }

    // The rows cover the kinds of holder that placeOf tells apart. Tabs and pages appear twice
    // because replacing the current one must keep it current, and replacing another must not bring
    // it to the front.
    void replaceWidget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("grid cell with spans") << "gridWide";
        QTest::newRow("form field") << "formField";
        QTest::newRow("form label") << "formLabel";
        QTest::newRow("box") << "boxFirst";
        QTest::newRow("hidden in a box") << "boxHidden";
        QTest::newRow("current tab") << "tabOne";
        QTest::newRow("other tab") << "tabTwo";
        QTest::newRow("current page") << "pageA";
        QTest::newRow("other page") << "pageB";
        QTest::newRow("splitter") << "splitRight";
        QTest::newRow("scroll area") << "scrollContents";
        QTest::newRow("no layout") << "freeLabel";
    }

    void replaceWidget()
    {
        QFETCH(QString, name);
        Stage stage("layouts");
        QVERIFY(stage.show());
        // A QPointer becomes null when its widget is deleted, which lets the last line check that
        // the old widget is gone.
        QPointer<QWidget> old = stage.overlay->findChildWidget(name);
        QVERIFY(old);
        // Place and hidden state are read before the replacement, while the old widget is still in
        // its holder.
        const QString place = placeOf(old);
        // isHidden() and not isVisible(), because the latter also depends on whether the parents
        // are visible.
        const bool hidden = old->isHidden();
        // Has no parent yet: a successful replacement puts it in the form, which then owns it.
        auto *replacement = new QLabel(QStringLiteral("nouveau"));
        QVERIFY(stage.overlay->replaceWidget(name, replacement));
        // The replacement takes over the old name, so code that looks the widget up by name goes
        // on working.
        QCOMPARE(replacement->objectName(), name);
        QCOMPARE(stage.overlay->findChildWidget(name), replacement);
        QCOMPARE(placeOf(replacement), place);
        QCOMPARE(replacement->isHidden(), hidden);
        // Retried while events run, so the old widget may be deleted later and not necessarily
        // inside replaceWidget.
        QTRY_VERIFY(!old);
    }

    void replaceWidgetRefusals()
    {
        Stage stage("layouts");
        // Owned by the window, so it is freed with the stage although both calls that receive it
        // refuse it.
        auto *replacement = new QLabel(&stage.window);
        // A plain string has to match the whole message exactly, accents and quotes included, so a
        // change of wording in replaceWidget must be repeated here.
        QTest::ignoreMessage(QtWarningMsg,
                             "OverlayWidget::replaceWidget: \"overlayLayouts\" réfère à la racine "
                             "overlay; opération ignorée.");
        QVERIFY(!stage.overlay->replaceWidget(QStringLiteral("overlayLayouts"), replacement));
        QTest::ignoreMessage(QtWarningMsg, "OverlayWidget::replaceWidget: aucun widget nommé \"nothing\" trouvé.");
        QVERIFY(!stage.overlay->replaceWidget(QStringLiteral("nothing"), replacement));
        QVERIFY(!stage.overlay->replaceWidget(QStringLiteral("gridA"), nullptr));
        QWidget *same = stage.overlay->findChildWidget(QStringLiteral("gridA"));
        // Replacing a widget by itself counts as a success and must leave it alive: the usual
        // steps would delete the very widget they had just put in place.
        QVERIFY(stage.overlay->replaceWidget(QStringLiteral("gridA"), same));
        QCOMPARE(stage.overlay->findChildWidget(QStringLiteral("gridA")), same);
    }

    void catalogueMakesTheProgramsWidgets()
    {
        Stage stage("catalogue");
        // The lookup returns a plain QWidget. The cast succeeds only if the loader really built a
        // QToggle, and the checks after it show that the values written in the form reached it.
        auto *toggle = qobject_cast<QToggle *>(stage.overlay->findChildWidget(QStringLiteral("toggleRecord")));
        QVERIFY(toggle);
        QVERIFY(toggle->isChecked());
        QCOMPARE(toggle->activeColor(), QColor(255, 128, 0));
        auto *container = qobject_cast<ResizableContainer *>(
            stage.overlay->findChildWidget(QStringLiteral("containerMap")));
        QVERIFY(container);
        QCOMPARE(container->cornerRadius(), 9);
        QVERIFY(qobject_cast<HistoryStackedWidget *>(stage.overlay->findChildWidget(QStringLiteral("historyPages"))));
        // The catalogue matches class names exactly.
        QWidget *lower = stage.overlay->findChildWidget(QStringLiteral("toggleLower"));
        // A name that differs from the catalogue still gives a widget, so the rest of the form
        // loads; it is just not of the program's class.
        QVERIFY(lower);
        QVERIFY(!qobject_cast<QToggle *>(lower));
        QWidget *joystickLower = stage.overlay->findChildWidget(QStringLiteral("joystickLower"));
        QVERIFY(joystickLower);
        QVERIFY(!qobject_cast<Joystick *>(joystickLower));

        auto *joystick = qobject_cast<Joystick *>(stage.overlay->findChildWidget(QStringLiteral("joystickPanTile")));
        QVERIFY(joystick);
        QCOMPARE(joystick->zoneWidth(), 80);
        QCOMPARE(joystick->joystickMode(), Joystick::RepeateIfNotNull);
        auto *north = qobject_cast<CircularSlider *>(
            stage.overlay->findChildWidget(QStringLiteral("CircularSliderNorth")));
        QVERIFY(north);
        QCOMPARE(north->minimum(), -180);
        QCOMPARE(north->startAngle(), 270.0);
        auto *pointer = qobject_cast<LrfPointer *>(stage.overlay->findChildWidget(QStringLiteral("lrfPointerWiget")));
        QVERIFY(pointer);
        QVERIFY(pointer->enableCapteur());
        QVERIFY(qobject_cast<CarouselWidget *>(stage.overlay->findChildWidget(QStringLiteral("carouselPages"))));
        auto *panel = qobject_cast<FugitifWidget *>(stage.overlay->findChildWidget(QStringLiteral("panelFugitif")));
        QVERIFY(panel);
        // A set of flags in the form must arrive whole, with both values combined.
        QCOMPARE(panel->dismissModes(), FugitifWidget::EscapeKey | FugitifWidget::ClickOutside);
        auto *hud = qobject_cast<FighterHorizonWidget *>(stage.overlay->findChildWidget(QStringLiteral("hud")));
        QVERIFY(hud);
        QCOMPARE(hud->pxPerDeg(), 1.0);
        QVERIFY(!hud->hudGreenTheme());

        auto *zoom = qobject_cast<ZoomSlider *>(stage.overlay->findChildWidget(QStringLiteral("zoomSliderVideo")));
        QVERIFY(zoom);
        QVERIFY(!zoom->plusMinusVisible());
        QVERIFY(!zoom->drawSegmentBackground());
        QCOMPARE(zoom->maxTicksPerSegment(), 14);
        QCOMPARE(zoom->maximumWidth(), 25);
        // This stage is never shown, so the widget has not been polished yet. Polishing is when Qt
        // applies style sheets, and the colour is read only after that.
        zoom->ensurePolished();
        // rgb() leaves the transparency out, so this line compares the white alone and the next
        // one checks that it is translucent.
        QCOMPARE(zoom->handleColor().rgb(), QColor(255, 255, 255).rgb());
        QVERIFY(zoom->handleColor().alpha() < 255);
        QWidget *zoomLower = stage.overlay->findChildWidget(QStringLiteral("zoomLower"));
        QVERIFY(zoomLower);
        QVERIFY(!qobject_cast<ZoomSlider *>(zoomLower));

        WidgetCatalogOverridingUiLoader loader;
        // The factory only creates the widget under the given parent. It is registered on this
        // loader object, before createWidget asks for the class.
        loader.registerWidget(QStringLiteral("Marker"), [](QWidget *parent) { return new QLabel(parent); });
        QWidget parent;
        QWidget *made = loader.createWidget(QStringLiteral("Marker"), &parent, QStringLiteral("marker"));
        QVERIFY(qobject_cast<QLabel *>(made));
        // The factory never sets a name, so the loader must have done it; without one,
        // findChildWidget could not find catalogue widgets.
        QCOMPARE(made->objectName(), QStringLiteral("marker"));
        QCOMPARE(made->parentWidget(), &parent);
        // No factory was registered here for this class, so the loader has to fall back on Qt's
        // own way of creating it.
        QVERIFY(qobject_cast<QPushButton *>(loader.createWidget(QStringLiteral("QPushButton"), &parent)));
    }
};

// Creates the application object and runs the private slots above, feeding the _data rows to the
// test of the same name. The .moc file is included after the class because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestOverlayWidget)
#include "tst_overlaywidget.moc"
