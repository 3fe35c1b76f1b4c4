#include <gamepad/overlay/overlayprompts.h>

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const OverlayPrompts::Request &request, const OverlayPrompts::Answer &answer)
{
    PromptDialogs::openTextInput(request.parent, request.title, request.label, request.text,
                                 [answer](bool accepted, const QString &text) {
                                     answer({accepted, text});
                                 });
}

PromptSeam<OverlayPrompts::Request, OverlayPrompts::Reply> &seam()
{
    static PromptSeam<OverlayPrompts::Request, OverlayPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void OverlayPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void OverlayPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}
