#pragma once

#include <gamepad/profiles/gamepadprofile.h>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// The profile library on disk: one folder per profile under the profiles
// root, named by the profile's id, holding meta.json, the picture, the
// overlay file and the action profile. Each operation that fails says why in
// `error` (the operator's text) and leaves the files it did not finish whole:
// a creation that stops removes the folder it made.
class GamepadProfileStore
{
public:
    // `root` empty: the plug-in's profiles root. The folders are made here.
    explicit GamepadProfileStore(const QString &root = {});

    QString root() const { return m_root; }

    // Every profile of the root, in folder-name order; other folders are
    // skipped.
    QList<GamepadProfile> loadAll() const;

    // A new profile named `name` with a copy of `picture`, the `overlay` and
    // an empty action profile, associated with `deviceName` (may be empty).
    bool create(const QString &name, const QString &picture, const QString &deviceName, const QJsonObject &overlay,
                GamepadProfile &out, QString *error);
    // A new profile from exchanged content: the picture's bytes as they came,
    // written as "image.<suffix>", and the overlay; never associated.
    bool createFromExchange(const QString &name, const QByteArray &picture, const QString &suffix,
                            const QJsonObject &overlay, GamepadProfile &out, QString *error);
    // A copy of the files of `source`, named after it, never associated.
    bool duplicate(const GamepadProfile &source, GamepadProfile &out, QString *error);
    // Writes the overlay, the action profile when it is missing, and meta.json.
    bool save(const GamepadProfile &profile, const QByteArray &overlay, QString *error);
    // Copies `picture` into the profile's folder; `imagePath` receives where.
    bool copyPicture(const GamepadProfile &profile, const QString &picture, QString &imagePath, QString *error);
    // Removes the profile's folder with everything in it.
    bool remove(const GamepadProfile &profile);

    // The empty action profile, written only when the folder has none.
    static bool ensureActionProfile(const QString &folder, QString *error);
    // "image.<suffix>" in `folder`, after the picture's suffix.
    static QString imageFileFor(const QString &folder, const QString &picture);

private:
    // What a new profile's folder receives beyond what every profile has: its
    // names, its picture's file name in the folder and how the picture is
    // written there (setting the operator's text itself on failure), and the
    // texts ("%1" the cause) given when its overlay or meta.json fails.
    struct NewProfile
    {
        QString name;
        QString deviceName;
        QString imageFile;
        std::function<bool(const QString &path, QString *error)> writePicture;
        QString overlayFailed;
        QString metaFailed;
    };

    QString newFolder(QUuid &id, QString *error) const;
    bool createProfile(const NewProfile &made, const QJsonObject &overlay, GamepadProfile &out, QString *error);

    QString m_root;
};
