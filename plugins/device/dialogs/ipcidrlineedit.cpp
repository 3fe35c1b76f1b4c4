/*
 * Keeps a fixed head and tail around one editable number by rebuilding the whole text after each
 * edit. onTextEdited() strips the head and tail, keeps the ASCII digits left over and stores them
 * as m_hostNumber, or clears m_hasHost when none remain; rebuild() then writes the text from those
 * fields. The cursor is held between the two fixed parts.
 */
#include "ipcidrlineedit.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {
constexpr int lowestHost = 1;
constexpr int highestHost = 254;
} // namespace

IpCidrLineEdit::IpCidrLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { onTextEdited(text); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { confineCursor(); });
}

void IpCidrLineEdit::setParts(const QString &head, int prefixLength, int hostNumber)
{
    m_head = head;
    m_tail = QLatin1Char('/') + QString::number(prefixLength);
    m_hostNumber = hostNumber;
    m_hasHost = true;
    rebuild();
}

void IpCidrLineEdit::setPrefixLength(int prefixLength)
{
    m_tail = QLatin1Char('/') + QString::number(prefixLength);
    rebuild();
}

QString IpCidrLineEdit::address() const
{
    return m_hasHost ? m_head + QString::number(m_hostNumber) : QString();
}

void IpCidrLineEdit::rebuild()
{
    // setText() moves the cursor, so without this flag confineCursor() would act before the final
    // position is set.
    m_rewriting = true;
    const QString number = m_hasHost ? QString::number(m_hostNumber) : QString();
    setText(m_head + number + m_tail);
    setCursorPosition(int(m_head.size() + number.size()));
    m_rewriting = false;
}

void IpCidrLineEdit::onTextEdited(const QString &text)
{
    if (m_rewriting)
        return;
    QString middle = text;
    if (middle.startsWith(m_head))
        middle.remove(0, m_head.size());
    if (middle.endsWith(m_tail))
        middle.chop(m_tail.size());
    QString digits;
    for (const QChar c : std::as_const(middle)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.isEmpty()) {
        m_hasHost = false;
    } else {
        bool ok = false;
        const int value = digits.toInt(&ok);
        // Typing 9 after 25 gives 259, stored as 254; 0 becomes 1. Digits too many for an int
        // leave the former number.
        if (ok)
            m_hostNumber = std::max(lowestHost, std::min(value, highestHost));
        m_hasHost = true;
    }
    rebuild();
}

void IpCidrLineEdit::confineCursor()
{
    if (m_rewriting)
        return;
    const int headEnd = int(m_head.size());
    const int tailStart = int(text().size() - m_tail.size());
    if (cursorPosition() < headEnd)
        setCursorPosition(headEnd);
    else if (cursorPosition() > tailStart)
        setCursorPosition(tailStart);
}

void IpCidrLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    confineCursor();
}

void IpCidrLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Selecting the number lets the first digit typed replace it.
    if (m_hasHost)
        setSelection(int(m_head.size()), int(QString::number(m_hostNumber).size()));
    else
        setCursorPosition(int(m_head.size()));
}
