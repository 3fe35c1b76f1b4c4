#include "gamepadprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const GamepadPrompts::Request &request, const GamepadPrompts::Answer &answer)
{
    PromptDialogs::openMessageBox(request.icon, request.parent, request.title, request.text, QMessageBox::Ok,
                                  QMessageBox::Ok, [answer](QMessageBox::StandardButton button) { answer({button}); });
}

PromptSeam<GamepadPrompts::Request, GamepadPrompts::Reply> &seam()
{
    static PromptSeam<GamepadPrompts::Request, GamepadPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void GamepadPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void GamepadPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}
