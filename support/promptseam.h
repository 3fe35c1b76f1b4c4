#pragma once

#include <QEventLoop>

#include <functional>
#include <memory>
#include <utility>

// What every modal seam does the same way (see "Modal seams" in the README):
// it hands each request either to the handler a test installed or to the
// real dialogs, makes sure the answer is given once at most, and offers the
// synchronous form on top of the asynchronous one. A seam class keeps one
// PromptSeam of its own Request and Reply, made with the function that opens
// its real dialogs.
template<typename Request, typename Reply>
class PromptSeam
{
public:
    using Answer = std::function<void(const Reply &reply)>;
    using Handler = std::function<void(const Request &request, const Answer &answer)>;
    using Opener = void (*)(const Request &request, const Answer &answer);

    explicit PromptSeam(Opener real)
        : m_real(real)
    {
    }

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void open(const Request &request, const Answer &answer) const
    {
        // A copy, so that a handler may replace itself while it answers.
        const Handler handler = m_handler;
        if (handler)
            handler(request, once(answer));
        else
            m_real(request, once(answer));
    }

    // Runs a nested event loop while a real dialog is up; a handler that
    // answers at once never starts it.
    Reply ask(const Request &request) const
    {
        struct Pending
        {
            Reply reply;
            bool answered = false;
            QEventLoop loop;
        };
        auto pending = std::make_shared<Pending>();
        open(request, [pending](const Reply &reply) {
            pending->reply = reply;
            pending->answered = true;
            pending->loop.quit();
        });
        if (!pending->answered)
            pending->loop.exec(QEventLoop::DialogExec);
        return pending->reply;
    }

private:
    // An answer that reaches its receiver once at most, whatever the handler
    // or the dialog does with it.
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

    Handler m_handler;
    Opener m_real;
};
