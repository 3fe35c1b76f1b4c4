#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QVariant>

#include <memory>

// Records a signal that another thread sends, such as a decoder thread's
// signal for every frame. QSignalSpy appends to itself on the sending thread,
// so a test that reads it while the signal keeps coming races with that
// thread; this spy keeps the arguments under a lock and hands out copies.
template<typename Object, typename... Args>
class ThreadSignalSpy
{
public:
    ThreadSignalSpy(Object *sender, void (Object::*signal)(Args...))
    {
        // The lambda owns the record: a signal that races with the spy's end
        // still has somewhere to go.
        QObject::connect(
            sender, signal, &m_receiver,
            [record = m_record](Args... args) {
                QMutexLocker lock(&record->mutex);
                record->calls.append(QVariantList {QVariant::fromValue(args)...});
            },
            Qt::DirectConnection);
    }

    QList<QVariantList> calls() const
    {
        QMutexLocker lock(&m_record->mutex);
        return m_record->calls;
    }

    qsizetype count() const { return calls().size(); }
    bool contains(const QVariantList &arguments) const { return calls().contains(arguments); }

    void clear()
    {
        QMutexLocker lock(&m_record->mutex);
        m_record->calls.clear();
    }

private:
    struct Record
    {
        QMutex mutex;
        QList<QVariantList> calls;
    };

    const std::shared_ptr<Record> m_record = std::make_shared<Record>();
    QObject m_receiver;
};
