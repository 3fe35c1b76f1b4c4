#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The presets of the tuning tabs, in one JSON file: under "presets", by node,
// manager, algorithm class and preset name, each preset a configuration
// object. An older layout without the manager level is still read, and a
// preset found only there can be deleted; saving writes the current layout.
// Every operation reads the file again, so that what is shown is what the
// file holds.
class AlgoPresetStore
{
public:
    // The store in FOLDER; the application's data folder when empty.
    explicit AlgoPresetStore(const QString &folder = QString());

    // The folder, created when missing.
    QString folder() const;
    QString filePath() const;

    // The file's root object, with "presets" an object; a missing,
    // unreadable or malformed file reads as one without presets.
    QJsonObject load() const;
    // Writes ROOT whole, indented, so that a reader sees the old file or the
    // new one; a file that did not read as presets is first kept aside,
    // beside it, so that nothing the operator had is lost. ERROR says why
    // it failed.
    bool save(const QJsonObject &root, QString *error = nullptr) const;

    QStringList presetNames(const QString &node, const QString &manager, const QString &cls) const;
    QJsonObject presetConfig(const QString &node, const QString &manager, const QString &cls,
                             const QString &name) const;
    bool store(const QString &node, const QString &manager, const QString &cls, const QString &name,
               const QJsonObject &config, QString *error = nullptr) const;
    // True when the preset is gone, also when it was never there (nothing is
    // written then).
    bool remove(const QString &node, const QString &manager, const QString &cls, const QString &name,
                QString *error = nullptr) const;

private:
    // Whether the file exists and does not read as a JSON object.
    bool fileUnreadable() const;
    bool keepAside(QString *error) const;

    QString m_folder;
};
