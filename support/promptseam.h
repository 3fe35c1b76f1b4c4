#pragma once

#include <QEventLoop>

#include <functional>
#include <memory>
#include <utility>

// The common half of the program's modal seams (see "Modal seams" in the
// README): the replaceable handler, the answer that arrives once, and the
// synchronous form that waits in a nested event loop. Each seam keeps its own
// Request and Reply and its own real dialogs, which it passes in as OPENER.
template<typename Request, typename Reply>
class PromptSeam
{
public:
    using Answer = std::function<void(const Reply &reply)>;
    using Handler = std::function<void(const Request &request, const Answer &answer)>;
    using Opener = void (*)(const Request &request, const Answer &answer);

    static void setHandler(Handler handler) { handlerSlot() = std::move(handler); }

    static void open(const Request &request, const Answer &answer, Opener opener)
    {
        if (const Handler &handler = handlerSlot()) {
            handler(request, once(answer));
            return;
        }
        opener(request, once(answer));
    }

    static Reply ask(const Request &request, Opener opener)
    {
        struct Pending
        {
            Reply reply;
            bool answered = false;
            QEventLoop loop;
        };
        auto pending = std::make_shared<Pending>();
        open(
            request,
            [pending](const Reply &reply) {
                pending->reply = reply;
                pending->answered = true;
                pending->loop.quit();
            },
            opener);
        if (!pending->answered)
            pending->loop.exec(QEventLoop::DialogExec);
        return pending->reply;
    }

private:
    static Handler &handlerSlot()
    {
        static Handler handler;
        return handler;
    }

    // An answer that reaches its receiver once at most, whatever the handler
    // does with it.
    static Answer once(const Answer &answer)
    {
        auto given = std::make_shared<bool>(false);
        return [answer, given](const Reply &reply) {
            if (*given)
                return;
            *given = true;
            if (answer)
                answer(reply);
        };
    }
};
