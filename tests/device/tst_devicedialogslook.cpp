/*
 * Shows the device dialogs over one window of fixed size, measures whether their texts fit and
 * saves a picture of each state. A test shows a dialog, waits until it is exposed, since sizes are
 * not final earlier, then calls checkNothingClipped and shoot and closes it. The window is shown
 * once, before the first test, and is the parent of the join and update dialogs. The dialogs are
 * held in QPointers because closing may delete them: for the update dialog and the message boxes
 * the tests wait until the pointer is null.
 */
#include <device/dialogs/autoupdatedialog.h>
#include <device/dialogs/ipcidrlineedit.h>
#include <device/dialogs/networkjoindialog.h>
#include <device/dialogs/updatesteppage.h>
#include <device/link/styledmessagebox.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <screenshotpath.h>

namespace {

// Every text of ROOT that is shown whole: no label, button or field cuts
// its text.
void checkNothingClipped(QWidget *root)
{
    // Layouts follow a changed text once their posted requests have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // still takes the picture, which helps to see what was cut.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // Hidden labels are left out, as layouts do not keep their size up to date.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QString what = label->objectName() + ": " + label->text();
        // A wrapping label may be narrower than its text, so its height is compared with the one
        // needed at its present width.
        if (label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(what));
            // Wrapping breaks between words only. A long word, such as a URL, makes this rectangle
            // wider than the label, which the height check alone would miss.
            const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.width() <= label->contentsRect().width(), qPrintable(what));
        } else {
            // Without wrapping the text needs its full preferred width. The message gives actual,
            // preferred and minimum width, to tell a squeezed layout from a fixed size.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what
                                                                             + QString(" %1 < %2 min %3")
                                                                                   .arg(label->width())
                                                                                   .arg(label->sizeHint().width())
                                                                                   .arg(label->minimumWidth())));
        }
    }
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->isVisible())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        QVERIFY2(combo->width() >= combo->sizeHint().width(), qPrintable(combo->currentText()));
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // The field inside an editable combo box is covered by the check of the combo box itself.
        if (edit->parent() && qobject_cast<QComboBox *>(edit->parent()))
            continue;
        // Asks for 16 pixels beyond the text, for frame and margins: a text 100 pixels wide needs
        // a field of at least 117.
        QVERIFY2(edit->width() > edit->fontMetrics().horizontalAdvance(edit->text()) + 16, qPrintable(edit->text()));
    }
}

} // namespace

// The two dialogs as the operator sees them on a 1366 x 768 screen over the
// light theme: nothing cut, and pictures of each state.
class TestDeviceDialogsLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void networkJoin();
    void autoUpdate();
    void requestBoxes();

private:
    // The dialog drawn over the light window behind it, as a compositing
    // desktop shows its translucent corners.
    void shoot(QWidget *dialog, const QString &name);

    // Parent of the dialogs and source of the background colour in shoot, so it is a member that
    // outlives each test.
    QWidget m_window;
};

