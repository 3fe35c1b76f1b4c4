import QtQuick
import Qt5Compat.GraphicalEffects
import GeoKit

// The carrier: its position's precision as a pulsing halo, and its symbol
// turned to its heading on the map.
MapQuickItem {
    id: marker
    objectName: "carrier"
    property real precision: 0
    property url icon
    property real heading: 0
    property real bearing: 0
    property real metersPerPixel: 1

    anchorPoint.x: 20
    anchorPoint.y: 20
    sourceItem: Item {
        width: 40
        height: 40

        Rectangle {
            id: halo
            anchors.centerIn: parent
            width: marker.metersPerPixel > 0 ? 2 * marker.precision / marker.metersPerPixel : 0
            height: width
            radius: width / 2
            opacity: 0.6
            gradient: Gradient {
                GradientStop { position: 0; color: "#80a0ff" }
                GradientStop { position: 1; color: "#00a0ff00" }
            }
            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.2; duration: 2000; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.2; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
            }
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 0.6; to: 0.3; duration: 2000; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.3; to: 0.6; duration: 2000; easing.type: Easing.InOutQuad }
            }
        }

        Item {
            anchors.fill: parent
            rotation: marker.heading - marker.bearing

            Image {
                anchors.fill: parent
                visible: marker.icon.toString() !== ""
                source: marker.icon
                fillMode: Image.PreserveAspectFit
            }

            Item {
                anchors.fill: parent
                visible: marker.icon.toString() === ""

                Rectangle {
                    id: disc
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#1e90ff" }
                        GradientStop { position: 1; color: "#0f60d0" }
                    }
                    layer.enabled: true
                    layer.effect: DropShadow {
                        verticalOffset: 2
                        radius: 6
                        color: "#80000000"
                    }
                    SequentialAnimation on scale {
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 1.1; duration: 1000 }
                        NumberAnimation { from: 1.1; to: 1; duration: 1000 }
                    }
                }
                Rectangle {
                    anchors.fill: disc
                    radius: width / 2
                    color: "white"
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: 0.3; duration: 500 }
                        NumberAnimation { from: 0.3; to: 0; duration: 500 }
                    }
                }
            }
        }
    }
}
