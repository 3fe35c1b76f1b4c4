/*
 * Checks the cards drawn for a list of gamepads at three levels: the rectangles computed for a
 * cell, the pixels painted into an image, and the reactions to clicks and help events. Events go
 * straight to the delegate instead of through the view, with a cell of 300 by 240 at the origin,
 * so the rectangles checked in cardGeometry explain the positions used in the later tests. Each
 * test changes the single row of the model by role, then paints or sends an event. The view serves
 * as the delegate's owner and as the widget over which tooltips appear.
 */
#include <gamepad/cards/cardlayout.h>
#include <gamepad/cards/deviceitemdelegate.h>

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using Gamepad::DeviceChip;
using Gamepad::DeviceItemDelegate;

namespace {

// The numbers are private to this test. What ties them to the cards is the name that PadList's
// constructor gives to each role.
enum Role {
    UsnRole = Qt::UserRole + 1,
    NameRole,
    IpRole,
    SelectedRole,
    ConnectedRole,
    InputsRole,
    ProductRole,
    ModelRole,
    LinkStateRole,
    ImageRole,
};

const QStringList PadInputs {QStringLiteral("Axes|axis://6"), QStringLiteral("Buttons|btn://12")};

// A gamepad list with the role names the cards read; it can refuse to store
// the selection, as a list without an editable selection does.
class PadList : public QStandardItemModel
{
public:
    // Makes setData fail for the selection alone, so that a test can still write the other roles.
    bool refuseSelection = false;

    PadList()
    {
        // This replaces the model's whole table of role names, the standard ones included.
        setItemRoleNames({{UsnRole, "usn"},
                          {NameRole, "name"},
                          {IpRole, "ip"},
                          {SelectedRole, "selected"},
                          {ConnectedRole, "isConnected"},
                          {InputsRole, "videoInterfaces"},
                          {ProductRole, "product"},
                          {ModelRole, "modelString"},
                          {LinkStateRole, "linkState"},
                          {ImageRole, "image"}});
        auto *item = new QStandardItem;
        // Values set on the item itself do not pass through the setData override below, so
        // refuseSelection has no effect on this first filling.
        item->setData(QStringLiteral("gp:0"), UsnRole);
        item->setData(QStringLiteral("Pad"), NameRole);
        item->setData(false, SelectedRole);
        item->setData(PadInputs, InputsRole);
        // The model takes ownership of the item.
        appendRow(item);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // Returning false tells the delegate that nothing was stored, which is its cue to emit a
        // signal instead.
        if (role == SelectedRole && refuseSelection)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
};

// A chip is 20 by 20 and sits 3 pixels below the top of the strip, which starts at y = 193, so a
// test has only the horizontal position to give.
QRect chipRect(int x)
{
    return {x, 196, 20, 20};
}

QColor pixelAt(const QImage &image, QPoint point)
{
    return image.pixelColor(point);
}

} // namespace

// init and cleanup run around each data row as well as each plain test, so a row never sees the
// roles written by the one before. The red picture and its directory are shared by the whole run.
class tst_GamepadCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cardGeometry();
    void chipLayout_data();
    void chipLayout();
    void sizeHintIsFixed();
    void fallbackPictures_data();
    void fallbackPictures();
    void picture_data();
    void picture();
    void texts_data();
    void texts();
    void leftClick_data();
    void leftClick();
    void menu_data();
    void menu();
    void tooltips_data();
    void tooltips();

private:
    QModelIndex pad() const { return m_model->index(0, 0); }
    QStyleOptionViewItem cellOption() const;
    bool release(Qt::MouseButton button, QPoint position);
    QImage paintCell();

    QTemporaryDir m_pictures;
    QString m_redPicture;
    // Declared before the view: members are destroyed in reverse order, so the view goes before
    // the model it shows.
    std::unique_ptr<PadList> m_model;
    std::unique_ptr<QListView> m_view;
    // Not owned here: the view is its parent and deletes it.
    DeviceItemDelegate *m_delegate = nullptr;
};

// Runs once, ahead of the data slots, so m_redPicture is already set when picture_data puts it in
// a row.
void tst_GamepadCards::initTestCase()
{
    QImage red(96, 96, QImage::Format_RGB32);
    red.fill(Qt::red);
    m_redPicture = m_pictures.filePath(QStringLiteral("pad.png"));
    QVERIFY(red.save(m_redPicture));
}

