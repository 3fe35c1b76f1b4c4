/*
 * Offers each value of a decoded packet to the whole form under its key, so the form's own mapping
 * decides which widget shows it. The nested VMTI values follow the plain ones, and the time stamp
 * is written last, straight to its label. clear() undoes both kinds of write and does nothing more
 * until show() runs again.
 */
#include "metadatadisplay.h"

#include <control/overlay/overlaywidget.h>

#include <QDateTime>
#include <QWidget>

namespace {

const QString vmtiKey = QStringLiteral("VMTI_LOCAL_SET");
const QString timestampLabel = QStringLiteral("UNIX_TIMESTAMP_ISO");

} // namespace

MetadataDisplay::MetadataDisplay(OverlayWidget *overlay)
    : m_overlay(overlay)
{
}

QString MetadataDisplay::text(const QJsonValue &value)
{
    // Twelve significant digits: 48.858370123456 reads 48.8583701235.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 12);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isString())
        return value.toString();
    // Null, arrays and objects have no string form and give an empty text.
    return value.toVariant().toString();
}

void MetadataDisplay::show(const QJsonObject &st)
{
    if (!m_overlay)
        return;
    const QString all = QStringLiteral("*");
    for (auto it = st.constBegin(); it != st.constEnd(); ++it) {
        if (it.key() == vmtiKey || it.key().startsWith(QLatin1Char('_')))
            continue;
        m_overlay->setMappedChildProperty(all, it.key(), text(it.value()));
    }
    const QJsonObject vmti = st.value(vmtiKey).toObject();
    for (auto it = vmti.constBegin(); it != vmti.constEnd(); ++it)
        m_overlay->setMappedChildProperty(all, it.key(), text(it.value()));

    const QJsonValue timestamp = st.value(QLatin1String("UNIX_TIMESTAMP"));
    if (!timestamp.isUndefined()) {
        // Read once, before the first stamp overwrites it; later the label would hold a stamp
        // instead.
        if (!m_formTimestamp.isValid()) {
            if (const QWidget *label = m_overlay->findChildWidget(timestampLabel))
                m_formTimestamp = label->property("text");
        }
        // Microseconds to milliseconds: 90,500,000 becomes 90,500.
        const qint64 ms = timestamp.toVariant().toLongLong() / 1000;
        const QString iso = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
        m_overlay->setChildProperty(timestampLabel, QStringLiteral("text"), iso);
    }
    m_clear = false;
}

void MetadataDisplay::clear()
{
    if (m_clear || !m_overlay)
        return;
    m_overlay->resetMappedChildProperties();
    // This label is written directly, not through the mapping, so the reset above does not cover
    // it.
    if (m_formTimestamp.isValid())
        m_overlay->setChildProperty(timestampLabel, QStringLiteral("text"), m_formTimestamp);
    m_clear = true;
}
