/*
 * Gives the map prompts their shared seam, built around PromptDialogs::open, and turns each file
 * question into a request whose reply is cut down to its path.
 */
#include "mapprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<MapPrompts>::seam()
{
    // Built at the first call; every later call gets the same object.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

QString MapPrompts::openFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::OpenFile, parent, caption, path, filter)).path;
}

QString MapPrompts::saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::SaveFile, parent, caption, path, filter)).path;
}
