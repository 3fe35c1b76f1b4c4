#include "apptestsupport.h"

#include <app/shellprompts.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The seam of the shell's modal questions: the real dialogs in both forms,
// and a handler that answers in place of the operator, at once or later.
class tst_ShellPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ShellPrompts::setHandler({}); }

    void realQuestionWaitsForTheOperator()
    {
        QString seen;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            // Named by the program, in the language of its texts, not Qt's English.
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&Non"));
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        const QMessageBox::StandardButton answer = ShellPrompts::question(
            nullptr, QStringLiteral("Titre"), QStringLiteral("Texte ?"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        QCOMPARE(answer, QMessageBox::Yes);
        QCOMPARE(seen, QStringLiteral("Titre|Texte ?"));
    }

    void realBoxOpensWithoutBlocking()
    {
        QList<ShellPrompts::Reply> replies;
        ShellPrompts::Request request;
        request.icon = QMessageBox::Warning;
        request.title = QStringLiteral("Attention");
        request.text = QStringLiteral("Disque plein");
        ShellPrompts::open(request, [&](const ShellPrompts::Reply &reply) { replies << reply; });
        // Back at once: the box is up and nothing is answered yet.
        QVERIFY(replies.isEmpty());
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
        QCOMPARE(box->text(), QStringLiteral("Disque plein"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(replies.size(), 1);
        QCOMPARE(replies.first().button, QMessageBox::Ok);
    }

    void realSaveDialogGivesThePath()
    {
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("journal.txt"));
        QStringList paths;
        ShellPrompts::open(ShellPrompts::saveFile(nullptr, QStringLiteral("Choisir"), folder.path(),
                                                  QStringLiteral("Fichiers texte (*.txt)")),
                           [&](const ShellPrompts::Reply &reply) { paths << reply.path; });
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choisir"));
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
        QTRY_COMPARE(paths, QStringList {chosen});

        ShellPrompts::open(ShellPrompts::saveFile(nullptr, QStringLiteral("Choisir"), folder.path(), QString()),
                           [&](const ShellPrompts::Reply &reply) { paths << reply.path; });
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        dialog->reject();
        QTRY_COMPARE(paths, QStringList({chosen, QString()}));
    }

    // A handler may answer later; the synchronous form waits for it, and an
    // answer given twice counts once.
    void handlerAnswersLater()
    {
        QList<ShellPrompts::Kind> asked;
        ShellPrompts::setHandler([&](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
            asked << request.kind;
            QTimer::singleShot(50, [answer] {
                answer({QMessageBox::No, QString()});
                answer({QMessageBox::Yes, QString()});
            });
        });
        QCOMPARE(ShellPrompts::question(nullptr, QStringLiteral("t"), QStringLiteral("q"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
                 QMessageBox::No);
        QCOMPARE(asked, QList<ShellPrompts::Kind> {ShellPrompts::Kind::Question});

        QList<QMessageBox::StandardButton> replies;
        ShellPrompts::open(ShellPrompts::Request(), [&](const ShellPrompts::Reply &reply) { replies << reply.button; });
        QVERIFY(replies.isEmpty());
        // Both answers are given in one go: once the first is in, so is the
        // second, and it was dropped.
        QTRY_COMPARE(replies, QList<QMessageBox::StandardButton> {QMessageBox::No});
    }
};

QTEST_MAIN(tst_ShellPrompts)
#include "tst_shellprompts.moc"
