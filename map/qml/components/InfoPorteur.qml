import QtQuick
import QtPositioning

// The carrier's position, the pointed point, the distance, azimuth and height
// between them, and the ground point of the camera's axis.
Rectangle {
    id: panel
    objectName: "infoPorteur"
    property var carrier: null
    property var pointer: null
    property var center: null
    // In a small map panel the lines are cut at the right, never pushed out
    // past the panel's left edge.
    property real maximumWidth: Infinity

    function valid(c) { return c !== null && c !== undefined && c.isValid }
    function saneAlt(a) {
        if (isNaN(a))
            return NaN
        return a < -100000 || a > 1000000 ? 0 : a
    }
    function fmtLLH(c) {
        if (!valid(c))
            return "—"
        var h = saneAlt(c.altitude)
        return Number(c.latitude).toLocaleString(Qt.locale(), "f", 6) + " , "
                + Number(c.longitude).toLocaleString(Qt.locale(), "f", 6) + "  |  h="
                + (isFinite(h) ? h.toFixed(1) + " m" : "—")
    }
    function fmtDist(d) {
        if (!isFinite(d))
            return "—"
        return d < 1000 ? Math.round(d) + " m" : (d / 1000).toFixed(1) + " km"
    }
    function fmtAz(a) {
        if (!isFinite(a))
            return "—"
        return Math.round(((a % 360) + 360) % 360) + "°"
    }
    function fmtDeltaH(h) {
        // An unknown height is a dash, as every other unknown value here.
        if (!isFinite(h))
            return "Δh=—"
        return "Δh=" + (h >= 0 ? "+" : "") + h.toFixed(1) + " m"
    }

    readonly property bool both: valid(carrier) && valid(pointer)
    readonly property real distance: both ? carrier.distanceTo(pointer) : NaN
    readonly property real azimuth: both ? carrier.azimuthTo(pointer) : NaN
    readonly property real deltaH: both && isFinite(pointer.altitude) && isFinite(carrier.altitude)
                                   ? saneAlt(pointer.altitude) - carrier.altitude : NaN

    implicitWidth: lines.implicitWidth + 16
    width: Math.min(implicitWidth, maximumWidth)
    clip: true
    height: lines.implicitHeight + 8
    radius: 8
    color: "#B3000000"
    border.width: 1
    border.color: "#33000000"

    Column {
        id: lines
        x: 8
        y: 4
        Item { width: 1; height: 4 }
        Repeater {
            model: ["  UAV LLH:  " + panel.fmtLLH(panel.carrier),
                    "  Pointer LLH: " + panel.fmtLLH(panel.pointer),
                    "  UAV→Pointer: " + panel.fmtDist(panel.distance) + "  |  az " + panel.fmtAz(panel.azimuth)
                    + "  |  " + panel.fmtDeltaH(panel.deltaH),
                    "  Center LLH: " + panel.fmtLLH(panel.center)]
            delegate: Text {
                required property string modelData
                text: modelData
                color: "white"
                font.family: "monospace"
                font.pixelSize: 12
            }
        }
    }
}
