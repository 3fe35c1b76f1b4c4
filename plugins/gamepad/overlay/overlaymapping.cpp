/*
 * Turns an overlay node and its chosen call into a bridge of an action profile, and reads and
 * writes the JSON files involved. A document first gives up its array of references, in which
 * nodeBridge looks for the call's name. A reference found there is replaced by its tasks, with the
 * call's arguments put in; one not found is passed on as a normalised call. The finished bridges
 * are wrapped in a profile document and written through writeMappingFile, which moves an unusable
 * file out of the way before the new one takes its place. The functions share no changing state,
 * so they depend only on what they are given.
 */
#include "overlaymapping.h"

#include "overlayinputkey.h"
#include "overlaylog.h"
#include "pastillebinding.h"

#include <support/atomicfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace {

// Its length is also what substituteParams cuts off the text to reach the argument's name.
const QString paramPrefix = QStringLiteral("param:");

// Gives Undefined when no key matches, which a caller can tell from an argument that is present
// but null.
QJsonValue argumentNamed(const QJsonObject &args, const QString &name)
{
    // The exact spelling goes first, so that with both "Speed" and "speed" among the arguments
    // each stays reachable; the loop below would stop at whichever comes first.
    const auto exact = args.constFind(name);
    if (exact != args.constEnd())
        return *exact;
    for (auto it = args.constBegin(); it != args.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return QJsonValue::Undefined;
}

// An empty "tasks" array counts as a missing one, because toArray() gives an empty array for both,
// so "items" is used in either case.
QJsonArray tasksOf(const QJsonObject &definition)
{
    const QJsonArray tasks = definition.value(QStringLiteral("tasks")).toArray();
    return tasks.isEmpty() ? definition.value(QStringLiteral("items")).toArray() : tasks;
}

} // namespace

QJsonObject findRefDefinition(const QJsonArray &catalogue, const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    // An entry that is not an object reads as an empty one, has no name and is passed over; plain
    // text entries are therefore never found here, although refDefinitionKey accepts them.
    for (const QJsonValue &entry : catalogue) {
        const QString entryName = entry.toObject().value(QStringLiteral("name")).toString().trimmed();
        if (!entryName.isEmpty() && entryName.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.toObject();
    }
    return {};
}

// The order of the tasks is kept. The result is empty both for a reference without tasks and for
// one whose elements are all dropped, and nodeBridge treats the two alike.
QJsonArray expandRefTasks(const QJsonObject &definition, const QJsonObject &args)
{
    QJsonArray expanded;
    for (const QJsonValue &task : tasksOf(definition)) {
        if (task.isObject())
            expanded.append(substituteParams(task, args));
    }
    return expanded;
}

// Walks objects and arrays recursively and rebuilds them, leaving the input untouched. The
// argument keeps its JSON type: with args {"speed": 3}, the text " PARAM: Speed " is trimmed,
// loses its first 6 characters, is trimmed again to "Speed" and becomes the number 3.
QJsonValue substituteParams(const QJsonValue &value, const QJsonObject &args)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        // The prefix must open the text, so "at param:speed" is left alone. The original value is
        // returned, with its outer spaces.
        if (!text.startsWith(paramPrefix, Qt::CaseInsensitive))
            return value;
        // The argument goes in as it is, without another pass: one that itself reads "param:x"
        // stays that text, and arguments naming each other cannot loop.
        const QJsonValue argument = argumentNamed(args, text.mid(paramPrefix.size()).trimmed());
        return argument.isUndefined() ? value : argument;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Only the values are replaced; a key that looks like a parameter stays.
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = substituteParams(*it, args);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(substituteParams(element, args));
        return array;
    }
    return value;
}

// For instance {"action": "jump"} becomes {"ref": "jump", "action": "jump", "args": {}}. Keys
// other than these three are dropped.
QJsonObject normalizeActionCall(const QJsonObject &call)
{
    QJsonObject normalized;
    QString ref = call.value(QStringLiteral("ref")).toString();
    if (ref.isEmpty())
        ref = call.value(QStringLiteral("action")).toString();
    if (!ref.isEmpty())
        normalized.insert(QStringLiteral("ref"), ref);
    // Taken as a JSON value rather than as text, so an action that is not a string survives here
    // even though it cannot serve as "ref" above.
    const QJsonValue action = call.value(QStringLiteral("action"));
    if (!action.isUndefined() && !action.isNull())
        normalized.insert(QStringLiteral("action"), action);
    normalized.insert(QStringLiteral("args"), call.value(QStringLiteral("args")).toObject());
    return normalized;
}

// Gives one key for both forms of an entry: the text " Jump" and the object {"name": "jump"} both
// yield "jump", so the two can be compared.
QString refDefinitionKey(const QJsonValue &entry)
{
    if (entry.isObject())
        return entry.toObject().value(QStringLiteral("name")).toString().trimmed().toLower();
    if (entry.isString())
        return entry.toString().trimmed().toLower();
    return {};
}

QJsonArray extractRefDefinitions(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array();
    const QJsonObject object = document.object();
    // An array here wins even when it is empty; "services" is then not looked at.
    const QJsonValue ref = object.value(QStringLiteral("ref"));
    if (ref.isArray())
        return ref.toArray();
    // A missing "services" reads as an empty object, so the chain needs no check of its own.
    const QJsonValue servicesRef = object.value(QStringLiteral("services")).toObject().value(QStringLiteral("ref"));
    if (servicesRef.isArray())
        return servicesRef.toArray();
    return {};
}

