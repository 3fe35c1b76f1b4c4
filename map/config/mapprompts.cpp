#include "mapprompts.h"

#include <QFileDialog>

void MapPrompts::setHandler(Handler handler)
{
    Seam::setHandler(std::move(handler));
}

void MapPrompts::open(const Request &request, const Answer &answer)
{
    Seam::open(request, answer, &MapPrompts::openReal);
}

MapPrompts::Reply MapPrompts::ask(const Request &request)
{
    return Seam::ask(request, &MapPrompts::openReal);
}

void MapPrompts::openReal(const Request &request, const Answer &answer)
{
    auto *dialog = new QFileDialog(request.parent, request.title, request.path, request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const bool saving = request.kind == Kind::SaveFile;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
        Reply reply;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            reply.path = dialog->selectedFiles().constFirst();
        answer(reply);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

QString MapPrompts::openFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask({Kind::OpenFile, parent, caption, path, filter}).path;
}

QString MapPrompts::saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask({Kind::SaveFile, parent, caption, path, filter}).path;
}
