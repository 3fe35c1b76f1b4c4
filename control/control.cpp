#include "control.h"

#include <QPushButton>
#include <QVBoxLayout>

Control::Control(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_backButton = new QPushButton(tr("Retour"), this);
    m_backButton->setObjectName(QStringLiteral("pushButtonBackP1"));
    layout->addWidget(m_backButton, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    connect(m_backButton, &QPushButton::clicked, this, &Control::back);
}
