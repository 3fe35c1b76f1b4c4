/*
 * Joins four line edits into one dotted address and keeps the text property and the fields in
 * step. Typing fires textChanged, validateAndStyle marks the bad fields and passes the joined text
 * to setIpAddress, and onIpAddressChanged writes the parts back into the fields. That circle ends
 * because setting a line edit to the text it already holds emits no textChanged. An event filter
 * on the fields handles the dot and backspace keys.
 */
#include "ipv4widget.h"

#include <support/ipv4text.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

constexpr int octetCount = 4;

// On failure *value is left untouched, so callers must look at the result before using it.
bool parseOctet(const QString &text, int *value)
{
    if (!Ipv4Text::isOctet(text))
        return false;
    *value = text.toInt();
    return true;
}

} // namespace

IPv4Widget::IPv4Widget(QWidget *parent)
    : QWidget(parent)
{
    // The fields are 40 pixels wide: a theme's roomy editor padding would
    // leave too little room for three digits, so the fields keep a narrow one.
    setStyleSheet(QStringLiteral("QLineEdit { padding-left: 1px; padding-right: 1px; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < octetCount; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setFixedWidth(40);
        edit->setMaxLength(3);
        edit->setAlignment(Qt::AlignCenter);
        // The validator limits typing only: it lets an empty field stand and does not filter
        // setText, so parseOctet still checks each field.
        edit->setValidator(new QIntValidator(0, 255, edit));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &IPv4Widget::validateAndStyle);
        layout->addWidget(edit);
        // The order of m_edits is the order of the octets from left to right; joining, splitting
        // and the step to the next field rely on it.
        m_edits.append(edit);
        if (i < octetCount - 1) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setFixedWidth(10);
            dot->setAlignment(Qt::AlignCenter);
            layout->addWidget(dot);
        }
    }
}

void IPv4Widget::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    // Receivers see the new readOnly() here, while the fields themselves switch only in the hook
    // that follows.
    Q_EMIT readOnlyChanged();
    onReadOnlyChanged();
}

void IPv4Widget::setIpAddress(const QString &address)
{
    if (address == m_ipAddress)
        return;
    m_ipAddress = address;
    Q_EMIT ipAddressChanged();
    onIpAddressChanged();
}

QString IPv4Widget::validAddress() const
{
    QStringList octets;
    for (const QLineEdit *edit : m_edits) {
        int value = 0;
        if (!parseOctet(edit->text(), &value))
            return {};
        // The parsed number is appended, not the typed text, so a leading zero that passed the
        // check is dropped: 007 would give 7.
        octets.append(QString::number(value));
    }
    return octets.join(QLatin1Char('.'));
}

QSize IPv4Widget::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int digits = metrics.horizontalAdvance(QStringLiteral("000"));
    const int dot = metrics.horizontalAdvance(QStringLiteral("."));
    // A style may answer with a negative value when it has no single spacing to offer, hence the
    // fallback of 6.
    int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    if (spacing < 0)
        spacing = 6;
    return {4 * digits + 3 * dot + 3 * spacing + 56, qMax(metrics.height(), 24) + 8};
}

void IPv4Widget::validateAndStyle()
{
    QStringList parts;
    for (QLineEdit *edit : std::as_const(m_edits)) {
        int value = 0;
        edit->setStyleSheet(parseOctet(edit->text(), &value) ? QString() : QStringLiteral("border: 1px solid red;"));
        parts.append(edit->text());
    }
    setIpAddress(parts.join(QLatin1Char('.')));
}

void IPv4Widget::onReadOnlyChanged()
{
    // The search covers line edits that a subclass adds below this widget, not just those in
    // m_edits.
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        edit->setReadOnly(m_readOnly);
}

void IPv4Widget::onIpAddressChanged()
{
    const QStringList parts = m_ipAddress.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < octetCount; ++i)
        m_edits.at(i)->setText(parts.size() == octetCount ? parts.at(i) : QString());
}

bool IPv4Widget::eventFilter(QObject *watched, QEvent *event)
{
    // Anything that is not one of the four fields casts to null or is not found, giving -1, and
    // goes to the base class.
    const int index = m_edits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (index < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    QLineEdit *edit = m_edits.at(index);
    if (key->key() == Qt::Key_Period) {
        // The dot between fields is ours: typing one moves on and never
        // lands in a field.
        if (index < octetCount - 1) {
            QLineEdit *next = m_edits.at(index + 1);
            next->setFocus(Qt::OtherFocusReason);
            next->selectAll();
        }
        return true;
    }
    // Backspace in an empty field is swallowed here, so it has no effect and focus stays where it
    // is.
    if (key->key() == Qt::Key_Backspace && edit->cursorPosition() == 0 && edit->text().isEmpty())
        return true;
    return QWidget::eventFilter(watched, event);
}
