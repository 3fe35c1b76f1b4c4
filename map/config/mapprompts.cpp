#include "mapprompts.h"

#include <QFileDialog>

#include <utility>

namespace {

void openReal(const MapPrompts::Request &request, const MapPrompts::Answer &answer)
{
    auto *dialog = new QFileDialog(request.parent, request.title, request.path, request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const bool saving = request.kind == MapPrompts::Kind::SaveFile;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
        MapPrompts::Reply reply;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            reply.path = dialog->selectedFiles().constFirst();
        answer(reply);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

PromptSeam<MapPrompts::Request, MapPrompts::Reply> &seam()
{
    static PromptSeam<MapPrompts::Request, MapPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void MapPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void MapPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

MapPrompts::Reply MapPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

QString MapPrompts::openFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask({Kind::OpenFile, parent, caption, path, filter}).path;
}

QString MapPrompts::saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask({Kind::SaveFile, parent, caption, path, filter}).path;
}
