#pragma once

#include <support/promptseam.h>

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

// What a modal seam asks, the same for every subsystem: a message box, a
// question, an open- or save-file dialog, a folder dialog, a one-line text
// input, or a choice among fixed items.
struct PromptRequest
{
    enum class Kind { Message, Question, OpenFile, SaveFile, Directory, TextInput, ItemChoice };

    // A button of a message box that names its own answer, with its role.
    struct Choice
    {
        QString text;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    };

    Kind kind = Kind::Message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
    QString title;
    // The message; for a text input, the text it starts with; for an item
    // choice, the item preset.
    QString text;
    // Text input and item choice: the label above the field.
    QString label;
    // Item choice: the items offered, none of them editable.
    QStringList items;
    // A message box or question with these buttons instead of the standard
    // ones; the reply's `choice` is the index of the one clicked.
    QList<Choice> choices;
    // When not empty, an unticked check box under the message, with this text.
    QString checkBox;
    // File dialogs: the folder or file the dialog starts from, and the
    // file-type filter.
    QString path;
    QString filter;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

    // A message box or a question showing TEXT, with the OK button.
    static PromptRequest box(Kind kind, QMessageBox::Icon icon, QWidget *parent, const QString &title,
                             const QString &text)
    {
        PromptRequest request;
        request.kind = kind;
        request.icon = icon;
        request.parent = parent;
        request.title = title;
        request.text = text;
        return request;
    }

    // A one-line text input under LABEL, starting with TEXT. It has no
    // message-box buttons: the dialog brings its own.
    static PromptRequest textInput(QWidget *parent, const QString &title, const QString &label, const QString &text)
    {
        PromptRequest request;
        request.kind = Kind::TextInput;
        request.parent = parent;
        request.title = title;
        request.label = label;
        request.text = text;
        request.buttons = QMessageBox::NoButton;
        return request;
    }

    // A choice among ITEMS, none of them editable, under LABEL, with PRESET
    // chosen first. Like a text input, it brings its own buttons.
    static PromptRequest itemChoice(QWidget *parent, const QString &title, const QString &label,
                                    const QStringList &items, const QString &preset)
    {
        PromptRequest request = textInput(parent, title, label, preset);
        request.kind = Kind::ItemChoice;
        request.items = items;
        return request;
    }

    // An open- or save-file dialog that starts from PATH.
    static PromptRequest file(Kind kind, QWidget *parent, const QString &title, const QString &path,
                              const QString &filter)
    {
        PromptRequest request;
        request.kind = kind;
        request.parent = parent;
        request.title = title;
        request.path = path;
        request.filter = filter;
        return request;
    }
};

// What came back. The constructors let an answer name only what its kind of
// request gives: a button, a path, or a text input's outcome.
struct PromptReply
{
    PromptReply() = default;
    PromptReply(QMessageBox::StandardButton button)
        : button(button)
    {
    }
    PromptReply(const QString &path)
        : path(path)
    {
    }
    PromptReply(QMessageBox::StandardButton button, const QString &path)
        : button(button)
        , path(path)
    {
    }
    PromptReply(bool accepted, const QString &text)
        : accepted(accepted)
        , text(text)
    {
    }

    // The button chosen; the box's escape button (or NoButton) when the
    // operator dismissed it.
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    // File dialogs: the chosen path, empty when cancelled.
    QString path;
    // Text input and item choice: whether the operator accepted, and the text
    // as typed or the item chosen.
    bool accepted = false;
    QString text;
    // A box with buttons of its own: the index of the one clicked, -1 when
    // it was dismissed; and whether its check box was ticked.
    int choice = -1;
    bool checked = false;
};

// The shape every modal seam has (see "Modal seams" in the README):
//
//  - open(request, answer) is the asynchronous form: it shows the dialog and
//    returns at once, and answer receives the reply once;
//  - ask(request) is the synchronous form: it returns the reply, running a
//    nested event loop while a real dialog is up;
//  - setHandler(handler) replaces the real dialogs: the handler receives each
//    request with its answer and may answer at once or later. An empty
//    handler brings the real dialogs back.
//
// A seam class derives from ModalSeam<itself> and defines its seam() once,
// in its own source, with the function that opens its real dialogs; it adds
// the convenience requests its subsystem uses.
template<typename Owner>
class ModalSeam
{
public:
    using Request = PromptRequest;
    using Reply = PromptReply;
    using Kind = PromptRequest::Kind;
    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {}) { seam().open(request, answer); }
    static Reply ask(const Request &request) { return seam().ask(request); }
    static void setHandler(Handler handler) { seam().setHandler(std::move(handler)); }

private:
    static PromptSeam<Request, Reply> &seam();
};
