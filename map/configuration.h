#pragma once

#include <QWidget>

// The map configuration page, shown by the main window as
// "pageConfiguration".
class Configuration : public QWidget
{
    Q_OBJECT

public:
    explicit Configuration(QWidget *parent = nullptr);
};