void tst_GamepadCards::init()
{
    m_model = std::make_unique<PadList>();
    m_view = std::make_unique<QListView>();
    // The parent matters because setItemDelegate does not take ownership of the delegate.
    m_delegate = new DeviceItemDelegate(m_view.get());
    m_view->setModel(m_model.get());
    m_view->setItemDelegate(m_delegate);
    // The viewport has to contain a full 300 by 240 cell, since the tooltip positions are mapped
    // through it to the screen.
    m_view->resize(400, 300);
}

void tst_GamepadCards::cleanup()
{
    // The view goes first and takes the delegate with it, so neither is left pointing to a deleted
    // model.
    m_view.reset();
    m_model.reset();
}

QStyleOptionViewItem tst_GamepadCards::cellOption() const
{
    QStyleOptionViewItem option;
    // With the cell at the origin, a position in an event, a pixel in the painted image and a
    // coordinate in CardGeometry are the same number.
    option.rect = QRect(0, 0, 300, 240);
    option.font = QApplication::font();
    return option;
}

// Sends a release with no press before it, so the delegate must act on the release alone. The
// result tells whether it consumed the event. For the right button, the call returns only after
// the menu has closed.
bool tst_GamepadCards::release(Qt::MouseButton button, QPoint position)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(position), QPointF(position), button, Qt::NoButton,
                      Qt::NoModifier);
    return m_delegate->editorEvent(&event, m_model.get(), cellOption(), pad());
}

QImage tst_GamepadCards::paintCell()
{
    QImage image(300, 240, QImage::Format_ARGB32);
    // The same white ground for each painting lets two images be compared as a whole: they are
    // equal when the card draws the same things.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_delegate->paint(&painter, cellOption(), pad());
    return image;
}

// The card leaves a margin of 6 around the cell, so 300 by 240 becomes 288 by 228. Text and chips
// are inset by a further 12 on both sides, which gives x = 18 and a width of 264. The picture is
// centred on x = 149: 149 - 48 = 101.
void tst_GamepadCards::cardGeometry()
{
    const Gamepad::CardGeometry geometry(QRect(0, 0, 300, 240));
    QCOMPARE(geometry.card, QRect(6, 6, 288, 228));
    QCOMPARE(geometry.picture, QRect(101, 22, 96, 96));
    QCOMPARE(geometry.text, QRect(18, 127, 264, 60));
    QCOMPARE(geometry.chips, QRect(18, 193, 264, 28));
    QCOMPARE(geometry.dot, QRect(267, 18, 14, 14));
    QCOMPARE(geometry.close, QRect(6, 6, 24, 24));
    // The badge, the dot and the text share the right edge x = 282 less at most one pixel, and the
    // badge ends at the bottom of the chip strip: 195 + 26 = 193 + 28 = 221.
    QCOMPARE(geometry.badge, QRect(255, 195, 26, 26));
    QCOMPARE(geometry.linkState, QRect(168, 20, 30, 30));
}

void tst_GamepadCards::chipLayout_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("kinds");

    // The chip strip that CardGeometry gives for a 300 by 240 cell.
    const QRect area(18, 193, 264, 28);
    // Two chips of 20 with a gap of 8 take 48 pixels. Centred on x = 149 they start at 149 - 24 =
    // 125, and the second follows 28 further on, at 153.
    QTest::newRow("a gamepad") << area << PadInputs << QList<QRect> {chipRect(125), chipRect(153)}
                               << QStringList {"Axes", "Buttons"} << QStringList {"axis://6", "btn://12"}
                               << QList<int> {Gamepad::AxisChip, Gamepad::ButtonChip};

    QStringList twelve;
    QList<QRect> nine;
    QStringList labels;
    for (int i = 0; i < 12; ++i)
        twelve << QStringLiteral("C%1|btn://1").arg(i);
    // Nine chips take 9 × 28 - 8 = 244 of the 264 pixels, and a tenth would need 272. The nine are
    // centred by themselves, starting at 149 - 122 = 27.
    for (int i = 0; i < 9; ++i) {
        nine << chipRect(27 + 28 * i);
        labels << QStringLiteral("C%1").arg(i);
    }
    // The chip that counts the rest is not part of the centring: it follows the ninth at 27 + 9 ×
    // 28 = 279.
    nine << chipRect(279);
    QStringList values(9, QStringLiteral("btn://1"));
    QList<int> kinds(9, Gamepad::ButtonChip);
    // Twelve entries less the nine shown leave three. The count is both label and value of the
    // last chip, and its kind is plain text.
    QTest::newRow("more than fit") << area << twelve << nine << (labels << "+3") << (values << "+3")
                                   << (kinds << Gamepad::TextChip);

    // Without a bar the whole entry is the value and the label is empty. The prefix still makes it
    // an axis.
    QTest::newRow("no bar") << area << QStringList {"axis://2"} << QList<QRect> {chipRect(139)} << QStringList {""}
                            << QStringList {"axis://2"} << QList<int> {Gamepad::AxisChip};
    QTest::newRow("leading bar") << area << QStringList {"|btn://4"} << QList<QRect> {chipRect(139)} << QStringList {""}
                                 << QStringList {"|btn://4"} << QList<int> {Gamepad::TextChip};
    QTest::newRow("no entry") << area << QStringList() << QList<QRect>() << QStringList() << QStringList()
                              << QList<int>();
    // An area without width gives no chips at all, not even one for the count.
    QTest::newRow("no room") << QRect(18, 193, 0, 28) << PadInputs << QList<QRect>() << QStringList() << QStringList()
                             << QList<int>();
}

