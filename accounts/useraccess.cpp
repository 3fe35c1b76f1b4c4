/*
 * Keeps the logged-in account in memory and mirrors it in the settings. The first call to
 * instance() restores the remembered account by looking its pseudo up in the account file. login()
 * and logout() change memory first, then the settings, then emit their signal, so slots already
 * see the new state. A failed write is returned to the caller and does not undo the change.
 */
#include "useraccess.h"

#include "userrepository.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

Q_LOGGING_CATEGORY(lcUserAccess, "core.useraccess", QtDebugMsg)

namespace {

const QString sessionKey = QStringLiteral("session/userJson");

QJsonObject sessionObject(const User &user)
{
    QJsonObject object = user.toJson();
    object.remove(QStringLiteral("salt"));
    object.remove(QStringLiteral("passwordHash"));
    return object;
}

// Settings are written whole through a temporary file: one that cannot be
// written leaves the former file as it was and reports an error.
bool written(QSettings &settings)
{
    // setValue() and remove() change only the copy in memory; the status tells about the file once
    // sync() has tried to write it.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcUserAccess) << "Session non enregistrée dans" << settings.fileName();
    return false;
}

} // namespace

UserAccess *UserAccess::instance()
{
    // Built on the first call and never deleted, so the pointer stays usable until the process
    // ends.
    static UserAccess *const access = new UserAccess;
    return access;
}

UserAccess::UserAccess()
{
    qCDebug(lcUserAccess) << "Ctor – tentative de restauration de session…";
    // No signal is emitted for a restored session: pages learn of it through currentUser().
    restoreSession();
    if (m_current)
        qCInfo(lcUserAccess) << "Session restaurée pour" << m_current->pseudo;
    else
        qCDebug(lcUserAccess) << "Aucune session trouvée.";
}

// The pointer leads into m_current: it ends with logout(), and a later login() overwrites what it
// shows.
const User *UserAccess::currentUser()
{
    if (!m_current) {
        qCDebug(lcUserAccess) << "currentUser() demandé mais aucun user logué";
        return nullptr;
    }
    return &*m_current;
}

bool UserAccess::login(User u)
{
    m_current = u;
    qCInfo(lcUserAccess) << "Login utilisateur" << u.pseudo;
    const bool saved = saveSession();
    Q_EMIT userLoggedIn(u);
    return saved;
}

bool UserAccess::logout()
{
    if (!m_current) {
        qCDebug(lcUserAccess) << "logout() appelé alors qu’aucun user n’est logué.";
        return true;
    }
    qCInfo(lcUserAccess) << "Logout utilisateur" << m_current->pseudo;
    m_current.reset();
    QSettings settings;
    settings.remove(sessionKey);
    const bool saved = written(settings);
    if (saved)
        qCDebug(lcUserAccess) << "Session effacée.";
    Q_EMIT userLoggedOut();
    return saved;
}

bool UserAccess::saveSession()
{
    // With nobody logged in there is nothing to save, which counts as success and leaves the key
    // alone.
    if (!m_current)
        return true;
    QSettings settings;
    settings.setValue(sessionKey, QJsonDocument(sessionObject(*m_current)).toJson(QJsonDocument::Compact));
    if (!written(settings))
        return false;
    qCDebug(lcUserAccess) << "Session sauvée pour" << m_current->pseudo;
    return true;
}

QString UserAccess::unsavedSessionText()
{
    return tr("La session n'a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture "
              "seule. Au prochain démarrage, la session sera celle d'avant ce changement.")
        .arg(QDir::toNativeSeparators(QSettings().fileName()));
}

void UserAccess::restoreSession()
{
    QSettings settings;
    const QByteArray value = settings.value(sessionKey).toByteArray();
    if (value.isEmpty()) {
        qCDebug(lcUserAccess) << "Settings vides pour la clé" << sessionKey;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(value);
    if (!document.isObject()) {
        qCWarning(lcUserAccess) << "JSON corrompu dans QSettings !";
        return;
    }
    const QJsonObject object = document.object();
    // Only the pseudo of this record is used further on; its level and names are dropped.
    const User remembered = User::fromJson(object);
    if (remembered.pseudo.isEmpty()) {
        qCWarning(lcUserAccess) << "JSON incomplet (pseudo manquant).";
        return;
    }

    // A value written by earlier versions holds the salt and the digest: it
    // is replaced (or dropped) whatever comes of the restore.
    const bool carriesSecrets = object.contains(QStringLiteral("salt"))
                                || object.contains(QStringLiteral("passwordHash"));

    const UserRepository repository;
    if (!repository.contains(remembered.pseudo)) {
        qCWarning(lcUserAccess) << "Session ignorée, compte inconnu:" << remembered.pseudo;
        if (carriesSecrets)
            settings.remove(sessionKey);
        return;
    }
    // A remembered level "admin" for an account the file lists as "user" thus restores level 0.
    m_current = repository.user(remembered.pseudo);
    // Saving again goes through sessionObject(), which strips the salt and digest from the stored
    // value.
    if (carriesSecrets)
        saveSession();
}
