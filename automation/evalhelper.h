#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Reads a Qt property of any named object of the application for the action
// engine's scripts, which call it as state("objectName.propertyName").
class EvalHelper : public QObject
{
    Q_OBJECT

public:
    // The helper lives under root, the object below which names are searched
    // first.
    explicit EvalHelper(QObject *root);

    // The property of the first descendant of the root with that object name,
    // else of the first application widget with that name; invalid when the
    // spec has no object part, the object cannot be found or it has no such
    // property.
    Q_INVOKABLE QVariant state(QString spec);

private:
    QObject *m_root;
};