void tst_GamepadCards::chipLayout()
{
    QFETCH(QRect, area);
    QFETCH(QStringList, entries);
    QFETCH(QList<QRect>, rects);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, kinds);

    const QList<DeviceChip> chips = Gamepad::layoutChips(area, entries);
    // A failed QCOMPARE leaves the function, so the lists are known to be of the same length
    // before they are indexed together.
    QCOMPARE(chips.size(), rects.size());
    for (qsizetype i = 0; i < chips.size(); ++i) {
        QCOMPARE(chips.at(i).rect, rects.at(i));
        QCOMPARE(chips.at(i).label, labels.at(i));
        QCOMPARE(chips.at(i).value, values.at(i));
        // The kinds travel through the data table as ints, hence the cast.
        QCOMPARE(int(chips.at(i).kind), kinds.at(i));
    }
}

void tst_GamepadCards::sizeHintIsFixed()
{
    // The size depends neither on the option nor on the index, so even an invalid index gets it.
    QCOMPARE(m_delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(300, 240));
    QCOMPARE(m_delegate->sizeHint(cellOption(), pad()), QSize(300, 240));
}

void tst_GamepadCards::fallbackPictures_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QPoint>("where");
    // The point lies in the part under test, and the colour is the exact one expected there.
    QTest::addColumn<QColor>("colour");

    // This test carries none of the plug-in's pictures: every card part
    // draws its stand-in.
    QTest::newRow("axis square") << PadInputs << false << true << QPoint(128, 199) << QColor(60, 140, 220);
    // Three pixels inside the chip that chipLayout places at (153, 196); the axis row does the
    // same for the chip at (125, 196).
    QTest::newRow("button square") << PadInputs << false << true << QPoint(156, 199) << QColor(60, 180, 140);
    // With no inputs there are no chips, and a warning takes their place in the middle of the
    // strip.
    QTest::newRow("no controls warning") << QStringList() << false << true << QPoint(145, 203) << QColor(220, 160, 0);
    // The middle of the dot's rectangle, (267, 18) with a side of 14. The next row reads the same
    // pixel for a pad that is not connected.
    QTest::newRow("connected dot") << PadInputs << false << true << QPoint(274, 25) << QColor(60, 200, 120);
    QTest::newRow("idle dot") << PadInputs << false << false << QPoint(274, 25) << QColor(200, 70, 70);
    // Inside the badge's rectangle, which starts at (255, 195) and is 26 wide.
    QTest::newRow("check badge") << PadInputs << true << true << QPoint(262, 214) << QColor(110, 200, 215);
}

void tst_GamepadCards::fallbackPictures()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, selected);
    QFETCH(bool, connected);
    QFETCH(QPoint, where);
    QFETCH(QColor, colour);

    m_model->setData(pad(), inputs, InputsRole);
    m_model->setData(pad(), selected, SelectedRole);
    m_model->setData(pad(), connected, ConnectedRole);
    // The comparison is exact, so a point must lie on a flat fill: one on a smoothed edge would
    // give a blended colour.
    QCOMPARE(pixelAt(paintCell(), where), colour);
}

// An invalid colour in a row means that no picture is expected and that the card's body must show
// through.
void tst_GamepadCards::picture_data()
{
    QTest::addColumn<QVariant>("image");
    QTest::addColumn<QColor>("colour");

    QPixmap red(8, 8);
    red.fill(Qt::red);
    // A picture can be given as an icon or, in the next row, as the path of a file.
    QTest::newRow("icon") << QVariant::fromValue(QIcon(red)) << QColor(Qt::red);
    QTest::newRow("path") << QVariant(m_redPicture) << QColor(Qt::red);
    // A picture that is not there leaves the card's body in its place.
    QTest::newRow("missing file") << QVariant(QStringLiteral("/nowhere/pad.png")) << QColor();
    QTest::newRow("no picture") << QVariant() << QColor();
}

