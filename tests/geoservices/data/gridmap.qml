import QtQuick
import QtPositioning
import GeoKit

// The local tile server's grid through the "tessera" provider, whose store
// lives in storageRoot.
Map {
    id: map
    property string storageRoot
    plugin: Plugin {
        name: "tessera"
        PluginParameter { name: "storageRoot"; value: map.storageRoot }
        PluginParameter { name: "defaultMap"; value: "localgrid" }
    }
    center: QtPositioning.coordinate(0, 0)
    zoomLevel: 2
}
