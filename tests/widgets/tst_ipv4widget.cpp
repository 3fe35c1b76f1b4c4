/*
 * Drives an IPv4Widget through its fields, its properties and its signals, and checks what it
 * stores, what it marks red and what it accepts as an address. The keyboard tests go through
 * Shown, which must be active before focus can be tested; the others write to a widget that is
 * never shown. Two readings are compared throughout: ipAddress() gives the text as it stands, even
 * when incomplete, while validAddress() is empty unless the four octets are good. The red border
 * is recognised by the exact text of a field's style sheet.
 */
#include <widgets/IPv4Widget/ipv4widget.h>

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// Compared as a whole string with styleSheet(), so another spacing or colour name in the widget
// fails the tests although it looks the same.
const QString red = QStringLiteral("border: 1px solid red;");

// The editor shown in an active window, so that focus moves as for the
// operator.
struct Shown
{
    Shown()
    {
        editor.show();
        editor.activateWindow();
        // The tests use the index in this list as the octet's position from the left, so they
        // depend on the fields being found in that order.
        edits = editor.findChildren<QLineEdit *>();
    }
    // Gives false when the window is not activated within the default timeout; the keyboard tests
    // stop there, since focus would not move as they expect.
    bool active() { return QTest::qWaitForWindowActive(&editor); }
    IPv4Widget editor;
    QList<QLineEdit *> edits;
};

} // namespace

