/*
 * Streams a body through the API session and turns the finished reply into one signal, tmpSaveDone
 * or requestError.
 */
#include "codeproject.h"

#include "administrationlog.h"
#include "apisession.h"
#include "onboardservices.h"

#include <QNetworkReply>

namespace {

const QString tmpSaveOperation = QStringLiteral("tmpSave");

} // namespace

CodeProject::CodeProject(ApiSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

QNetworkReply *CodeProject::tmpSave(QIODevice *body, qint64 size)
{
    if (!body || !m_session)
        return nullptr;
    QNetworkReply *reply = m_session->postStream(OnboardServices::tmpSavePath, body, size);
    // With this as context, the handler goes when the client does; the reply is then neither
    // reported nor deleted here.
    if (reply)
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply, tmpSaveOperation); });
    return reply;
}

void CodeProject::onReplyFinished(QNetworkReply *reply, const QString &operation)
{
    // Deletion waits for the event loop, so the error and its text can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QString text = ApiSession::errorText(reply);
        qCDebug(administrationLog).noquote() << "[CodeProject]" << operation << text;
        Q_EMIT requestError(operation, text);
        return;
    }
    // Failures have returned above, so tmpSaveDone only ever carries true.
    if (operation == tmpSaveOperation)
        Q_EMIT tmpSaveDone(true);
}
