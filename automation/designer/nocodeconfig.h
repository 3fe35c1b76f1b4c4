#pragma once

#include <interfaces/icominterface.h>

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The contents of one action profile in typed containers, one per section.
// A plain holder: nothing in the program fills or reads it, and the engine
// reads profiles into records of its own.
class NoCodeConfig : public QObject
{
    Q_OBJECT

public:
    // One task's fields.
    struct Task
    {
        QString invoke;
        QString prop;
        QString deviceType;
        QString deviceName;
        QString packetName;
        QString stringKey;
        QJsonValue value;
        QJsonValue condition;
        int deviceId = -1;
        int packetId = -1;
    };

    // A task in a list, with its place and the edge it fires on in a bridge.
    struct TaskEntry
    {
        int order = 0;
        Task task;
        QString edge;
    };

    // "refs"
    struct Reference
    {
        QString name;
        QString deviceType;
        QList<Task> tasks;
    };

    // "onStartup"
    struct StartupEntry
    {
        int afterMs = 0;
        QList<TaskEntry> tasks;
    };

    // "signals"
    struct SignalRule
    {
        QString objectName;
        QString signalName;
        QList<TaskEntry> tasks;
    };

    // "timers"
    struct TimerRule
    {
        QString timerName;
        int periodMs = 0;
        QList<TaskEntry> tasks;
    };

    // "bridges": the source, by identifiers or names, and the destinations.
    struct Bridge
    {
        IComInterface::DeviceType deviceType = IComInterface::userType;
        int deviceId = -1;
        QString deviceName;
        int packetId = -1;
        QString packetName;
        QString stringKey;
        QList<TaskEntry> dst;
    };

    Q_INVOKABLE explicit NoCodeConfig(QObject *parent = nullptr);

    QMap<QString, Reference> references;
    QList<StartupEntry> startupEntries;
    QList<TaskEntry> closeTasks;
    QList<SignalRule> signalRules;
    QList<TimerRule> timerRules;
    QList<Bridge> bridges;
};
