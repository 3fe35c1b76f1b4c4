/*
 * Builds the link's message boxes and supplies the seam that opens them. A request reaching
 * openStyled becomes a box from showStyledMessageBox, and the box's finished signal later carries
 * the chosen button to the answer callback. The box is placed over a window of the program where
 * there is one.
 */
#include "styledmessagebox.h"

#include <QApplication>
#include <QSplashScreen>
#include <QWidget>

namespace {

bool isSplash(const QWidget *widget)
{
    return qobject_cast<const QSplashScreen *>(widget) != nullptr;
}

QWidget *boxParent()
{
    QWidget *active = QApplication::activeWindow();
    if (active && !isSplash(active))
        return active;
    // With no usable active window, as when another program has the focus, the first visible
    // top-level widget serves. When only a splash screen shows, the result is null and the box
    // gets no parent.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (widget->isVisible() && !isSplash(widget))
            return widget;
    }
    return nullptr;
}

// The real boxes: the box's result is the standard button chosen.
void openStyled(const PromptRequest &request, const PromptSeam<PromptRequest, PromptReply>::Answer &answer)
{
    QMessageBox *box = StyledMessageBox::showStyledMessageBox(request.icon, request.title, request.text,
                                                              request.buttons, request.defaultButton);
    // The callback is captured by value because open() returns before the operator has chosen.
    // With standard buttons the dialog's result is the button's own value, so the cast gives the
    // button back.
    QObject::connect(box, &QDialog::finished, box,
                     [answer](int result) { answer(static_cast<QMessageBox::StandardButton>(result)); });
    box->open();
}

} // namespace

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<StyledMessageBox>::seam()
{
    // Built on the first call, so the seam is ready whichever source asks first, and later calls
    // get the same one.
    static PromptSeam<PromptRequest, PromptReply> instance(&openStyled);
    return instance;
}

QString StyledMessageBox::styleSheet()
{
    // The order of the button rules matters, since of equally specific rules the later wins: a
    // default button keeps its colours under the mouse, yet still changes when pressed.
    return QStringLiteral(
        "QMessageBox { background: rgb(26, 42, 54); border: 1px solid #2A4456; }"
        "QMessageBox QLabel { color: #E8F0F5; font-size: 12px; }"
        "QMessageBox QPushButton { background: rgb(18, 28, 38); border: 1px solid #2A4456; border-radius: 8px;"
        " padding: 6px 14px; color: #9BB2C2; min-width: 64px; }"
        "QMessageBox QPushButton:hover { border-color: #6EC8D7; color: #E8F0F5; }"
        "QMessageBox QPushButton:default { background: #6EC8D7; border-color: #6EC8D7; color: #081018; }"
        "QMessageBox QPushButton:pressed { background: #5fb7c7; border-color: #5fb7c7; }");
}

QMessageBox *StyledMessageBox::showStyledMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    auto *box = new QMessageBox(boxParent());
    box->setAttribute(Qt::WA_StyledBackground);
    // The box frees itself on closing, so a caller must not delete it then or use the pointer
    // afterwards.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(icon);
    box->setStandardButtons(buttons);
    // Without a named default, Qt picks one from the buttons' roles.
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setStyleSheet(styleSheet());
    box->raise();
    box->activateWindow();
    return box;
}
