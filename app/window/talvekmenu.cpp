/*
 * Builds a panel from its generated form, which it owns, and pins it to 100 by 200 pixels.
 */
#include "talvekmenu.h"
#include "ui_talvekmenu.h"

TalvekMenu::TalvekMenu(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TalvekMenu)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(100, 200);
}

TalvekMenu::~TalvekMenu()
{
    delete ui;
}
