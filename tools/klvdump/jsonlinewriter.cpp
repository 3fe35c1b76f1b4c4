#include "jsonlinewriter.h"

#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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
    // The text Qt's own writer gives, so that a dump compares byte for byte
    // with one made before. Whole numbers up to 2^53 go out as integers (zero
    // without its sign); any other number with its shortest round-trip
    // digits, in decimal or in exponent form, whichever is shorter.
    char text[32];
    if (std::trunc(value) == value && std::abs(value) <= 9007199254740992.0) {
        const std::to_chars_result result = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        m_text.append(text, size_t(result.ptr - text));
        return;
    }
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view scientific(text, size_t(result.ptr - text));
    const bool negative = scientific.front() == '-';
    const size_t e = scientific.find('e');
    const std::string_view mantissa = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), result.ptr, exponent);

    // The mantissa's digits without its point: at most 17 of them.
    char digitText[24];
    digitText[0] = mantissa.front();
    const std::string_view fraction = mantissa.substr(std::min<size_t>(2, mantissa.size()));
    fraction.copy(digitText + 1, fraction.size());
    const std::string_view digits(digitText, fraction.size() + 1);
    const int count = int(digits.size());
    // The decimal point sits after `point` digits (before them when negative).
    const int point = exponent + 1;
    // Characters the exponent form has beyond the decimal form's digits:
    // "e", its sign and at least two digits, less a decimal point that one of
    // the forms omits.
    int bias = 4;
    if (count <= point && count > 1)
        ++bias;
    else if (count == 1 && point <= 0)
        --bias;
    const bool decimal = point <= 0 ? 1 - point <= bias : point <= count + bias;
    if (negative)
        m_text.push_back('-');
    if (!decimal) {
        m_text.append(mantissa);
        m_text.append(scientific.substr(e));
    } else if (point <= 0) {
        m_text.append("0.");
        m_text.append(size_t(-point), '0');
        m_text.append(digits);
    } else if (point < count) {
        m_text.append(digits.substr(0, size_t(point)));
        m_text.push_back('.');
        m_text.append(digits.substr(size_t(point)));
    } else {
        m_text.append(digits);
        m_text.append(size_t(point - count), '0');
    }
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
    const char16_t *in = QStringView(text).utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        // Printable ASCII other than the quote and the backslash, by far the
        // most common, goes out as it is.
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            *out++ = char(c);
            continue;
        }
        if (c >= 0x80) {
            // Text beyond ASCII goes out as UTF-8, surrogate pairs included.
            qsizetype end = i + 1;
            while (end < text.size() && in[end] >= 0x80)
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
