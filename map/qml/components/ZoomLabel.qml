import QtQuick

// The map's zoom level.
Rectangle {
    property real zoomLevel: 0
    objectName: "zoomLabel"
    width: label.implicitWidth + 24
    height: label.implicitHeight + 16
    radius: 4
    color: "#80000080"
    Text {
        id: label
        anchors.centerIn: parent
        text: "Zoom : " + Number(parent.zoomLevel).toFixed(1)
        color: "white"
        font.bold: true
        font.pixelSize: 14
    }
}