void tst_GamepadCards::picture()
{
    QFETCH(QVariant, image);
    QFETCH(QColor, colour);

    const QPoint middle(149, 70);
    // Painted before the picture is set, so the body's colour is measured on the card and not
    // written into the test.
    const QColor body = pixelAt(paintCell(), middle);
    m_model->setData(pad(), image, ImageRole);
    QCOMPARE(pixelAt(paintCell(), middle), colour.isValid() ? colour : body);
}

// Painted text cannot be read back, so a row gives the raw roles together with the plain texts
// that must produce the same image.
void tst_GamepadCards::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("modelString");
    QTest::addColumn<QString>("ip");
    // The same card painted with the texts the first one must show.
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownModel");

    // An empty name is replaced by a placeholder text, and the model string stands alone when
    // there is no product.
    QTest::newRow("no name") << ""
                             << ""
                             << "0x45e:0x28e"
                             << ""
                             << "<Sans nom>"
                             << "0x45e:0x28e";
    QTest::newRow("no product") << "Pad"
                                << ""
                                << "0x45e:0x28e"
                                << ""
                                << "Pad"
                                << "0x45e:0x28e";
    // Product and model share one line, joined by " - ".
    QTest::newRow("product and model") << "Pad"
                                       << "Xbox"
                                       << "0x45e:0x28e"
                                       << "gp:0"
                                       << "Pad"
                                       << "Xbox - 0x45e:0x28e";
}

void tst_GamepadCards::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, product);
    QFETCH(QString, modelString);
    QFETCH(QString, ip);
    QFETCH(QString, shownName);
    QFETCH(QString, shownModel);

    m_model->setData(pad(), name, NameRole);
    m_model->setData(pad(), product, ProductRole);
    m_model->setData(pad(), modelString, ModelRole);
    m_model->setData(pad(), ip, IpRole);
    const QImage card = paintCell();

    m_model->setData(pad(), shownName, NameRole);
    // With the product empty, the model string is painted as it is, so the expected line can be
    // put there whole.
    m_model->setData(pad(), QString(), ProductRole);
    m_model->setData(pad(), shownModel, ModelRole);
    QCOMPARE(paintCell(), card);
    // The third line shows the identifiers, and only when there are some.
    m_model->setData(pad(), QString(), IpRole);
    // Removing the identifiers must change the image when the row had some and leave it alone when
    // it had none.
    QCOMPARE(paintCell() == card, ip.isEmpty());
}

// (18, 18) is the middle of the close button, which covers (6, 6) to (30, 30). (150, 150) is in
// the text area, where a click counts for the card as a whole.
void tst_GamepadCards::leftClick_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("selectedAfter");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<int>("deletes");

    QTest::newRow("close button") << QPoint(18, 18) << false << false << 0 << 1;
    QTest::newRow("card stores the selection") << QPoint(150, 150) << false << true << 0 << 0;
    // The selection is first tried on the model. If the model refuses, the role keeps its value
    // and one signal asks for the change.
    QTest::newRow("card asks when the list refuses") << QPoint(150, 150) << true << false << 1 << 0;
}

void tst_GamepadCards::leftClick()
{
    QFETCH(QPoint, position);
    QFETCH(bool, refuse);
    QFETCH(bool, selectedAfter);
    QFETCH(int, toggles);
    QFETCH(int, deletes);

    m_model->refuseSelection = refuse;
    QSignalSpy toggled(m_delegate, &DeviceItemDelegate::toggledSelect);
    QSignalSpy deleted(m_delegate, &DeviceItemDelegate::requestDelete);
    QVERIFY(release(Qt::LeftButton, position));
    QCOMPARE(pad().data(SelectedRole).toBool(), selectedAfter);
    QCOMPARE(toggled.count(), toggles);
    // The signal carries the state asked for, true, while the model still says false. The
    // identifier is the "usn" role.
    if (toggles)
        QCOMPARE(toggled.first(), (QVariantList {"gp:0", true}));
    QCOMPARE(deleted.count(), deletes);
    if (deletes)
        QCOMPARE(deleted.first(), QVariantList {"gp:0"});
}

// An empty signal name means that none of the three signals may be emitted.
void tst_GamepadCards::menu_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("select") << false << "Sélectionner"
                            << "toggledSelect" << QVariantList {"gp:0", true};
    QTest::newRow("deselect") << true << "Désélectionner"
                              << "toggledSelect" << QVariantList {"gp:0", false};
    QTest::newRow("configure") << false << "Configurer"
                               << "requestConfig" << QVariantList {"gp:0"};
    QTest::newRow("remove") << false << "Supprimer"
                            << "requestDelete" << QVariantList {"gp:0"};
    QTest::newRow("closed") << false << ""
                            << "" << QVariantList();
}

