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
    if (!reply)
        return nullptr;
    m_pending.insert(reply, tmpSaveOperation);
    connect(reply, &QNetworkReply::finished, this, &CodeProject::onReplyFinished);
    connect(reply, &QObject::destroyed, this, [this, reply] { m_pending.remove(reply); });
    return reply;
}

void CodeProject::onReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QString operation = m_pending.take(reply);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(administrationLog).noquote() << "[CodeProject]" << operation << reply->errorString();
        Q_EMIT requestError(operation, reply->errorString());
        return;
    }
    if (operation == tmpSaveOperation)
        Q_EMIT tmpSaveDone(true);
}
