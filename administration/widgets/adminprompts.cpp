#include "adminprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const AdminPrompts::Request &request, const AdminPrompts::Answer &answer)
{
    const auto answerPath = [answer](const QString &path) {
        AdminPrompts::Reply reply;
        reply.accepted = !path.isEmpty();
        reply.value = path;
        answer(reply);
    };
    switch (request.kind) {
    case AdminPrompts::Kind::SaveFile:
        PromptDialogs::openFileDialog(PromptDialogs::FileMode::Save, request.parent, request.title, request.value,
                                      QString(), answerPath);
        return;
    case AdminPrompts::Kind::Directory:
        PromptDialogs::openFileDialog(PromptDialogs::FileMode::Directory, request.parent, request.title, request.value,
                                      QString(), answerPath);
        return;
    case AdminPrompts::Kind::TextInput:
        PromptDialogs::openTextInput(request.parent, request.title, request.text, request.value,
                                     [answer](bool accepted, const QString &text) {
                                         AdminPrompts::Reply reply;
                                         reply.accepted = accepted;
                                         reply.value = text;
                                         answer(reply);
                                     });
        return;
    case AdminPrompts::Kind::Message:
    case AdminPrompts::Kind::Question:
        PromptDialogs::openMessageBox(request.icon, request.parent, request.title, request.text, request.buttons,
                                      QMessageBox::NoButton, [answer](QMessageBox::StandardButton button) {
                                          AdminPrompts::Reply reply;
                                          reply.button = button;
                                          reply.accepted = button == QMessageBox::Yes || button == QMessageBox::Ok;
                                          answer(reply);
                                      });
        return;
    }
}

PromptSeam<AdminPrompts::Request, AdminPrompts::Reply> &seam()
{
    static PromptSeam<AdminPrompts::Request, AdminPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void AdminPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void AdminPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

AdminPrompts::Request AdminPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Message, QMessageBox::Information, parent, title, text, QString(), QMessageBox::Ok};
}

AdminPrompts::Request AdminPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Message, QMessageBox::Warning, parent, title, text, QString(), QMessageBox::Ok};
}

AdminPrompts::Request AdminPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Question, QMessageBox::Question, parent, title, text, QString(), QMessageBox::Yes | QMessageBox::No};
}

AdminPrompts::Request AdminPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                              const QString &text)
{
    return {Kind::TextInput, QMessageBox::NoIcon, parent, title, label, text, QMessageBox::NoButton};
}

AdminPrompts::Request AdminPrompts::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    return {Kind::SaveFile, QMessageBox::NoIcon, parent, title, QString(), path, QMessageBox::NoButton};
}

AdminPrompts::Request AdminPrompts::directory(QWidget *parent, const QString &title, const QString &path)
{
    return {Kind::Directory, QMessageBox::NoIcon, parent, title, QString(), path, QMessageBox::NoButton};
}
