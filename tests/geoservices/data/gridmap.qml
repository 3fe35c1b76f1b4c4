import QtQuick
import QtPositioning
import GeoKit

// The local tile server's grid through the "tessera" provider, whose store
// lives in storageRoot. The map is as wide as the world at zoom 2 (1024
// pixels) and centred in the operator's wider screen: a map shows no space
// beyond the world, so a wider one would have to zoom in.
Item {
    id: root
    property string storageRoot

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
    }
}
