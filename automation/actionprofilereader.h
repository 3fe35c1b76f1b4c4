#pragma once

#include <automation/actionrules.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reads one action profile file into rule records, every record tagged with
// the owner on whose behalf it is loaded. Elements that are malformed are
// refused one by one with a warning; the rest is read. The records are inert:
// the engine connects signals, starts timers and schedules start-up tasks.
class ActionProfileReader
{
public:
    explicit ActionProfileReader(const QObject *owner);

    // False, with the reason logged and nothing read, when the file cannot
    // be opened or its root is not a JSON object.
    bool read(const QString &path);

    const ActionProfile &profile() const { return m_profile; }

private:
    void parseRefs(const QJsonArray &list);
    void parseSignals(const QJsonArray &list);
    void parseTimers(const QJsonArray &list);
    void parseBridges(const QJsonArray &list);
    void parseStartup(const QJsonObject &entry, bool single);

    const QObject *m_owner;
    ActionProfile m_profile;
};
