#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class OverlayWidget;

// The STANAG metadata box over the video: the main view's latest ST 0601
// values, each written into the widgets of the box's form that map its key,
// and the time stamp in ISO form. When the main view has no current metadata
// (its stream lost, or a stream without metadata made the main view) the box
// is cleared back to what its form shows before any metadata, so that no
// value from an earlier stream passes for a current one.
class MetadataDisplay
{
public:
    explicit MetadataDisplay(OverlayWidget *overlay);

    // `st` is the "ST0601" object of a decoded packet.
    void show(const QJsonObject &st);
    void clear();
    bool isClear() const { return m_clear; }

    // How a decoded value reads in the box.
    static QString text(const QJsonValue &value);

private:
    QPointer<OverlayWidget> m_overlay;
    bool m_clear = true;
    // What the time-stamp label showed before the first packet.
    QVariant m_formTimestamp;
};
