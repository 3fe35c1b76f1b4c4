import QtQuick
import GeoKit

// A black cross on a coordinate, hidden while the coordinate is invalid.
MapQuickItem {
    objectName: "mouseCross"
    visible: coordinate.isValid
    z: 10050
    anchorPoint.x: 8.5
    anchorPoint.y: 8.5
    sourceItem: Item {
        width: 17
        height: 17
        Rectangle { anchors.centerIn: parent; width: 17; height: 2; color: "black" }
        Rectangle { anchors.centerIn: parent; width: 2; height: 17; color: "black" }
    }
}
