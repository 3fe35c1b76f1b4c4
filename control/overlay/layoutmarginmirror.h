#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QLayout;
class QWidget;

// Qt mirrors what a layout holds for a right-to-left language, but not the
// layout's own margins. An overlay form that keeps room for the side bar with
// a wider left margin laid its panel under that bar in Arabic and Yiddish.
// Attached to a loaded form, this swaps the left and right margins of every
// layout it was loaded with while the form reads right to left, and back
// when it no longer does. Widgets put into the form later (the next overlay
// of the control page, with its own form and mirror) keep theirs.
class LayoutMarginMirror : public QObject
{
    Q_OBJECT

public:
    static void attach(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LayoutMarginMirror(QWidget *form);
    void follow();

    QWidget *m_form;
    QList<QPointer<QLayout>> m_layouts;
    bool m_mirrored = false;
};
