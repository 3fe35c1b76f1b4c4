/*
 * Keeps presets in one JSON file and treats that file as the only state: the object itself holds
 * nothing but a folder path. A change runs as load(), an edit of nested QJsonObject copies, then
 * save(), which replaces the whole file. Lookups go by node, manager and class first, then by node
 * and class alone, where the older layout has its presets. Because load() turns a file it cannot
 * parse into an empty root, save() tests the file again and moves such a one away before writing.
 */
#include "algopresetstore.h"

#include "tuningconstants.h"

#include <support/atomicfile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString presetsKey = QStringLiteral("presets");

// A missing key and a value of another type both give an empty object, so lookups can be chained
// through several levels without a check at each one.
QJsonObject objectAt(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

QJsonObject presetsOf(const QJsonObject &root, const QString &node)
{
    return objectAt(objectAt(root, presetsKey), node);
}

// Writes `child` back under `key`, or drops the key when nothing is left in
// it, so that a removal leaves no empty level behind.
void putOrDrop(QJsonObject &parent, const QString &key, const QJsonObject &child)
{
    if (child.isEmpty())
        parent.remove(key);
    else
        parent.insert(key, child);
}

} // namespace

AlgoPresetStore::AlgoPresetStore(const QString &folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder)
{
}

QString AlgoPresetStore::folder() const
{
    QDir().mkpath(m_folder);
    return m_folder;
}

// Only builds the path. The folder is not created here, so reading presets leaves the disk as it
// was.
QString AlgoPresetStore::filePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(TuningConstants::presetsFileName));
}

QJsonObject AlgoPresetStore::load() const
{
    QJsonObject root;
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject())
            root = document.object();
    }
    if (!root.value(presetsKey).isObject())
        root.insert(presetsKey, QJsonObject());
    return root;
}

bool AlgoPresetStore::fileUnreadable() const
{
    // A missing file returns false, since there is nothing to keep. One that exists but cannot be
    // opened counts as unreadable, because load() shows it as empty too and a save would then
    // replace contents nobody has seen.
    QFile file(filePath());
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error != QJsonParseError::NoError || !document.isObject();
}

bool AlgoPresetStore::keepAside(QString *error) const
{
    const QFileInfo info(filePath());
    // The name keeps the base name and adds the local time to the second: algo_presets.json
    // becomes algo_presets.unreadable-yyyyMMdd_HHmmss.json with the time filled in.
    // QFile::rename() does not overwrite, so a name already taken makes this fail and the save
    // with it.
    const QString aside = info.dir().filePath(
        QStringLiteral("%1.unreadable-%2.json")
            .arg(info.completeBaseName(), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    // A rename needs no room on the disk: the file is kept whole even on a
    // full one.
    if (QFile::rename(info.filePath(), aside)) {
        qWarning().noquote() << "[AlgoManagerTabs] the presets file" << info.filePath()
                             << "did not read as presets; kept as" << aside;
        return true;
    }
    if (error)
        *error = QStringLiteral("cannot keep the unreadable presets file aside as %1").arg(aside);
    return false;
}

bool AlgoPresetStore::save(const QJsonObject &root, QString *error) const
{
    // Called for its side effect: the folder must exist before the file can be written into it.
    folder();
    // If the old file cannot be moved away, nothing is written and it stays in place; keepAside()
    // has then filled the error.
    if (fileUnreadable() && !keepAside(error))
        return false;
    return AtomicFile::write(filePath(), QJsonDocument(root).toJson(QJsonDocument::Indented), error);
}

QStringList AlgoPresetStore::presetNames(const QString &node, const QString &manager, const QString &cls) const
{
    const QJsonObject nodePresets = presetsOf(load(), node);
    QStringList names = objectAt(objectAt(nodePresets, manager), cls).keys();
    // Names from both layouts are merged, each listed once. The comparison is case-sensitive, so
    // "Fast" and "fast" are two presets, although the sort below places them together.
    for (const QString &older : objectAt(nodePresets, cls).keys()) {
        if (!names.contains(older))
            names.append(older);
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QJsonObject AlgoPresetStore::presetConfig(const QString &node, const QString &manager, const QString &cls,
                                          const QString &name) const
{
    const QJsonObject nodePresets = presetsOf(load(), node);
    const QJsonObject current = objectAt(objectAt(objectAt(nodePresets, manager), cls), name);
    // An empty object stands for "not found" here, so a preset stored with an empty configuration
    // also leads to the older layout, and a name unknown to both gives an empty object.
    if (!current.isEmpty())
        return current;
    return objectAt(objectAt(nodePresets, cls), name);
}

bool AlgoPresetStore::store(const QString &node, const QString &manager, const QString &cls, const QString &name,
                            const QJsonObject &config, QString *error) const
{
    QJsonObject root = load();
    QJsonObject presets = objectAt(root, presetsKey);
    QJsonObject nodePresets = objectAt(presets, node);
    QJsonObject managerPresets = objectAt(nodePresets, manager);
    QJsonObject classPresets = objectAt(managerPresets, cls);
    // The nested objects are copies, so an edit reaches root only when every level is put back,
    // innermost first. Levels that did not exist start out empty and are created on the way; a
    // preset of the same name is replaced.
    classPresets.insert(name, config);
    managerPresets.insert(cls, classPresets);
    nodePresets.insert(manager, managerPresets);
    presets.insert(node, nodePresets);
    root.insert(presetsKey, presets);
    return save(root, error);
}

bool AlgoPresetStore::remove(const QString &node, const QString &manager, const QString &cls, const QString &name,
                             QString *error) const
{
    QJsonObject root = load();
    QJsonObject presets = objectAt(root, presetsKey);
    QJsonObject nodePresets = objectAt(presets, node);
    bool removed = false;
    if (nodePresets.contains(manager)) {
        QJsonObject managerPresets = objectAt(nodePresets, manager);
        if (managerPresets.contains(cls)) {
            QJsonObject classPresets = objectAt(managerPresets, cls);
            removed = classPresets.contains(name);
            classPresets.remove(name);
            // Emptied levels go from the inside out: if the manager has one class with one preset,
            // removing it drops the class here and then the manager below.
            putOrDrop(managerPresets, cls, classPresets);
        }
        putOrDrop(nodePresets, manager, managerPresets);
    }
    // The older layout is tried only when the current one did not have the name.
    if (!removed && nodePresets.contains(cls)) {
        QJsonObject olderPresets = objectAt(nodePresets, cls);
        removed = olderPresets.contains(name);
        olderPresets.remove(name);
        putOrDrop(nodePresets, cls, olderPresets);
    }
    if (!removed)
        return true;
    presets.insert(node, nodePresets);
    root.insert(presetsKey, presets);
    return save(root, error);
}
