/*
 * Collects the parameters of the ROS 2 nodes through a chain of asynchronous requests: node list,
 * then for each node its parameter names, their values and their descriptors, each request sent
 * from the callback of the one before. The results fill m_parameters and m_declaredTypes under the
 * same full name. Edits take the opposite path: queueValue converts them with the declared type
 * into m_pending, and savePending regroups them by node. Setting an address creates the client,
 * and refresh does nothing until that client is connected. Each discovery callback compares the
 * number it captured with m_discovery before touching shared state.
 */
#include "rosparamcatalogue.h"

#include "rosbridgeclient.h"
#include "rosparamtype.h"
#include "rosparamvalue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace RosParamType;

// Parameter values and descriptors both carry their type code under this member.
const QString typeKey = QStringLiteral("type");

// The five array types share the name "list", which is enough to choose an editor; the exact
// element type stays in m_declaredTypes for writing back.
QString typeName(int typeCode)
{
    switch (typeCode) {
    case Bool:
        return QStringLiteral("bool");
    case Integer:
        return QStringLiteral("int");
    case Double:
        return QStringLiteral("double");
    case String:
        return QStringLiteral("string");
    case ByteArray:
    case BoolArray:
    case IntegerArray:
    case DoubleArray:
    case StringArray:
        return QStringLiteral("list");
    default:
        return QStringLiteral("null");
    }
}

// ROS 2 integers are 64-bit: one that JSON carried as an integer is taken
// whole, not through a double that would round it past 2^53. A fractional
// number is truncated toward zero.
qint64 toInteger(const QJsonValue &value)
{
    const double number = value.toDouble();
    // Converting NaN to an integer is undefined in C++, so it is caught before the cast below.
    if (std::isnan(number))
        return 0;
    // As a double this literal rounds up to 2^63, one more than qint64 can hold. The comparison is
    // therefore >=: 2^63 itself must be clamped, not cast.
    constexpr double limit = 9223372036854775807.0;
    const qint64 truncated = number >= limit    ? std::numeric_limits<qint64>::max()
                             : number <= -limit ? std::numeric_limits<qint64>::min()
                                                : qint64(number);
    // The truncated number serves only as the fallback for a value that is no whole 64-bit number:
    // 2.7 gives 2 and -2.7 gives -2, while a string gives 0.
    return value.toInteger(truncated);
}

