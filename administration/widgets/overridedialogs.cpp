/*
 * Asks and tells the operator through parentless modal boxes; each call blocks until the box is
 * closed and hands the answer straight back. Nothing is kept between calls, so the order of the
 * questions is the caller's affair.
 */
#include "overridedialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

bool OverrideDialogs::confirmForce()
{
    // No is the default button, so a hasty Enter does not force the install.
    return QMessageBox::warning(nullptr, tr("Signature invalide"),
                                tr("La signature de l’installateur est incorrecte.\nSi vous connaissez la phrase "
                                   "magique, vous pouvez forcer l’installation."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

std::optional<QString> OverrideDialogs::askPassPhrase()
{
    bool accepted = false;
    const QString phrase = QInputDialog::getText(nullptr, tr("Phrase magique requise"),
                                                 tr("Entrez la phrase magique pour poursuivre :"), QLineEdit::Password,
                                                 QString(), &accepted);
    // Cancelling gives nullopt, while accepting an empty field gives an empty string.
    if (!accepted)
        return std::nullopt;
    return phrase;
}

void OverrideDialogs::refuse(const QString &message)
{
    // The reason may quote the board or the package: never taken for markup.
    QMessageBox box(QMessageBox::Critical, tr("Installation annulée"), message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
