import QtQuick
import QtPositioning
import GeoKit

// A group of map items as the root of a component file, as the map page's
// footprint is.
MapItemGroup {
    id: group
    property var corners: []
    property var carrier

    MapPolygon {
        objectName: "footprint"
        color: "#66ff0000"
        border.color: "white"
        border.width: 1
        path: group.corners
    }
    MapPolyline {
        objectName: "ray"
        line.width: 2
        line.color: "#ffbf00"
        path: group.carrier && group.corners.length > 0 ? [group.carrier, group.corners[0]] : []
    }
    MapQuickItem {
        objectName: "carrier"
        coordinate: group.carrier
        anchorPoint.x: 6
        anchorPoint.y: 6
        sourceItem: Rectangle { width: 12; height: 12; radius: 6; color: "#1e90ff" }
    }
}
