/*
 * Mirrors a property between two objects. bind() checks that the source has it with a notify
 * signal, creates a link owned by the target, copies the value once, then connects the signal to
 * copy().
 */
#include "propertylink.h"

#include <QDebug>
#include <QMetaProperty>

PropertyLink::PropertyLink(QObject *source, QObject *target, const char *name)
    : QObject(target)
    , m_source(source)
    , m_name(name)
{
}

bool PropertyLink::bind(QObject *source, QObject *target, const char *name)
{
    const QMetaObject *meta = source->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).hasNotifySignal()) {
        qWarning() << "[GeoMapWidget] no notifying property" << name << "on" << meta->className();
        return false;
    }
    auto *link = new PropertyLink(source, target, name);
    link->copy();
    // Looked up by signature text, so renaming copy() breaks the link only at run time.
    const QMetaMethod slot = link->metaObject()->method(link->metaObject()->indexOfSlot("copy()"));
    QObject::connect(source, meta->property(index).notifySignal(), link, slot);
    return true;
}

void PropertyLink::copy()
{
    parent()->setProperty(m_name.constData(), m_source->property(m_name.constData()));
}
