import QtQuick
import QtPositioning
import GeoKit

// The video's targets on the ground: a labelled point each, a line from the
// carrier to it and the ground box of its image box. A target that could not
// be placed is not drawn.
MapItemGroup {
    id: overlay
    property var controller
    property var mapItem
    property color pointColor: "#00e5ff"
    property color lineColor: "#ffbf00"
    property bool showLabels: true
    property bool showLines: true
    property bool showBoxes: true

    function fmt(v) { return isFinite(v) ? Number(v).toFixed(1) : "–" }

    MapItemView {
        objectName: "vmtiPoints"
        model: overlay.controller.vmtiModel
        delegate: MapQuickItem {
            required property string cameraName
            required property int id
            required property double lat
            required property double lon
            required property double alt
            required property double dx
            required property double dy
            required property double dist
            visible: isFinite(lat) && isFinite(lon)
            coordinate: isFinite(alt) ? QtPositioning.coordinate(lat, lon, alt) : QtPositioning.coordinate(lat, lon)
            anchorPoint.x: 5
            anchorPoint.y: 5
            z: 10010
            sourceItem: Item {
                width: 10
                height: 10
                Rectangle {
                    width: 10; height: 10; radius: 5
                    color: overlay.pointColor
                    border.width: 1
                    border.color: "white"
                }
                // White and light grey text is lost on light tiles: it sits
                // on a dark plate, as in the information panel.
                Rectangle {
                    objectName: "vmtiLabel"
                    visible: overlay.showLabels
                    y: 12
                    x: -width / 2 + 5
                    width: labels.width + 6
                    height: labels.height + 4
                    radius: 3
                    color: "#B3000000"
                    Column {
                        id: labels
                        x: 3
                        y: 2
                        Text { text: cameraName + "#" + id; color: "white"; font.pixelSize: 10 }
                        Text {
                            text: "dx=" + overlay.fmt(dx) + " dy=" + overlay.fmt(dy) + " d=" + overlay.fmt(dist) + " m"
                            color: "#d0d0d0"
                            font.pixelSize: 9
                        }
                    }
                }
            }
        }
    }

    MapItemView {
        objectName: "vmtiLines"
        model: overlay.controller.vmtiModel
        delegate: MapPolyline {
            required property double lat
            required property double lon
            visible: overlay.showLines && isFinite(lat) && isFinite(lon) && overlay.controller.gpsPosition.isValid
            z: 10005
            line.width: 1
            line.color: overlay.lineColor
            path: visible ? [overlay.controller.gpsPosition, QtPositioning.coordinate(lat, lon)] : []
        }
    }

    MapItemView {
        objectName: "vmtiBoxes"
        model: overlay.controller.vmtiModel
        delegate: MapPolygon {
            required property int imgW
            required property int imgH
            required property double tl_col
            required property double tl_row
            required property double br_col
            required property double br_row
            readonly property var corners: {
                if (!(tl_col >= 0 && tl_row >= 0 && br_col >= 0 && br_row >= 0 && imgW > 0 && imgH > 0))
                    return []
                // Recomputed whenever the carrier or its camera moves.
                overlay.controller.gpsPosition
                overlay.controller.heading
                overlay.controller.cameraPan
                overlay.controller.cameraTilt
                var c = overlay.controller
                var points = [c.geoAtImagePixelRaycast(imgW, imgH, tl_col, tl_row),
                              c.geoAtImagePixelRaycast(imgW, imgH, br_col, tl_row),
                              c.geoAtImagePixelRaycast(imgW, imgH, br_col, br_row),
                              c.geoAtImagePixelRaycast(imgW, imgH, tl_col, br_row)]
                for (var i = 0; i < 4; ++i) {
                    if (!isFinite(points[i].latitude) || !isFinite(points[i].longitude))
                        return []
                }
                return [points[0], points[1], points[2], points[3], points[0]]
            }
            visible: overlay.showBoxes && corners.length === 5
            z: 10000
            path: corners
            color: Qt.rgba(0, 229 / 255, 1, 0.15)
            border.width: 2
            border.color: overlay.pointColor
        }
    }
}
