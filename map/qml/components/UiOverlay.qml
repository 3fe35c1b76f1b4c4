import QtQuick
import QtQuick.Controls.Material

// The follow switch, the zoom label and slider and the scale bar over the map.
Item {
    id: overlay
    property var controller
    property bool followEnabled: true
    signal followToggled(bool on)

    // What the controls take of the bottom-left corner, for the boxes that
    // share the bottom edge: the right end of the zoom slider's column, the
    // farthest right the scale bar may reach and the top of the scale bar.
    readonly property real sliderColumnRight: zoomSlider.x + zoomSlider.width
    readonly property real scaleBarReach: scaleBar.x + scaleBar.maximumWidth
    readonly property real scaleBarTop: scaleBar.y

    Column {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        Switch {
            objectName: "followSwitch"
            checked: overlay.followEnabled
            onToggled: overlay.followToggled(checked)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Follow")
            color: "#333333"
        }
    }

    ZoomLabel {
        id: zoomLabel
        x: 12
        y: 30
        zoomLevel: overlay.controller.zoomLevel
    }

    Slider {
        id: zoomSlider
        objectName: "zoomSlider"
        orientation: Qt.Vertical
        x: 12
        anchors.top: zoomLabel.bottom
        anchors.topMargin: 8
        // Above the scale bar, which shares its corner: reaching down to the
        // page's bottom edge it would run through the bar and its label.
        anchors.bottom: scaleBar.top
        anchors.bottomMargin: 8
        width: 36
        from: 1
        to: 17
        stepSize: 0.1
        value: overlay.controller.zoomLevel
        onMoved: overlay.controller.zoomLevel = value
    }

    ScaleBar {
        id: scaleBar
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        center: overlay.controller.mapCenter
        zoomLevel: overlay.controller.zoomLevel
    }
}
