/*
 * Lays out a small form of two text fields and two buttons, and hands the typed text back through
 * two getters. The constructor makes the widgets and ties the buttons to accept() and reject();
 * the caller shows the dialog, looks at its result, then reads the getters. Nothing here checks
 * the credentials or refuses empty fields, so an accepted result means only that the form was
 * confirmed.
 */
#include "adminapprovaldialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AdminApprovalDialog::AdminApprovalDialog(QWidget *parent)
    : QDialog(parent)
    , m_pseudo(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("AdminApprovalDialog"));
    setWindowTitle(tr("Confirmation administrateur"));

    auto *explanation = new QLabel(tr("Un compte Dev ou Admin doit être confirmé par un administrateur."), this);
    explanation->setObjectName(QStringLiteral("labelExplanation"));
    explanation->setWordWrap(true);

    m_pseudo->setObjectName(QStringLiteral("lineEditAdminPseudo"));
    m_pseudo->setPlaceholderText(tr("Pseudo administrateur"));
    m_password->setObjectName(QStringLiteral("lineEditAdminPassword"));
    m_password->setPlaceholderText(tr("Mot de passe administrateur"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QPushButton *confirm = buttons->addButton(tr("Confirmer"), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("pushButtonConfirm"));
    // Return pressed in either field triggers this button.
    confirm->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_pseudo);
    layout->addWidget(m_password);
    layout->addWidget(buttons);
}

QString AdminApprovalDialog::pseudo() const
{
    return m_pseudo->text();
}

// The echo mode masks only what is drawn: this returns the characters as typed, even after the
// dialog closes, until it is destroyed.
QString AdminApprovalDialog::password() const
{
    return m_password->text();
}
