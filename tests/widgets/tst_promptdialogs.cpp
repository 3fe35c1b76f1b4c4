// The real dialogs behind the modal seams: what they show, and that each
// hands the operator's answer on once.
#include <widgets/promptdialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Finds the first visible top-level widget of the given dialog type, or null. Hidden dialogs are
// passed over, so one that is closed but not yet deleted counts as gone. The tests call it inside
// QTRY macros, which repeat it while events are processed.
template<typename Dialog>
Dialog *openDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// Each test opens a dialog with a callback, polls until the dialog is visible, checks it, answers
// it as an operator would and then waits for the callback. Nothing here blocks in a nested exec(),
// so the test code keeps running while the dialog is up.
class tst_PromptDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBoxShowsTextAsPlainText();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void fileDialogAnswers_data();
    void fileDialogAnswers();
    void choiceBoxAnswers_data();
    void choiceBoxAnswers();
    void itemChoiceAnswers_data();
    void itemChoiceAnswers();
    void textInputAnswers_data();
    void textInputAnswers();
};

void tst_PromptDialogs::messageBoxShowsTextAsPlainText()
{
    // With automatic format detection, this string would be taken for rich text and show bold type
    // and a clickable link.
    const QString hostile = QStringLiteral("<b>camera</b> <a href=\"file:///etc\">ici</a>");
    PromptDialogs::openMessageBox(QMessageBox::Warning, nullptr, QStringLiteral("Titre"), hostile, QMessageBox::Ok,
                                  QMessageBox::NoButton, {});
    QMessageBox *box = nullptr;
    // The assignment sits inside the macro, so it is repeated until the box is up or five seconds
    // have passed. The test does not rely on the box being visible when openMessageBox returns.
    QTRY_VERIFY_WITH_TIMEOUT((box = openDialog<QMessageBox>()), 5000);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    // The label shows the angle brackets as they came.
    bool shownAsTyped = false;
    // A message box has more than one label, its icon being another, so all of them are searched
    // for the one carrying the text.
    for (const QLabel *label : box->findChildren<QLabel *>())
        shownAsTyped = shownAsTyped || (label->text() == hostile && label->textFormat() == Qt::PlainText);
    QVERIFY(shownAsTyped);
    // The guarded pointer turns null when the box is destroyed, so the wait below shows that a
    // closed box is deleted and not merely hidden. The box was opened with an empty callback,
    // which must not disturb the closing.
    QPointer<QMessageBox> closed = box;
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(closed.isNull(), 5000);
}

void tst_PromptDialogs::messageBoxAnswers_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("expected");

    QTest::newRow("button clicked") << false << int(QMessageBox::No);
    // Escape presses the box's Cancel button, so a dismissal still reaches the callback as an
    // answer.
    QTest::newRow("dismissed with Escape") << true << int(QMessageBox::Cancel);
}

void tst_PromptDialogs::messageBoxAnswers()
{
    QFETCH(bool, escape);
    QFETCH(int, expected);

    // The optional tells when an answer has come, and the counter tells how many did. With the
    // optional alone, a second call would overwrite the first unnoticed.
    int answers = 0;
    std::optional<QMessageBox::StandardButton> answer;
    PromptDialogs::openMessageBox(QMessageBox::Question, nullptr, QStringLiteral("Question"),
                                  QStringLiteral("Supprimer ?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                                  [&](QMessageBox::StandardButton button) {
                                      ++answers;
                                      answer = button;
                                  });
    QMessageBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openDialog<QMessageBox>()), 5000);
    // Yes is the default button, yet neither row expects it, so an answer that merely repeats the
    // default would fail.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
    if (escape)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->button(QMessageBox::No)->click();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    QCOMPARE(int(*answer), expected);
    QTRY_VERIFY_WITH_TIMEOUT(!openDialog<QMessageBox>(), 5000);
    // Counted once the box is no longer visible, so a second answer sent while closing would be
    // caught too.
    QCOMPARE(answers, 1);
}

void tst_PromptDialogs::fileDialogAnswers_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("name");

    // Opening needs a file that exists, so this row names the one created by the test. The save
    // row uses a name that does not exist yet, which avoids a question about overwriting.
    QTest::newRow("open an existing file") << false << true << QStringLiteral("zone.json");
    QTest::newRow("save under a new name") << true << true << QStringLiteral("nouveau.json");
    QTest::newRow("cancelled") << true << false << QStringLiteral("nouveau.json");
}

