#pragma once

#include <QWidget>

class QPushButton;

// The operator's control page. The main window shows it as "pageControl" and
// steps back through its page history when the operator leaves it with the
// page's back button.
class Control : public QWidget
{
    Q_OBJECT

public:
    explicit Control(QWidget *parent = nullptr);

Q_SIGNALS:
    void back();

private:
    QPushButton *m_backButton = nullptr;
};