void TestDeviceDialogsLook::initTestCase()
{
    m_window.setGeometry(0, 0, 1366, 768);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestDeviceDialogsLook::shoot(QWidget *dialog, const QString &name)
{
    QImage shot(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    // Filled with the window colour before the dialog is drawn. The translucent pixels of the
    // corners then blend with it instead of staying transparent in the file.
    shot.fill(m_window.palette().color(QPalette::Window));
    QPainter painter(&shot);
    painter.drawImage(0, 0, dialog->grab().toImage());
    // The painter has to let go of the image before it is saved.
    painter.end();
    QVERIFY(shot.save(screenshotPath(name)));
}

void TestDeviceDialogsLook::networkJoin()
{
    QPointer<NetworkJoinDialog> dialog = new NetworkJoinDialog(QStringLiteral("192.168.10.5"),
                                                               QStringLiteral("enp0s31f6"), 24, &m_window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("network-join.png"));

    // Picks another prefix and gives the address field the focus, then measures again, because a
    // change of prefix can change the texts and the room they need.
    dialog->findChild<QComboBox *>()->setCurrentIndex(0);
    dialog->addressEditor()->setFocus();
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("network-join-prefix8.png"));
    dialog->close();

    // An IPv6 address with an empty interface name: the dialog must still fit its texts when the
    // interface is not known.
    dialog = new NetworkJoinDialog(QStringLiteral("fe80::1"), QString(), 24, &m_window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("network-join-unknown-interface.png"));
    dialog->close();
}

void TestDeviceDialogsLook::autoUpdate()
{
    UpdateManifest manifest;
    manifest.version = QStringLiteral("2.5.0-1");
    // No board answers at this address: the flow stays at its first step.
    QPointer<AutoUpdateDialog> dialog = new AutoUpdateDialog(manifest, QString(), {}, QString(), &m_window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    UpdateStepPage *page = nullptr;
    // Keeps the first child that is an UpdateStepPage. The test then moves this page from step to
    // step itself, as no board does.
    for (QWidget *child : dialog->findChildren<QWidget *>())
        page = page ? page : dynamic_cast<UpdateStepPage *>(child);
    QVERIFY(page);
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("update-connect.png"));

    page->showStep(UpdateStepPage::Step::Download);
    // 12582912 out of 31457280, so the picture shows a transfer two fifths done. The LL suffix
    // makes the products 64 bits wide.
    page->showTransfer(12 * 1048576LL, 30 * 1048576LL, QStringLiteral("Telechargement: %1/%2 Mo"));
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("update-download.png"));

    page->showStep(UpdateStepPage::Step::Verify);
    page->setStatus(QStringLiteral("Verification de signature..."));
    shoot(dialog, QStringLiteral("update-verify.png"));

    // A long error with a URL that offers no space to wrap at, the hardest case for the width
    // check.
    page->showError(
        QStringLiteral("Telechargement echoue: Error transferring "
                       "https://downloads.talvek.invalid/Ferrolt/2.5.0-1/corvane-project_2.5.0-1_arm64.deb"
                       " - server replied: Not Found"));
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("update-error.png"));

    // Shown on the same page right after the error, so anything left over from the error would be
    // seen in the picture.
    page->showStep(UpdateStepPage::Step::Done);
    page->setStatus(QStringLiteral("Termine."));
    checkNothingClipped(dialog);
    shoot(dialog, QStringLiteral("update-done.png"));
    dialog->close();
    // The deletion may wait for the event loop, so the pointer is polled rather than tested once.
    QTRY_VERIFY(dialog.isNull());
}

void TestDeviceDialogsLook::requestBoxes()
{
    // The longest texts the card menu's refusals show.
    const struct
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString file;
    } boxes[] = {
        {QMessageBox::Warning, QStringLiteral("Network Join"),
         QStringLiteral("The device address fe80::20c:29ff:fe5a:1b2c is not an IPv4 address: its network cannot be "
                        "joined."),
         QStringLiteral("join-refused.png")},
        {QMessageBox::Warning, QStringLiteral("Configuration"),
         QStringLiteral("No IP address found for the selected device."),
         QStringLiteral("configuration-no-address.png")},
    };
    for (const auto &box : boxes) {
        // The call hands back the box without running it, so the test can show, measure and close
        // it. A blocking exec would stop the test here.
        QPointer<QMessageBox> shown = StyledMessageBox::showStyledMessageBox(box.icon, box.title, box.text,
                                                                             QMessageBox::Ok, QMessageBox::NoButton);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        checkNothingClipped(shown);
        shoot(shown, box.file);
        shown->close();
        // Each box must be gone before the next one is built, which also shows that closing
        // deletes it though nothing here does.
        QTRY_VERIFY(shown.isNull());
    }
}

QTEST_MAIN(TestDeviceDialogsLook)
#include "tst_devicedialogslook.moc"
