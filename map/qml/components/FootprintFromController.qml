import QtQuick
import GeoKit

// The camera's footprint on the ground, its horizon and the rays from the
// carrier to the footprint's corners.
MapItemGroup {
    id: group
    property var controller

    MapItemView {
        model: group.controller && group.controller.cameraFootprintPoly.length >= 3
               && group.controller.gpsPosition.isValid ? group.controller.cameraFootprintPoly : []
        delegate: MapPolyline {
            z: 0.5
            line.width: 1
            line.color: "#ffbf00"
            path: [group.controller.gpsPosition, modelData]
        }
    }

    MapPolygon {
        objectName: "footprint"
        z: 1
        visible: group.controller && group.controller.cameraFootprintPoly.length >= 3
        path: group.controller ? group.controller.cameraFootprintPoly : []
        color: "#66FF0000"
        border.width: 1
        border.color: "white"
    }

    MapPolyline {
        objectName: "horizon"
        z: 2
        visible: group.controller && group.controller.horizonLine.length === 2
        path: group.controller ? group.controller.horizonLine : []
        line.width: 2
        line.color: "#00b7ff"
    }
}
