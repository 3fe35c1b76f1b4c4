#include "jsonlinewriter.h"

#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>

void JsonLineWriter::append(const QJsonObject &object)
{
    appendObject(object);
    m_text.push_back('\n');
}

void JsonLineWriter::appendObject(const QJsonObject &object)
{
    m_text.push_back('{');
    bool first = true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!first)
            m_text.push_back(',');
        first = false;
        appendString(it.key());
        m_text.push_back(':');
        appendValue(it.value());
    }
    m_text.push_back('}');
}

void JsonLineWriter::appendValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        appendNumber(value.toDouble());
        break;
    case QJsonValue::String:
        appendString(value.toString());
        break;
    case QJsonValue::Bool:
        m_text.append(value.toBool() ? "true" : "false");
        break;
    case QJsonValue::Object:
        appendObject(value.toObject());
        break;
    case QJsonValue::Array: {
        m_text.push_back('[');
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                m_text.push_back(',');
            appendValue(array.at(i));
        }
        m_text.push_back(']');
        break;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        m_text.append("null");
        break;
    }
}

void JsonLineWriter::appendNumber(double value)
{
    if (!std::isfinite(value)) {
        m_text.append("null");
        return;
    }
    // Zero has no sign in the output, as in Qt's own writer.
    if (value == 0)
        value = 0;
    char digits[32];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    m_text.append(digits, size_t(result.ptr - digits));
}

void JsonLineWriter::appendString(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    // Room for the worst case (every character escaped as \u00XX) is made
    // once and trimmed after: writing through a pointer beats appending
    // character by character.
    const size_t start = m_text.size();
    m_text.resize(start + 6 * size_t(text.size()) + 2);
    char *out = m_text.data() + start;
    *out++ = '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80) {
            // Text beyond ASCII goes out as UTF-8, surrogate pairs included.
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end).unicode() >= 0x80)
                ++end;
            const QByteArray utf8 = QStringView(text).mid(i, end - i).toUtf8();
            const size_t used = size_t(out - m_text.data());
            m_text.resize(used + size_t(utf8.size()) + 6 * size_t(text.size() - end) + 1);
            out = m_text.data() + used;
            out = std::copy(utf8.begin(), utf8.end(), out);
            i = end - 1;
            continue;
        }
        switch (c) {
        case '"':
        case '\\':
            *out++ = '\\';
            *out++ = char(c);
            break;
        case '\b':
            *out++ = '\\';
            *out++ = 'b';
            break;
        case '\f':
            *out++ = '\\';
            *out++ = 'f';
            break;
        case '\n':
            *out++ = '\\';
            *out++ = 'n';
            break;
        case '\r':
            *out++ = '\\';
            *out++ = 'r';
            break;
        case '\t':
            *out++ = '\\';
            *out++ = 't';
            break;
        default:
            if (c < 0x20) {
                const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out = std::copy(std::begin(escaped), std::end(escaped), out);
            } else {
                *out++ = char(c);
            }
            break;
        }
    }
    *out++ = '"';
    m_text.resize(size_t(out - m_text.data()));
}
