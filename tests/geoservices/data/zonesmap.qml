import QtQuick
import QtPositioning
import GeoKit
import Tessera 1.0

// The local tile server's grid with the stored offline zones over it, drawn
// as the map pages draw them: a rectangle from (north, west) to (south, east)
// for each zone of the singleton. The map is as wide as the world at zoom 2,
// centred in the screen (see gridmap.qml).
Item {
    id: root
    property string storageRoot
    property QtObject tessera: Tessera

    Map {
        width: 1024
        height: parent.height
        anchors.centerIn: parent
        plugin: Plugin {
            name: "tessera"
            PluginParameter { name: "storageRoot"; value: root.storageRoot }
            PluginParameter { name: "defaultMap"; value: "localgrid" }
        }
        center: QtPositioning.coordinate(0, 0)
        zoomLevel: 2

        MapItemView {
            model: Tessera.offlineZones
            delegate: MapRectangle {
                topLeft: QtPositioning.coordinate(modelData.north, modelData.west)
                bottomRight: QtPositioning.coordinate(modelData.south, modelData.east)
                color: "black"
                border.width: 0
            }
        }
    }
}
