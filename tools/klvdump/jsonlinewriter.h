#pragma once

#include <QJsonObject>

#include <string>

// Writes JSON objects as compact text, one per line, into a buffer that is
// reused from one object to the next: no document is built, numbers go out
// in their shortest form that reads back to the same double, and a number
// that is not finite goes out as null (JSON has no NaN).
class JsonLineWriter
{
public:
    // Appends the object's text and a line feed.
    void append(const QJsonObject &object);

    const std::string &text() const { return m_text; }
    // Empties the text, keeping its room for the next lines.
    void clear() { m_text.clear(); }

private:
    void appendValue(const QJsonValue &value);
    void appendObject(const QJsonObject &object);
    void appendString(const QString &text);
    void appendNumber(double value);

    std::string m_text;
};
