#pragma once

#include <QLabel>

// A one-line label that yields its room to its neighbours: where it is given
// less width than its text needs, it draws the text cut short with an
// ellipsis instead of pushing the widgets beside it out of their frame.
// text() is always the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Room for the ellipsis alone; the preferred size stays the whole text's.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
    QString shownText() const;
};