// Out-of-range numbers stop at the nearest limit instead of wrapping: 3000000000 becomes
// 2147483647.
qint32 toInteger32(const QJsonValue &value)
{
    return qint32(
        std::clamp<qint64>(toInteger(value), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// A missing member or one that is no array yields an empty list, not an invalid value.
template<typename Convert>
QVariantList listOf(const QJsonValue &array, Convert convert)
{
    QVariantList list;
    for (const QJsonValue &element : array.toArray())
        list.append(convert(element));
    return list;
}

bool isDouble(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

// The first element alone decides the type for the whole list.
int arrayTypeOf(const QVariantList &list)
{
    // With no element to judge by, an empty list counts as a string array.
    if (list.isEmpty())
        return StringArray;
    const QVariant &first = list.first();
    // A bool also converts to qlonglong, so it has to be tested before the integer case; doubles
    // are kept out of that case for the same reason.
    if (first.metaType().id() == QMetaType::Bool)
        return BoolArray;
    if (!isDouble(first) && first.canConvert<qlonglong>())
        return IntegerArray;
    if (isDouble(first))
        return DoubleArray;
    return StringArray;
}

QJsonArray arrayOf(const QVariantList &list, int type)
{
    QJsonArray array;
    for (const QVariant &element : list) {
        switch (type) {
        case BoolArray:
            array.append(element.toBool());
            break;
        case IntegerArray:
            array.append(element.toLongLong());
            break;
        case DoubleArray:
            array.append(element.toDouble());
            break;
        default:
            array.append(element.toString());
            break;
        }
    }
    return array;
}

// A value as a log line shows it: its JSON text, strings quoted.
QString shownValue(const QVariant &value)
{
    // A JSON document holds only an array or an object at its top, so the value is wrapped in a
    // one-element array and the two brackets are cut off again: [1.5] becomes 1.5.
    const QByteArray json = QJsonDocument(QJsonArray {QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

RosParamCatalogue::RosParamCatalogue(QObject *parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<RosParamCatalogue::ParamInfo>("RosParamCatalogue::ParamInfo");
    Q_UNUSED(registered)
}

// The client is a child and is deleted by QObject. Edits still queued are dropped, not written.
RosParamCatalogue::~RosParamCatalogue() = default;

void RosParamCatalogue::setFilterConfigFile(const QString &path)
{
    if (path == m_filterConfigFile)
        return;
    m_filterConfigFile = path;
    Q_EMIT filterConfigFileChanged();
}

void RosParamCatalogue::setRosUrl(const QUrl &url)
{
    // Setting the default empty address again stops here and creates no client, which is why the
    // other methods test m_client for null.
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
    recreateClient();
}

void RosParamCatalogue::recreateClient()
{
    ++m_discovery;
    if (m_client) {
        // This may run inside the old client's own message handling (an
        // owner changing the address from a discovery signal): it is
        // silenced now and deleted once that handling has returned.
        m_client->disconnect(this);
        // This is the opposite direction: it drops the two lambdas connected below with the client
        // as context. Otherwise the old client would follow new paths and addresses until its
        // deletion.
        disconnect(m_client);
        m_client->deleteLater();
    }
    RosBridgeClient *client = new RosBridgeClient(this);
    m_client = client;
    // The filter path is handed over before the address, so that it is already set when the client
    // learns where to connect.
    client->setFilterConfigFile(m_filterConfigFile);
    connect(this, &RosParamCatalogue::filterConfigFileChanged, client,
            [this, client] { client->setFilterConfigFile(m_filterConfigFile); });
    client->setRosUrl(m_rosUrl);
    connect(this, &RosParamCatalogue::rosUrlChanged, client, [this, client] { client->setRosUrl(m_rosUrl); });
    connect(client, &RosBridgeClient::connected, this, &RosParamCatalogue::refresh, Qt::UniqueConnection);
}

void RosParamCatalogue::refresh()
{
    if (!m_client || !m_client->isConnected())
        return;
    m_parameters.clear();
    // Unsaved edits are lost on each refresh, including the one a reconnection starts.
    m_pending.clear();
    m_declaredTypes.clear();
    // Callbacks of the earlier discovery return without counting down, so the count has to restart
    // from zero here.
    m_nodesInProgress = 0;
    const quint64 discovery = ++m_discovery;
    m_client->listNodes([this, discovery](const QList<QString> &nodes, bool ok) {
        if (!ok || discovery != m_discovery)
            return;
        for (const QString &node : nodes)
            discoverNode(node);
    });
}

// The order of the kept names links the three replies: entry i of the values and of the
// descriptors belongs to name i.
void RosParamCatalogue::discoverNode(const QString &node)
{
    const quint64 discovery = m_discovery;
    m_client->listNodeParameters(node, [this, node, discovery](const QList<QString> &names, bool ok) {
        // A node that stops here, or whose names are all excluded, has not been counted yet and so
        // must not call nodeFinished.
        if (!ok || discovery != m_discovery)
            return;
        QList<QString> kept;
        for (const QString &name : names) {
            if (!m_client->isParamExcluded(node, name))
                kept.append(name);
        }
        if (kept.isEmpty())
            return;
        ++m_nodesInProgress;
        m_client->getNodeParameters(node, kept, [this, node, kept, discovery](const QJsonArray &values, bool ok) {
            if (discovery != m_discovery)
                return;
            // The node is already counted, so a failure must still count it down or catalogueReady
            // would not come.
            if (!ok) {
                nodeFinished();
                return;
            }
            m_client->describeNodeParameters(
                node, kept, [this, node, kept, values, discovery](const QJsonArray &descriptors, bool ok) {
                    if (discovery != m_discovery)
                        return;
                    if (ok) {
                        for (int i = 0; i < kept.size(); ++i) {
                            // A reply shorter than the name list is harmless to index:
                            // QJsonArray::at gives an undefined value past the end, which ends up
                            // as NotSet here and as an invalid value below.
                            const int declared = descriptors.at(i).toObject().value(typeKey).toInt(NotSet);
                            const QJsonObject value = values.at(i).toObject();
                            const ParamInfo info {node, kept.at(i), typeName(declared), fromParameterValue(value)};
                            const QString fullName = node + QLatin1Char('/') + info.name;
                            m_parameters.insert(fullName, info);
                            // Both maps are filled before the signal, so a slot can already call
                            // queueValue for this parameter.
                            m_declaredTypes.insert(fullName,
                                                   declared != NotSet ? declared : value.value(typeKey).toInt(NotSet));
                            Q_EMIT parameterDiscovered(fullName, info);
                            // An owner may have moved to another board
                            // from that signal: this discovery is over.
                            if (discovery != m_discovery)
                                return;
                        }
                    }
                    nodeFinished();
                });
        });
    });
}

// Nodes are counted only once their names arrive, so catalogueReady can come several times in one
// discovery: if one node finishes before the names of the next arrive, the count goes 1, 0, 1, 0
// and the signal is sent twice.
void RosParamCatalogue::nodeFinished()
{
    if (--m_nodesInProgress <= 0)
        Q_EMIT catalogueReady();
}

void RosParamCatalogue::queueValue(const QString &fullName, const QVariant &value)
{
    if (!m_parameters.contains(fullName))
        return;
    const int declared = m_declaredTypes.value(fullName, NotSet);
    const std::optional<QJsonObject> written = RosParamValue::toType(value, declared);
    if (!written) {
        m_pending.remove(fullName);
        if (value.isValid())
            qWarning().noquote() << QStringLiteral(
                                        "[RosParamCatalogue] %1: %2 does not fit the parameter's type (%3); "
                                        "nothing is queued for it")
                                        .arg(fullName, shownValue(value), RosParamValue::typeName(declared));
        else
            qWarning().noquote() << QStringLiteral(
                                        "[RosParamCatalogue] %1: the editor holds no value to write "
                                        "(incomplete or out of range); nothing is queued for it")
                                        .arg(fullName);
        Q_EMIT valueRefused(fullName, value, declared);
        return;
    }
    // A later edit replaces the earlier one for the same parameter. m_parameters keeps the
    // discovered value until the next refresh.
    m_pending.insert(fullName, *written);
    Q_EMIT parameterQueued(fullName, value);
}

void RosParamCatalogue::savePending()
{
    if (!m_client || m_pending.isEmpty())
        return;
    QHash<QString, QJsonArray> byNode;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        // Node names contain slashes themselves, so the last one divides: "/arm/driver/speed"
        // gives node "/arm/driver" and name "speed". With the only slash in front, as in "/speed",
        // the node is "/".
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString node = slash > 0 ? it.key().left(slash) : QStringLiteral("/");
        byNode[node].append(
            QJsonObject {{QStringLiteral("name"), it.key().mid(slash + 1)}, {QStringLiteral("value"), it.value()}});
    }
    for (auto it = byNode.cbegin(); it != byNode.cend(); ++it) {
        m_client->setNodeParameters(it.key(), it.value(), [](const QJsonArray &, bool ok) {
            if (!ok)
                qWarning() << "setNodeParameters failed";
        });
    }
    // The queue is emptied without waiting for the replies; a failed write is logged but not
    // queued again.
    m_pending.clear();
}

// Only the member that the type code names is read. Arrays all become a QVariantList, string
// arrays included, the type the form checks for before turning elements into texts. An unset or
// unknown code gives an invalid value.
QVariant RosParamCatalogue::fromParameterValue(const QJsonObject &value)
{
    switch (value.value(typeKey).toInt(NotSet)) {
    case Bool:
        return value.value(QStringLiteral("bool_value")).toBool();
    case Integer:
        return qlonglong(toInteger(value.value(QStringLiteral("integer_value"))));
    case Double:
        return value.value(QStringLiteral("double_value")).toDouble();
    case String:
        return value.value(QStringLiteral("string_value")).toString();
    case ByteArray:
        return listOf(value.value(QStringLiteral("byte_array_value")),
                      [](const QJsonValue &e) { return QVariant(int(toInteger32(e))); });
    case BoolArray:
        return listOf(value.value(QStringLiteral("bool_array_value")),
                      [](const QJsonValue &e) { return QVariant(e.toBool()); });
    case IntegerArray:
        return listOf(value.value(QStringLiteral("integer_array_value")),
                      [](const QJsonValue &e) { return QVariant(qlonglong(toInteger(e))); });
    case DoubleArray:
        return listOf(value.value(QStringLiteral("double_array_value")),
                      [](const QJsonValue &e) { return QVariant(e.toDouble()); });
    case StringArray:
        return listOf(value.value(QStringLiteral("string_array_value")),
                      [](const QJsonValue &e) { return QVariant(e.toString()); });
    default:
        return QVariant();
    }
}

// The type follows from the value alone: an int 5 becomes an integer even if the parameter was
// declared double. queueValue uses RosParamValue::toType instead, which is given the declared
// type.
QJsonObject RosParamCatalogue::toParameterValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return {{typeKey, Bool}, {QStringLiteral("bool_value"), value.toBool()}};
    case QMetaType::Double:
    case QMetaType::Float:
        return {{typeKey, Double}, {QStringLiteral("double_value"), value.toDouble()}};
    // Text needs its own case, since the default branch would turn "12" into the integer 12.
    case QMetaType::QString:
        return {{typeKey, String}, {QStringLiteral("string_value"), value.toString()}};
    case QMetaType::QStringList:
        return {{typeKey, StringArray},
                {QStringLiteral("string_array_value"), QJsonArray::fromStringList(value.toStringList())}};
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        const int type = arrayTypeOf(list);
        return {{typeKey, type}, {RosParamValue::arrayMember(type), arrayOf(list, type)}};
    }
    // Other types are written as integers if they convert to one; a value that does not gives an
    // empty object, without even a type member.
    default: {
        bool ok = false;
        const qlonglong integer = value.toLongLong(&ok);
        if (!ok)
            return {};
        return {{typeKey, Integer}, {QStringLiteral("integer_value"), integer}};
    }
    }
}
