#pragma once

#include <administration/administration_global.h>

#include <QObject>
#include <QPointer>
#include <QString>

class ApiSession;
class QIODevice;
class QNetworkReply;

// The client of the onboard computer's code-project API. Its one request
// stores a temporary file on the onboard computer, which the package updater
// then works on with shell commands.
class ADMINISTRATION_EXPORT CodeProject : public QObject
{
    Q_OBJECT

public:
    CodeProject(ApiSession *session, QObject *parent = nullptr);

    // Streams BODY (SIZE bytes, a JSON document naming the target path and
    // carrying the file) to the temporary file store. The reply is returned
    // so that the caller can follow the upload; the client deletes it once
    // finished. Null, and nothing sent, without a body or a session. BODY
    // must stay readable until the reply has finished.
    QNetworkReply *tmpSave(QIODevice *body, qint64 size);

Q_SIGNALS:
    void tmpSaveDone(bool ok);
    void requestError(const QString &op, const QString &err);

private:
    void onReplyFinished(QNetworkReply *reply, const QString &operation);

    QPointer<ApiSession> m_session;
};
