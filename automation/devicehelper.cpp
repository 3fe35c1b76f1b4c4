#include "devicehelper.h"

#include <QMetaEnum>

#include <algorithm>

namespace {

// The words scripts may use for the device types: the contract's names,
// compared after trimming and without regard to case, so "userType" and
// " GPS " are accepted.
bool deviceTypeFromWord(const QString &word, IComInterface::DeviceType *type)
{
    const QString wanted = word.trimmed();
    const QMetaEnum types = QMetaEnum::fromType<IComInterface::DeviceType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        if (wanted.compare(QLatin1String(types.key(i)), Qt::CaseInsensitive) == 0) {
            *type = IComInterface::DeviceType(types.value(i));
            return true;
        }
    }
    return false;
}

// Keeps each value of an interface's notification under its key; a name
// without a value (or a value without a name) is dropped.
template<typename KeyOf>
void storeValues(QHash<QString, QVariant> &cache, IComInterface *iface, const QStringList &names,
                 const QVariantList &values, KeyOf keyOf)
{
    if (!iface)
        return;
    const int type = iface->deviceType();
    const qsizetype count = std::min(names.size(), values.size());
    for (qsizetype i = 0; i < count; ++i)
        cache.insert(keyOf(type, names.at(i)), values.at(i));
}

} // namespace

DeviceHelper::DeviceHelper(QObject *parent)
    : QObject(parent)
{
}

DeviceHelper::~DeviceHelper()
{
    for (const QPointer<IComInterface> &iface : std::as_const(m_registry)) {
        if (iface)
            disconnect(iface.data(), nullptr, this, nullptr);
    }
}

// The names are joined, never substituted into a pattern, so that a percent
// sign inside a device or property name is kept as it is.
QString DeviceHelper::idKey(int type, int deviceId, int catId, const QString &propertyName)
{
    return QLatin1Char('T') + QString::number(type) + QLatin1Char('|') + QString::number(deviceId) + QLatin1Char('|')
           + QString::number(catId) + QLatin1Char('|') + propertyName;
}

QString DeviceHelper::nameKey(int type, const QString &deviceName, const QString &catName, const QString &propertyName)
{
    return QLatin1Char('T') + QString::number(type) + QLatin1Char('|') + deviceName.trimmed().toLower()
           + QLatin1Char('|') + catName.trimmed().toLower() + QLatin1Char('|') + propertyName.trimmed().toLower();
}

void DeviceHelper::onDataChangedId(IComInterface *iface, int deviceId, int catId, QStringList names,
                                   QVariantList values)
{
    storeValues(m_idCache, iface, names, values,
                [&](int type, const QString &name) { return idKey(type, deviceId, catId, name); });
}

void DeviceHelper::onDataChangedName(IComInterface *iface, QString deviceName, QString catName, QStringList names,
                                     QVariantList values)
{
    storeValues(m_nameCache, iface, names, values,
                [&](int type, const QString &name) { return nameKey(type, deviceName, catName, name); });
}

void DeviceHelper::addDevice(IComInterface *iface)
{
    if (!iface)
        return;
    for (const QPointer<IComInterface> &known : std::as_const(m_registry)) {
        if (known.data() == iface)
            return;
    }
    m_registry.append(iface);

    connect(iface, qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged), this,
            [this, iface](int deviceId, int catId, const QStringList &names, const QVariantList &values) {
                onDataChangedId(iface, deviceId, catId, names, values);
            });
    connect(
        iface, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged), this,
        [this, iface](const QString &deviceName, const QString &catName, const QStringList &names,
                      const QVariantList &values) { onDataChangedName(iface, deviceName, catName, names, values); });
    // The interface is half destroyed when this arrives: only its address is
    // used from there on.
    connect(iface, &QObject::destroyed, this, [this, iface] { removeDevice(iface); });

    Q_EMIT deviceAdded(iface);
}

void DeviceHelper::removeDevice(IComInterface *iface)
{
    if (!iface)
        return;
    // While the interface is being destroyed its guarded pointer already reads
    // null; dropping every dead entry takes it out just the same.
    disconnect(iface, nullptr, this, nullptr);
    m_registry.removeIf([iface](const QPointer<IComInterface> &known) { return !known || known.data() == iface; });
    Q_EMIT deviceRemoved(iface);
}

QVariant DeviceHelper::getById(IComInterface::DeviceType type, int deviceId, int catId, QString propertyName,
                               QVariant defaultValue)
{
    const auto it = m_idCache.constFind(idKey(type, deviceId, catId, propertyName));
    return it == m_idCache.constEnd() ? defaultValue : it.value();
}

QVariant DeviceHelper::getByName(IComInterface::DeviceType type, QString deviceName, QString catName,
                                 QString propertyName, QVariant defaultValue)
{
    const QString key = nameKey(type, deviceName, catName, propertyName);
    const auto it = m_nameCache.constFind(key);
    if (it != m_nameCache.constEnd())
        return it.value();

    // Asking an interface may run code of its own: walk a copy.
    const QList<QPointer<IComInterface>> registry = m_registry;
    for (const QPointer<IComInterface> &iface : registry) {
        if (!iface || iface->deviceType() != type)
            continue;
        const QVariant answer = iface->value(deviceName, catName, propertyName);
        if (answer.isValid()) {
            m_nameCache.insert(key, answer);
            return answer;
        }
    }
    return defaultValue;
}

QVariant DeviceHelper::device(QString typeStr, int deviceId, int catId, QString propertyName, QString deviceName,
                              QString catName, QVariant defaultValue)
{
    IComInterface::DeviceType type;
    if (!deviceTypeFromWord(typeStr, &type))
        return defaultValue;
    if (deviceName.isEmpty() || catName.isEmpty())
        return getById(type, deviceId, catId, propertyName, defaultValue);
    return getByName(type, deviceName, catName, propertyName, defaultValue);
}
