#include "mapprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const MapPrompts::Request &request, const MapPrompts::Answer &answer)
{
    const PromptDialogs::FileMode mode = request.kind == MapPrompts::Kind::SaveFile ? PromptDialogs::FileMode::Save
                                                                                    : PromptDialogs::FileMode::Open;
    PromptDialogs::openFileDialog(mode, request.parent, request.title, request.path, request.filter,
                                  [answer](const QString &path) { answer({path}); });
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
