import QtQuick
import QtPositioning
import GeoKit

// One mission point of the track: numbered, selected when it is the tracking
// target, dragged while the mission is being edited. The drag only asks the
// controller: the point moves when the mission's owner answers.
MapQuickItem {
    id: waypoint
    required property var modelData
    required property int index
    property var controller
    property var mapItem
    readonly property bool selected: controller.geoTracking.isValid
            && Math.abs(controller.geoTracking.latitude - modelData.latitude) < 0.0000001
            && Math.abs(controller.geoTracking.longitude - modelData.longitude) < 0.0000001

    coordinate: modelData
    anchorPoint.x: 14
    anchorPoint.y: 14
    z: 10020
    sourceItem: Rectangle {
        width: 28
        height: 28
        radius: 14
        color: waypoint.selected ? "#ffe08a" : Qt.lighter(waypoint.controller.pathColor, 1.2)
        border.width: waypoint.selected ? 3 : 2
        border.color: waypoint.selected ? "#202020" : "#ffffff"

        Text {
            anchors.centerIn: parent
            text: waypoint.index + 1
            font.pixelSize: 12
            font.bold: true
            color: "#101010"
        }

        MouseArea {
            anchors.fill: parent
            enabled: waypoint.controller.missionEditEnabled
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            preventStealing: true
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            property bool dragged: false
            function coordinateUnder(mouse) {
                return waypoint.mapItem.toCoordinate(mapToItem(waypoint.mapItem, mouse.x, mouse.y))
            }
            onPressed: function (mouse) {
                dragged = false
                waypoint.controller.missionSelectPoint(waypoint.index)
            }
            onPositionChanged: function (mouse) {
                if (!pressed)
                    return
                dragged = true
                waypoint.coordinate = coordinateUnder(mouse)
            }
            onReleased: function (mouse) {
                if (dragged)
                    waypoint.controller.missionMovePoint(waypoint.index, waypoint.coordinate)
                // The drawn position follows the track again.
                waypoint.coordinate = Qt.binding(function () { return waypoint.modelData })
            }
            onClicked: waypoint.controller.missionSelectPoint(waypoint.index)
        }
    }
}
