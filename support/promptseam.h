#pragma once

#include <QEventLoop>

#include <functional>
#include <memory>
#include <utility>

// The machinery of a modal seam (see "Modal seams" in the README), kept once
// for every seam of that shape: the replaceable handler, the answer that
// arrives once at most, and the synchronous form built on the asynchronous
// one. A seam class names its own Request and Reply and passes its real
// dialogs as REAL; each pair of types gets a handler of its own.
template<typename Request, typename Reply>
class PromptSeam
{
public:
    using Answer = std::function<void(const Reply &reply)>;
    using Handler = std::function<void(const Request &request, const Answer &answer)>;

    static void setHandler(Handler handler) { currentHandler() = std::move(handler); }

    static void open(const Request &request, const Answer &answer, const Handler &real)
    {
        if (const Handler &handler = currentHandler()) {
            handler(request, once(answer));
            return;
        }
        real(request, once(answer));
    }

    static Reply ask(const Request &request, const Handler &real)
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
            real);
        if (!pending->answered)
            pending->loop.exec(QEventLoop::DialogExec);
        return pending->reply;
    }

private:
    static Handler &currentHandler()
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
