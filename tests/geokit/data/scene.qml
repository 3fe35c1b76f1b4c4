import QtQuick
import QtPositioning
import GeoKit

// Every kind of map item on a turned map, each in a colour of its own.
Item {
    id: root
    width: 800
    height: 600
    property int clicks: 0
    property alias map: map

    ListModel {
        id: points
        ListElement { lat: 43.48; lon: 1.40 }
        ListElement { lat: 43.48; lon: 1.46 }
        ListElement { lat: 43.48; lon: 1.52 }
    }

    Map {
        id: map
        objectName: "map"
        anchors.fill: parent
        plugin: Plugin { name: "geokittest" }
        center: QtPositioning.coordinate(43.6, 1.44)
        zoomLevel: 10
        bearing: 30

        MapPolygon {
            objectName: "polygon"
            color: "#d02020"
            border.color: "#2040d0"
            border.width: 3
            path: [
                QtPositioning.coordinate(43.74, 1.26), QtPositioning.coordinate(43.74, 1.36),
                QtPositioning.coordinate(43.71, 1.36), QtPositioning.coordinate(43.71, 1.30),
                { latitude: 43.66, longitude: 1.30 }, { latitude: 43.66, longitude: 1.26 }
            ]
        }

        MapPolyline {
            objectName: "polyline"
            line.color: "#20a040"
            line.width: 8
            path: [
                QtPositioning.coordinate(43.50, 1.30), QtPositioning.coordinate(43.50, 1.60),
                QtPositioning.coordinate(43.45, 1.62)
            ]
        }

        MapRectangle {
            objectName: "rectangle"
            color: "#e0c020"
            border.width: 2
            topLeft: QtPositioning.coordinate(43.72, 1.50)
            bottomRight: QtPositioning.coordinate(43.66, 1.62)
        }

        MapCircle {
            objectName: "circle"
            color: "#c020c0"
            border.width: 0
            center: QtPositioning.coordinate(43.52, 1.20)
            radius: 2500
        }

        MapCircle {
            objectName: "hidden"
            visible: false
            color: "#00ff00"
            center: QtPositioning.coordinate(43.66, 1.42)
            radius: 1500
        }

        // Declared first, stacked last.
        MapRectangle {
            objectName: "above"
            z: 2
            color: "#ffffff"
            border.width: 0
            topLeft: QtPositioning.coordinate(43.58, 1.25)
            bottomRight: QtPositioning.coordinate(43.55, 1.33)
        }
        MapRectangle {
            objectName: "below"
            z: 1
            color: "#303030"
            border.width: 0
            topLeft: QtPositioning.coordinate(43.57, 1.29)
            bottomRight: QtPositioning.coordinate(43.54, 1.37)
        }

        MapQuickItem {
            objectName: "marker"
            coordinate: QtPositioning.coordinate(43.62, 1.38)
            anchorPoint.x: sourceItem.width / 2
            anchorPoint.y: sourceItem.height / 2
            sourceItem: Rectangle {
                width: 40
                height: 40
                color: "#20c0d0"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.clicks++
                }
            }
        }

        MapQuickItem {
            objectName: "scaled"
            coordinate: QtPositioning.coordinate(43.56, 1.52)
            zoomLevel: 9
            anchorPoint.x: 30
            anchorPoint.y: 10
            sourceItem: Rectangle { width: 60; height: 20; color: "#804000" }
        }

        MapItemGroup {
            objectName: "group"
            opacity: 0.5
            MapQuickItem {
                coordinate: QtPositioning.coordinate(43.62, 1.56)
                anchorPoint.x: 15
                anchorPoint.y: 15
                sourceItem: Rectangle { width: 30; height: 30; color: "#0000ff" }
            }
        }

        MapItemView {
            objectName: "view"
            model: points
            delegate: MapQuickItem {
                coordinate: QtPositioning.coordinate(lat, lon)
                anchorPoint.x: 8
                anchorPoint.y: 8
                sourceItem: Rectangle { width: 16; height: 16; radius: 8; color: "#ff8000" }
            }
        }
    }
}
