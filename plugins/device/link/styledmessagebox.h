#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The device link's boxes for the operator: dark, styled, application-modal
// and opened without blocking, so that the link keeps running while the
// operator thinks. Their texts are shown as plain text: they may quote
// process names and socket errors.
//
// Tests answer the questions themselves through setOpener.
class StyledMessageBox
{
public:
    struct Request
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    // Receives the box's result: the button pressed, or a rejection.
    using Answer = std::function<void(int result)>;
    using Opener = std::function<void(const Request &request, const Answer &answer)>;

    // A new box, parented to the active window (never a splash screen),
    // which deletes itself when closed. The caller opens it.
    static QMessageBox *showStyledMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton);

    // Opens the box for request without blocking; answer, when given, gets
    // its result.
    static void open(const Request &request, const Answer &answer = {});

    // Replaces the boxes (an empty opener brings them back).
    static void setOpener(Opener opener);

    static QString styleSheet();
};
