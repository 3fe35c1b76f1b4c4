/*
 * Keeps four line edits and one dotted address in step, in both directions. A change in a field
 * runs validateAndStyle, which joins the texts and hands them to setIpAddress; an address set from
 * outside is stored, announced and spread over the fields by updateFields. Each path calls the
 * other, and the equality test in setIpAddress ends the loop.
 */
#include "ipwidget.h"

#include <support/ipv4text.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {
constexpr int fieldCount = 4;
} // namespace

IPWidget::IPWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < fieldCount; ++i) {
        auto *field = new QLineEdit(this);
        field->setFixedWidth(40);
        field->setMaxLength(3);
        field->setAlignment(Qt::AlignCenter);
        // The validator acts on typing only; setText bypasses it, so validateAndStyle checks each
        // octet itself.
        field->setValidator(new QIntValidator(0, 255, field));
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &IPWidget::validateAndStyle);
        layout->addWidget(field);
        m_fields.append(field);
        if (i < fieldCount - 1) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setFixedWidth(10);
            dot->setAlignment(Qt::AlignCenter);
            layout->addWidget(dot);
        }
    }
}

void IPWidget::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT readOnlyChanged();
    applyReadOnly();
}

void IPWidget::setIpAddress(const QString &address)
{
    if (address == m_ipAddress)
        return;
    // Stored before anything is announced: a slot that reads ipAddress() gets the new address,
    // though the fields may still show the old one.
    m_ipAddress = address;
    Q_EMIT ipAddressChanged();
    updateFields();
}

QSize IPWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    if (spacing < 0)
        spacing = 6;
    // With a spacing of 6, a dot 3 pixels wide and "000" 21 pixels wide, the hint is 3 * 9 + 4 *
    // 35 = 167 pixels wide.
    const int dots = 3 * (spacing + metrics.horizontalAdvance(QStringLiteral(".")));
    const int fields = 4 * (metrics.horizontalAdvance(QStringLiteral("000")) + 14);
    return {dots + fields, qMax(metrics.height(), 24) + 8};
}

void IPWidget::validateAndStyle()
{
    QStringList texts;
    for (QLineEdit *field : std::as_const(m_fields)) {
        field->setStyleSheet(Ipv4Text::isOctet(field->text()) ? QString() : QStringLiteral("border: 1px solid red;"));
        texts.append(field->text());
    }
    setIpAddress(texts.join(QLatin1Char('.')));
}

void IPWidget::applyReadOnly()
{
    // The search also finds line edits a subclass may have added, not just those in m_fields.
    const QList<QLineEdit *> fields = findChildren<QLineEdit *>();
    for (QLineEdit *field : fields)
        field->setReadOnly(m_readOnly);
}

void IPWidget::updateFields()
{
    // Each field set runs validateAndStyle, so the stored address follows the
    // fields as they fill and ends as their texts joined; it is taken again
    // here for the announcement.
    const QStringList parts = m_ipAddress.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Too few or too many parts, as in "10.0.1", empty all the fields instead of filling some.
    if (parts.size() != fieldCount) {
        for (QLineEdit *field : std::as_const(m_fields))
            field->setText(QString());
        return;
    }
    for (int i = 0; i < fieldCount; ++i)
        m_fields.at(i)->setText(parts.at(i));
    Q_EMIT ipChanged(m_ipAddress);
}

bool IPWidget::eventFilter(QObject *watched, QEvent *event)
{
    const int index = m_fields.indexOf(qobject_cast<QLineEdit *>(watched));
    if (index < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QLineEdit *field = m_fields.at(index);
    if (key->key() == Qt::Key_Period) {
        // The dots between the fields are fixed: typing one moves on and
        // never lands in a field.
        if (index < fieldCount - 1) {
            QLineEdit *next = m_fields.at(index + 1);
            next->setFocus(Qt::OtherFocusReason);
            // With the octet selected, the next digit typed replaces it.
            next->selectAll();
        }
        return true;
    }
    // A backspace in an empty field goes back to the end of the previous
    // one, as a dot goes forward.
    if (key->key() == Qt::Key_Backspace && field->cursorPosition() == 0 && field->text().isEmpty()) {
        if (index > 0) {
            QLineEdit *previous = m_fields.at(index - 1);
            previous->setFocus(Qt::OtherFocusReason);
            previous->end(false);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
