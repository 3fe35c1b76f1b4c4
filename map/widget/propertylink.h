#pragma once

#include <QByteArray>
#include <QObject>

// Keeps one property of a target equal to the property of the same name of a
// source: copies it once now, then again on every notify signal of the
// source's property. Names go through the meta-object system, so either side
// can be any QObject. The link is a child of the target.
class PropertyLink : public QObject
{
    Q_OBJECT

public:
    // False (and a warning) when the source has no such notifying property.
    static bool bind(QObject *source, QObject *target, const char *name);

private Q_SLOTS:
    void copy();

private:
    PropertyLink(QObject *source, QObject *target, const char *name);

    QObject *m_source;
    QByteArray m_name;
};