// Settles the input's key first, then the call's name, then the destination tasks, and puts the
// three together at the end.
QJsonObject nodeBridge(const PastilleBinding &binding, const QString &title, const QJsonObject &call,
                       const QJsonArray &catalogue)
{
    QString key = binding.stringKey.trimmed();
    bool isJoy = binding.isJoy;
    // A pastille that learnt its input carries the input's key as its title,
    // which then wins over the key stored in the binding.
    if (const auto input = OverlayInputKey::parse(title)) {
        // The key is written anew from the parsed kind and index, so the bridge does not depend on
        // how the title was typed.
        key = OverlayInputKey::text(input->isJoy, input->index);
        isJoy = input->isJoy;
    }
    // With neither a title that parses nor a stored key, the node falls back to input 0 of its
    // kind.
    if (key.isEmpty())
        key = OverlayInputKey::text(isJoy, 0);

    if (call.isEmpty())
        return {};
    QString name = call.value(QStringLiteral("ref")).toString();
    if (name.isEmpty())
        name = call.value(QStringLiteral("action")).toString();
    const QJsonObject args = call.value(QStringLiteral("args")).toObject();
    // "none", in any letter case, stands for no action and is caught before the catalogue is
    // searched, so a reference of that name could not be bound.
    if (name.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return {};

    QJsonArray dst;
    const QJsonObject definition = findRefDefinition(catalogue, name);
    if (definition.isEmpty()) {
        // The engine resolves the reference itself when the bridge runs.
        if (!name.isEmpty())
            dst.append(normalizeActionCall(call));
    } else {
        dst = expandRefTasks(definition, args);
        // A reference without tasks still needs a destination for the engine
        // to keep the bridge: one that never runs.
        if (dst.isEmpty())
            dst.append(QJsonObject {{QStringLiteral("when"), false}});
    }

    QJsonObject bridge {{QStringLiteral("src"), QJsonObject {{QStringLiteral("deviceType"), binding.deviceType},
                                                             {QStringLiteral("deviceId"), binding.deviceId},
                                                             {QStringLiteral("packetId"), binding.packetId},
                                                             {QStringLiteral("stringKey"), key}}},
                        {QStringLiteral("dst"), dst}};
    // Expanded tasks no longer tell which call they came from, so its name and arguments are
    // stored beside them.
    if (!name.isEmpty())
        bridge.insert(QStringLiteral("action"), name);
    if (!args.isEmpty())
        bridge.insert(QStringLiteral("args"), args);
    return bridge;
}

// The other sections are written as empty arrays rather than left out.
QJsonObject mappingExportDocument(const QJsonArray &bridges)
{
    return QJsonObject {{QStringLiteral("signals"), QJsonArray()},
                        {QStringLiteral("onStartup"), QJsonArray()},
                        {QStringLiteral("onClose"), QJsonArray()},
                        {QStringLiteral("timers"), QJsonArray()},
                        {QStringLiteral("bridges"), bridges}};
}

// `document` is set on success only and keeps its former content on failure. It may be null, in
// which case the file is merely checked for being valid JSON.
bool readJsonDocumentFile(const QString &path, QJsonDocument *document, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QObject::tr("Cannot open %1").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QObject::tr("Invalid JSON in %1 (%2)").arg(path, parseError.errorString());
        return false;
    }
    if (document)
        *document = parsed;
    return true;
}

bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error)
{
    QString reason;
    if (AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Indented), &reason))
        return true;
    // The general message comes first and the reason given by AtomicFile follows on a line of its
    // own.
    if (error)
        *error = QObject::tr("Cannot write %1").arg(path) + QLatin1Char('\n') + reason;
    return false;
}

// `keptAside` is filled before the new file is written, so it can name a backup even when the
// result is false because the write then failed.
bool writeMappingFile(const QString &path, const QJsonObject &object, QString *error, QString *keptAside)
{
    if (keptAside)
        keptAside->clear();
    QJsonDocument existing;
    // Valid JSON that is not an object, such as an array, is set aside too. A readable object is
    // overwritten without a backup.
    if (QFileInfo::exists(path) && (!readJsonDocumentFile(path, &existing, nullptr) || !existing.isObject())) {
        // Whatever the operator had there may still be worth mending by hand:
        // it goes aside rather than under the new mapping.
        const QString backup = path + QStringLiteral(".bak");
        // An older copy kept aside gives way to this one.
        if (!QFile::rename(path, backup) && !(QFile::remove(backup) && QFile::rename(path, backup))) {
            if (error)
                *error = QObject::tr("Cannot write %1").arg(path) + QLatin1Char('\n')
                         + QObject::tr("The file there could not be read nor kept aside as %1.")
                               .arg(QDir::toNativeSeparators(backup));
            return false;
        }
        qCWarning(lcGamepadOverlay).noquote()
            << "[InteractiveOverlay] unreadable mapping file kept aside as" << QDir::toNativeSeparators(backup);
        if (keptAside)
            *keptAside = backup;
    }
    return writeJsonObjectFile(path, object, error);
}
