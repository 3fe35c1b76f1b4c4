#pragma once

#include <QWidget>

namespace Ui {
class TalvekMenu;
}

// A small frameless, translucent application menu panel with one button.
class TalvekMenu : public QWidget
{
    Q_OBJECT

public:
    explicit TalvekMenu(QWidget *parent = nullptr);
    ~TalvekMenu() override;

private:
    Ui::TalvekMenu *ui;
};