void tst_PromptDialogs::fileDialogAnswers()
{
    QFETCH(bool, saving);
    QFETCH(bool, accept);
    QFETCH(QString, name);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile existing(folder.filePath(QStringLiteral("zone.json")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    int answers = 0;
    std::optional<QString> answer;
    PromptDialogs::openFileDialog(saving ? PromptDialogs::FileMode::Save : PromptDialogs::FileMode::Open, nullptr,
                                  QStringLiteral("Fichier"), folder.path(), QStringLiteral("JSON (*.json)"),
                                  [&](const QString &path) {
                                      ++answers;
                                      answer = path;
                                  });
    QFileDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = openDialog<QFileDialog>()), 5000);
    QCOMPARE(dialog->acceptMode(), saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name with no file behind it, while opening is limited to files that
    // exist.
    QCOMPARE(dialog->fileMode(), saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    // Selecting the file fills in the name, and the key pressed next decides whether it is taken.
    // The cancelled row selects a name as well, to show that it is not handed on.
    dialog->selectFile(folder.filePath(name));
    // Return takes the typed name, as the dialog's own button does.
    QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    // Cancelling also calls back, with an empty path, so a caller recognises it by the empty
    // string.
    QCOMPARE(*answer, accept ? folder.filePath(name) : QString());
    QTRY_VERIFY_WITH_TIMEOUT(!openDialog<QFileDialog>(), 5000);
    QCOMPARE(answers, 1);
}

void tst_PromptDialogs::choiceBoxAnswers_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("tick");

    QTest::newRow("first button, ticked") << 0 << true;
    QTest::newRow("second button, unticked") << 1 << false;
}

void tst_PromptDialogs::choiceBoxAnswers()
{
    QFETCH(int, clicked);
    QFETCH(bool, tick);

    // The text carries markup again, since this box must also keep it as plain text.
    PromptRequest request = PromptRequest::box(PromptRequest::Kind::Question, QMessageBox::Question, nullptr,
                                               QStringLiteral("Gâchette"), QStringLiteral("<b>axe</b> ou bouton ?"));
    // The index of an entry in this list is what the reply returns as its choice. The roles are
    // different so that the test can tell whether each one reached its own button.
    request.choices = {{QStringLiteral("Axe"), QMessageBox::AcceptRole},
                       {QStringLiteral("Bouton"), QMessageBox::DestructiveRole}};
    request.checkBox = QStringLiteral("Se souvenir");
    int answers = 0;
    std::optional<PromptReply> answer;
    PromptDialogs::open(request, [&](const PromptReply &reply) {
        ++answers;
        answer = reply;
    });
    QMessageBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openDialog<QMessageBox>()), 5000);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    const QList<QAbstractButton *> buttons = box->buttons();
    QCOMPARE(buttons.size(), 2);
    QVERIFY(box->checkBox());
    QCOMPARE(box->checkBox()->text(), request.checkBox);
    // The box starts unticked, so the ticked row can only pass if the new state is read when the
    // button is clicked.
    QVERIFY(!box->checkBox()->isChecked());
    box->checkBox()->setChecked(tick);
    // Buttons are looked up by their text, because a message box orders them by role and platform
    // style and not in the order of the request.
    QAbstractButton *wanted = nullptr;
    for (QAbstractButton *button : buttons) {
        if (button->text() == request.choices.at(clicked).text)
            wanted = button;
    }
    QVERIFY(wanted);
    QCOMPARE(box->buttonRole(wanted), request.choices.at(clicked).role);
    wanted->click();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    // The reply gives the position in the request's list, whatever place the button had on screen.
    QCOMPARE(answer->choice, clicked);
    QCOMPARE(answer->checked, tick);
    QTRY_VERIFY_WITH_TIMEOUT(!openDialog<QMessageBox>(), 5000);
    QCOMPARE(answers, 1);
}

void tst_PromptDialogs::itemChoiceAnswers_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_PromptDialogs::itemChoiceAnswers()
{
    QFETCH(bool, accept);

    // The last argument names the entry selected at the start, which the dialog must show as its
    // text value.
    const PromptRequest request = PromptRequest::itemChoice(
        nullptr, QStringLiteral("Manette"), QStringLiteral("Choisir :"),
        {QStringLiteral("Alpha Pad"), QStringLiteral("beta pad")}, QStringLiteral("Alpha Pad"));
    std::optional<PromptReply> answer;
    PromptDialogs::open(request, [&](const PromptReply &reply) { answer = reply; });
    QInputDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = openDialog<QInputDialog>()), 5000);
    QCOMPARE(dialog->comboBoxItems(), request.items);
    QVERIFY(!dialog->isComboBoxEditable());
    QCOMPARE(dialog->textValue(), request.text);
    QComboBox *combo = dialog->findChild<QComboBox *>();
    QVERIFY(combo);
    // Moves to the entry that was not preselected, so an accepted answer of "beta pad" proves that
    // the operator's choice was read and not the initial one.
    combo->setCurrentIndex(1);
    if (accept)
        dialog->accept();
    else
        dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    // Cancelling answers too, with accepted set to false. The text is compared only after an
    // acceptance, so the test sets no rule for what it holds after a cancel.
    QCOMPARE(answer->accepted, accept);
    if (accept)
        QCOMPARE(answer->text, QStringLiteral("beta pad"));
}

void tst_PromptDialogs::textInputAnswers_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_PromptDialogs::textInputAnswers()
{
    QFETCH(bool, accept);

    const PromptRequest request = PromptRequest::textInput(nullptr, QStringLiteral("Renommer"),
                                                           QStringLiteral("Nouveau nom :"), QStringLiteral("a.txt"));
    std::optional<PromptReply> answer;
    PromptDialogs::open(request, [&](const PromptReply &reply) { answer = reply; });
    QInputDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = openDialog<QInputDialog>()), 5000);
    QCOMPARE(dialog->inputMode(), QInputDialog::TextInput);
    QCOMPARE(dialog->windowTitle(), request.title);
    QCOMPARE(dialog->labelText(), request.label);
    QCOMPARE(dialog->textValue(), request.text);
    QCOMPARE(dialog->okButtonText(), QStringLiteral("OK"));
    // The ampersand marks the letter after it as the keyboard shortcut and is part of the button
    // text that Qt returns.
    QCOMPARE(dialog->cancelButtonText(), QStringLiteral("&Annuler"));
    QLineEdit *edit = dialog->findChild<QLineEdit *>();
    QVERIFY(edit);
    // The proposed name is replaced before the answer, so getting "a.txt" back would mean that the
    // typed text was lost.
    edit->setText(QStringLiteral("b.txt"));
    if (accept)
        dialog->accept();
    else
        dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    QCOMPARE(answer->accepted, accept);
    if (accept)
        QCOMPARE(answer->text, QStringLiteral("b.txt"));
}

// The macro's main() creates the QApplication that the dialogs need before any test runs.
QTEST_MAIN(tst_PromptDialogs)
#include "tst_promptdialogs.moc"
