/*
 * Hooks a signal by its index, without a declared slot, and stores a copy of the arguments of each
 * emission. The constructor checks and connects; an emission then comes through qt_metacall to
 * record, which reads the arguments by the types gathered at construction. The mutex guards the
 * record list, and the readers take it on each call.
 */
#include "signalspy.h"

#include <QMetaMethod>
#include <QMutexLocker>

SignalSpy::SignalSpy(QObject *target, const char *signal, std::function<void()> callback)
    : m_callback(std::move(callback))
{
    if (!target) {
        qWarning("SignalSpy: Cannot spy on a null object");
        return;
    }
    if (!signal) {
        qWarning("SignalSpy: Null signal name is not valid");
        return;
    }
    // QSIGNAL_CODE is 2, so SIGNAL(clicked(bool)) arrives as "2clicked(bool)"; the digit is
    // dropped before the lookup.
    if (signal[0] != '0' + QSIGNAL_CODE) {
        qWarning("SignalSpy: Not a valid signal, use the SIGNAL macro");
        return;
    }

    const QByteArray normalised = QMetaObject::normalizedSignature(signal + 1);
    const QMetaObject *meta = target->metaObject();
    const int signalIndex = meta->indexOfSignal(normalised.constData());
    if (signalIndex < 0) {
        qWarning("SignalSpy: No such signal: '%s'", normalised.constData());
        return;
    }

    // Our own recording entry is the first method index after QObject's.
    const int ownIndex = QObject::staticMetaObject.methodCount();
    if (!QMetaObject::connect(target, signalIndex, this, ownIndex, Qt::DirectConnection, nullptr)) {
        qWarning("SignalSpy: QMetaObject::connect returned false. Unable to connect.");
        return;
    }

    m_signature = normalised;
    const QMetaMethod method = meta->method(signalIndex);
    for (int i = 0; i < method.parameterCount(); ++i) {
        QMetaType type = method.parameterMetaType(i);
        if (!type.isValid()) {
            // Asks the target's own meta-call to register the type; the answer lands in type, for
            // the argument at i.
            void *argv[] = {&type, &i};
            QMetaObject::metacall(target, QMetaObject::RegisterMethodArgumentMetaType, signalIndex, argv);
        }
        if (!type.isValid()) {
            qWarning(
                "SignalSpy: Unable to handle parameter '%s' of type '%s' of method '%s', use qRegisterMetaType to "
                "register it.",
                method.parameterNames().at(i).constData(), method.parameterTypes().at(i).constData(),
                method.name().constData());
        }
        // An unknown type is kept too, so that entry i still belongs to argument i.
        m_types.append(type.id());
    }
}

SignalSpy::~SignalSpy() = default;

bool SignalSpy::hasRecords() const
{
    QMutexLocker lock(&m_mutex);
    return !m_records.isEmpty();
}

int SignalSpy::recordCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_records.size());
}

QVariantList SignalSpy::takeFirst()
{
    QMutexLocker lock(&m_mutex);
    // A signal without arguments also records an empty list: ask hasRecords to tell that from no
    // record.
    if (m_records.isEmpty())
        return {};
    return m_records.takeFirst();
}

int SignalSpy::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject takes off its own methods first, so the index connected in the constructor arrives
    // here as 0.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0)
        return id;
    if (call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id == 0) {
        record(arguments);
        return -1;
    }
    return id - 1;
}

void SignalSpy::record(void **arguments)
{
    QVariantList values;
    values.reserve(m_types.size());
    for (int i = 0; i < m_types.size(); ++i) {
        const int type = m_types.at(i);
        // arguments[0] is the return slot, hence i + 1. A QVariant is copied as it is, not wrapped
        // in another one.
        if (type == QMetaType::QVariant)
            values.append(*reinterpret_cast<const QVariant *>(arguments[i + 1]));
        else
            values.append(QVariant(QMetaType(type), arguments[i + 1]));
    }
    {
        QMutexLocker lock(&m_mutex);
        m_records.append(values);
    }
    // Called after unlocking: the mutex is not recursive, so a callback that reads the spy would
    // deadlock under it.
    if (m_callback)
        m_callback();
}