void tst_GamepadCards::menu()
{
    QFETCH(bool, selected);
    QFETCH(QString, entry);
    QFETCH(QString, signal);
    QFETCH(QVariantList, arguments);

    m_model->setData(pad(), selected, SelectedRole);
    QSignalSpy toggled(m_delegate, &DeviceItemDelegate::toggledSelect);
    QSignalSpy configured(m_delegate, &DeviceItemDelegate::requestConfig);
    QSignalSpy deleted(m_delegate, &DeviceItemDelegate::requestDelete);

    QStringList offered;
    // Queued before the click because the release below blocks while the menu is open. The timer
    // then fires inside the menu's own event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            // The texts are gathered to the end of the list, even once the wanted action is found,
            // so the order of the entries can be checked afterwards.
            offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == entry)
                chosen = action;
        }
        // Triggering the action stands in for a click on it.
        if (chosen)
            chosen->trigger();
        // Ends the menu's event loop. Without this the release would not return, above all in the
        // row that chooses nothing.
        menu->close();
    });
    QVERIFY(release(Qt::RightButton, QPoint(150, 150)));

    QCOMPARE(offered, (QStringList {selected ? "Désélectionner" : "Sélectionner", "Configurer", "-", "Supprimer"}));
    // The sum over the three signals proves that the expected one came once and that the other two
    // stayed silent.
    QCOMPARE(toggled.count() + configured.count() + deleted.count(), signal.isEmpty() ? 0 : 1);
    if (signal == "toggledSelect")
        QCOMPARE(toggled.first(), arguments);
    if (signal == "requestConfig")
        QCOMPARE(configured.first(), arguments);
    if (signal == "requestDelete")
        QCOMPARE(deleted.first(), arguments);
    // The menu changes nothing by itself.
    QCOMPARE(pad().data(SelectedRole).toBool(), selected);
}

void tst_GamepadCards::tooltips_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("linkState");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("tip");

    QTest::newRow("axes") << PadInputs << false << 0 << QPoint(130, 200) << "Axes: 6";
    QTest::newRow("buttons") << PadInputs << false << 0 << QPoint(160, 210) << "Buttons: 12";
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QStringLiteral("B%1|btn://1").arg(i);
    // The chip for the remaining entries starts at x = 279. Its label and value are both "+3", and
    // the tip shows that text once.
    QTest::newRow("more") << twelve << false << 0 << QPoint(285, 200) << "+3";
    // (180, 30) is inside the link state's rectangle, which starts at (168, 20) with a side of 30.
    // The states are 2 for connected, 1 for connecting and 0 for disconnected.
    QTest::newRow("linked") << PadInputs << true << 2 << QPoint(180, 30) << "Interface: connecté";
    QTest::newRow("linking") << PadInputs << true << 1 << QPoint(180, 30) << "Interface: connexion en cours";
    QTest::newRow("idle") << PadInputs << true << 0 << QPoint(180, 30) << "Interface: déconnecté";
    // The link state gives a tip on a selected card only, even when it says connected.
    QTest::newRow("unselected card") << PadInputs << false << 2 << QPoint(180, 30) << "";
    QTest::newRow("nothing there") << PadInputs << true << 2 << QPoint(60, 150) << "";
}

void tst_GamepadCards::tooltips()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, selected);
    QFETCH(int, linkState);
    QFETCH(QPoint, position);
    QFETCH(QString, tip);

    m_model->setData(pad(), inputs, InputsRole);
    m_model->setData(pad(), selected, SelectedRole);
    m_model->setData(pad(), linkState, LinkStateRole);
    // The tooltip needs a visible view, both to appear over it and to map the position to the
    // screen.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // A tip left by the previous row could otherwise still be showing and satisfy the comparison
    // below.
    QToolTip::hideText();

    QHelpEvent event(QEvent::ToolTip, position, m_view->viewport()->mapToGlobal(position));
    const bool consumed = m_delegate->helpEvent(&event, m_view.get(), cellOption(), pad());
    // The event is consumed exactly when there is something to show.
    QCOMPARE(consumed, !tip.isEmpty());
    if (!tip.isEmpty())
        QTRY_COMPARE(QToolTip::text(), tip);
}

// This class too is declared with Q_OBJECT in its source file, so its moc output is included after
// it.
QTEST_MAIN(tst_GamepadCards)
#include "tst_gamepadcards.moc"
