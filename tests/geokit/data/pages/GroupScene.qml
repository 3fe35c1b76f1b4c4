import QtQuick
import QtPositioning
import GeoKit

Map {
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 11

    FootprintGroup {
        objectName: "group"
        carrier: QtPositioning.coordinate(43.55, 1.30)
        corners: [QtPositioning.coordinate(43.64, 1.40), QtPositioning.coordinate(43.64, 1.50),
                  QtPositioning.coordinate(43.58, 1.52), QtPositioning.coordinate(43.58, 1.38)]
    }
}
