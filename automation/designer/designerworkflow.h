#pragma once

#include <QList>
#include <QString>

// One row of the designer's action table: one task of the profile.
struct DesignerAction
{
    enum Kind { Device = 0, Prop = 1, Invoke = 2, ValueProp = 3, ValueTransform = 4 };

    Kind kind = Device;
    QString deviceType;
    int deviceId = 0;
    int packetId = 0;
    QString stringKey;
    // Value or expression; an Invoke action has none.
    QString value;
    // Object name, a dot and property name.
    QString prop;
    // Object name, a dot and method name.
    QString invoke;
};

// One trigger of the profile with its options and the actions it runs. Every
// field is kept whatever the kind, so that switching the kind back and forth
// in the editor loses nothing; only the fields of the kind reach the profile.
struct DesignerWorkflow
{
    enum Kind { Signal = 0, Bridge = 1, Timer = 2, Startup = 3 };

    QString name = QStringLiteral("Workflow");
    Kind kind = Signal;
    QString objectName;
    // "2" followed by the normalized signature, as the engine's signal spy takes it.
    QString signalName;
    QString deviceType;
    // Negative means not set.
    int deviceId = -1;
    int packetId = -1;
    QString stringKey;
    QString timerName;
    int periodMs = 1000;
    int afterMs = 0;
    bool edgeEnabled = false;
    QString edge = QStringLiteral("rising");
    bool transformEnabled = false;
    QString transform = QStringLiteral("transform( arg_0 )");
    QList<DesignerAction> actions;
};