class TestIPv4Widget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByClassName()
    {
        // newInstance() gives null unless the class has an invokable constructor without
        // arguments, so the check on the cast below also covers that declaration.
        QScopedPointer<QObject> object(IPv4Widget::staticMetaObject.newInstance());
        auto *editor = qobject_cast<IPv4Widget *>(object.data());
        QVERIFY(editor);
        QCOMPARE(editor->ipAddress(), QString());
        QCOMPARE(editor->findChildren<QLineEdit *>().size(), 4);
    }

    void typingMovesOnAtThePeriod()
    {
        Shown shown;
        QVERIFY(shown.active());
        shown.edits[0]->setFocus();
        QTRY_VERIFY(shown.edits[0]->hasFocus());
        QTest::keyClicks(shown.edits[0], QStringLiteral("192"));
        QTest::keyClick(shown.edits[0], Qt::Key_Period);
        QTRY_VERIFY(shown.edits[1]->hasFocus());
        // The three periods remain when their octets are empty, which makes a partial address
        // readable as text.
        QCOMPARE(shown.editor.ipAddress(), QStringLiteral("192..."));
        QCOMPARE(shown.edits[0]->styleSheet(), QString());
        // Once one octet has been typed, the fields still empty count as wrong and turn red; only
        // the filled one has no style sheet.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(shown.edits[i]->styleSheet(), red);
        QCOMPARE(shown.editor.validAddress(), QString());

        QTest::keyClicks(shown.edits[1], QStringLiteral("168"));
        QTest::keyClick(shown.edits[1], Qt::Key_Period);
        QTest::keyClicks(shown.edits[2], QStringLiteral("1"));
        QTest::keyClick(shown.edits[2], Qt::Key_Period);
        QTest::keyClicks(shown.edits[3], QStringLiteral("20"));
        // There is no field after the last one: the period must neither move the focus nor end up
        // in the text, which stays "20".
        QTest::keyClick(shown.edits[3], Qt::Key_Period);
        QVERIFY(shown.edits[3]->hasFocus());
        QCOMPARE(shown.edits[3]->text(), QStringLiteral("20"));
        QCOMPARE(shown.editor.ipAddress(), QStringLiteral("192.168.1.20"));
        QCOMPARE(shown.editor.validAddress(), QStringLiteral("192.168.1.20"));
    }

    void backspaceInAnEmptyFieldStays()
    {
        Shown shown;
        QVERIFY(shown.active());
        shown.edits[1]->setFocus();
        QTRY_VERIFY(shown.edits[1]->hasFocus());
        // With nothing to delete, Backspace does not step back to the first octet; the digits
        // typed next must still land in this field.
        QTest::keyClick(shown.edits[1], Qt::Key_Backspace);
        QVERIFY(shown.edits[1]->hasFocus());
        QTest::keyClicks(shown.edits[1], QStringLiteral("25"));
        QTest::keyClick(shown.edits[1], Qt::Key_Backspace);
        QCOMPARE(shown.edits[1]->text(), QStringLiteral("2"));
    }

    void writingPassesThroughPartialForms()
    {
        IPv4Widget editor;
        QStringList seen;
        connect(&editor, &IPv4Widget::ipAddressChanged, this, [&] { seen.append(editor.ipAddress()); });
        editor.setIpAddress(QStringLiteral("10.0.0.1"));
        // One write gives five signals. The first already reads as the full address, then the
        // fields are filled from left to right and the text passes through "10...", "10.0.." and
        // "10.0.0." before it is whole again. A listener that acts on ipAddress() therefore sees
        // incomplete values.
        const QStringList expected {QStringLiteral("10.0.0.1"), QStringLiteral("10..."), QStringLiteral("10.0.."),
                                    QStringLiteral("10.0.0."), QStringLiteral("10.0.0.1")};
        QCOMPARE(seen, expected);
        QCOMPARE(editor.validAddress(), QStringLiteral("10.0.0.1"));
    }

    void writtenAddresses_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("redFields");
        QTest::addColumn<QString>("valid");
        QTest::newRow("plain") << "172.16.0.9"
                               << "172.16.0.9" << 0 << "172.16.0.9";
        // The stored text keeps its zero, while the valid form is rebuilt from the numbers: "010"
        // becomes "10".
        QTest::newRow("leading zero") << "010.0.0.1"
                                      << "010.0.0.1" << 0 << "10.0.0.1";
        // 300 is above 255, so that one field turns red, yet the text is kept as written.
        QTest::newRow("octet too big") << "300.1.1.1"
                                       << "300.1.1.1" << 1 << "";
        QTest::newRow("not a number") << "a.1.1.1"
                                      << "a.1.1.1" << 1 << "";
        QTest::newRow("signed") << "-1.1.1.1"
                                << "-1.1.1.1" << 1 << "";
        // Splitting at the periods still gives four parts, one of them empty, so the address is
        // spread over the fields and only the empty one is red.
        QTest::newRow("empty field") << "1..1.1"
                                     << "1..1.1" << 1 << "";
        // Text without exactly four parts empties the fields instead of being spread over them,
        // which leaves "..." and four red borders.
        QTest::newRow("not four parts") << "abc"
                                        << "..." << 4 << "";
        QTest::newRow("five parts") << "1.2.3.4.5"
                                    << "..." << 4 << "";
    }

    void writtenAddresses()
    {
        QFETCH(QString, written);
        QFETCH(QString, stored);
        QFETCH(int, redFields);
        QFETCH(QString, valid);
        IPv4Widget editor;
        // The fields must hold something before the row is written: emptying them is what turns
        // "abc" into "...". On fields that are already empty the same write reads back
        // differently, as junkOnEmptyFieldsIsKept shows.
        editor.setIpAddress(QStringLiteral("10.0.0.1"));
        editor.setIpAddress(written);
        QCOMPARE(editor.ipAddress(), stored);
        int red = 0;
        // The comparison adds 1 for a red field and 0 for another one.
        for (const QLineEdit *edit : editor.findChildren<QLineEdit *>())
            red += edit->styleSheet() == QStringLiteral("border: 1px solid red;");
        QCOMPARE(red, redFields);
        QCOMPARE(editor.validAddress(), valid);
    }

    void junkOnEmptyFieldsIsKept()
    {
        IPv4Widget editor;
        editor.setIpAddress(QStringLiteral("abc"));
        // Nothing was in the fields, so clearing them changes no text and the written string stays
        // as it is; it is still not a valid address.
        QCOMPARE(editor.ipAddress(), QStringLiteral("abc"));
        QCOMPARE(editor.validAddress(), QString());
    }

    // Three digits fit in a field under a theme whose editors have a roomy
    // padding (the program's themes give 8 pixels on each side).
    void threeDigitsFitUnderTheTheme()
    {
        qApp->setStyleSheet(QStringLiteral("QLineEdit { padding: 6px 8px; border: 1px solid gray; }"));
        // A failed check must not leave the padding to the tests after it.
        const auto plainAgain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.editor));
        for (QLineEdit *edit : std::as_const(shown.edits)) {
            QStyleOptionFrame option;
            // The option is filled by hand as QLineEdit does for itself, because the style needs
            // the rectangle and the frame width to work out the contents.
            option.initFrom(edit);
            option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
            // The padding of the style sheet is taken off here, so the width left is what the
            // theme really gives to the text.
            const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            // QLineEdit keeps 2 pixels of margin on each side of its text.
            const int room = contents.width() - 4;
            QVERIFY2(room >= edit->fontMetrics().horizontalAdvance(QStringLiteral("255")),
                     qPrintable(QStringLiteral("room for %1 pixels").arg(room)));
        }
    }

    void readOnly()
    {
        IPv4Widget editor;
        QSignalSpy spy(&editor, &IPv4Widget::readOnlyChanged);
        editor.setReadOnly(true);
        // The second write repeats the value, so it must not add to the count of one.
        editor.setReadOnly(true);
        QCOMPARE(spy.count(), 1);
        for (const QLineEdit *edit : editor.findChildren<QLineEdit *>())
            QVERIFY(edit->isReadOnly());
        editor.setReadOnly(false);
        for (const QLineEdit *edit : editor.findChildren<QLineEdit *>())
            QVERIFY(!edit->isReadOnly());
    }
};

QTEST_MAIN(TestIPv4Widget)
#include "tst_ipv4widget.moc"
