#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QVariant>

#include <functional>

// Records every emission of one signal of one object, with its arguments, so
// that the action engine can run the rule's tasks later from its own timer and
// never inside the emission.
//
// The spy connects directly, so it records in the emitting thread; the records
// are guarded so that a sender living on another thread cannot corrupt them
// while the engine drains them on the GUI thread.
class SignalSpy : public QObject
{
public:
    // signal is in the SIGNAL-macro form: the digit 2 followed by the signature.
    SignalSpy(QObject *target, const char *signal, std::function<void()> callback = {});
    ~SignalSpy() override;

    // The normalised signature of the watched signal; empty when the spy could
    // not connect.
    QByteArray signature() const { return m_signature; }
    QList<int> argumentTypes() const { return m_types; }

    bool hasRecords() const;
    int recordCount() const;
    // Removes and returns the oldest record; empty when there is none.
    QVariantList takeFirst();

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    void record(void **arguments);

    mutable QMutex m_mutex;
    QList<QVariantList> m_records;
    QByteArray m_signature;
    QList<int> m_types;
    std::function<void()> m_callback;
};
