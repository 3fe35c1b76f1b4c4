import QtQuick
import QtQuick.Controls
import QtPositioning
import GeoKit
import Tessera 1.0

// The offline-zone map: the tile plug-in's maps, a Shift-drag draws the zone
// to download, and the stored zones of the current map are outlined with a
// badge giving their top zoom and a button that deletes them.
Rectangle {
    id: root
    width: 800
    height: 600

    property var filteredOfflineZones: []
    property var cachedOfflineZones: []

    signal zoneGrabbed(var path)
    signal offlineDownloadStarted(string id, var meta)
    signal offlineDownloadProgress(string id, int percent, int tilesDone, int tilesTotal, var bytes, bool withElevation)
    signal offlineDownloadFinished(string id, bool ok, string error)
    signal offlineDownloadCounts(string id, var counts)
    signal offlineExportProgress(int tilesDone, int tilesMissing)

    function removeOfflineZone(id) {
        const ok = map.removeOfflineZone(id)
        if (ok === true)
            refreshFilteredOfflineZones()
        return ok
    }

    function removeOfflineZonesFor(mapName, zoom) {
        const count = map.removeOfflineZonesFor(mapName, zoom)
        if (count > 0)
            refreshFilteredOfflineZones()
        return count
    }

    function startOfflineDownload(zone, withElevation) {
        return map.startOfflineDownload(zone, withElevation)
    }

    function planOfflineZone(zone, withElevation) {
        return map.planOfflineZone(zone, withElevation)
    }

    function exportOfflineZones(zoneIds, filePath) {
        return Tessera.exportOfflineZones(zoneIds, filePath)
    }

    function cancelOfflineExport() {
        Tessera.cancelOfflineExport()
    }

    function importOfflineZones(filePath, mapName) {
        const target = (mapName === undefined || mapName === "") ? mapController.currentMap : mapName
        const count = typeof Tessera.importOfflineZones === "function"
                ? Tessera.importOfflineZones(filePath, target) : 0
        if (count > 0) {
            Tessera.refresh()
            refreshFilteredOfflineZones(target)
        }
        return count
    }

    function mapCatalog() {
        return Tessera.maps === undefined ? [] : Tessera.maps
    }

    function saveMap(name, url) {
        const ok = typeof Tessera.saveMap === "function" ? Tessera.saveMap(name, url) : false
        if (ok === true)
            Tessera.refresh()
        return ok
    }

    function removeMap(name) {
        const ok = typeof Tessera.removeMap === "function" ? Tessera.removeMap(name) : false
        if (ok === true)
            Tessera.refresh()
        return ok
    }

    // The zones of the map shown: a caller's map counts only while none is shown.
    function offlineZonesForMap(mapName) {
        refreshFilteredOfflineZones(mapController.currentMap !== "" ? mapController.currentMap : mapName)
        return filteredOfflineZones
    }

    function refreshFilteredOfflineZones(mapOverride) {
        const all = typeof Tessera.offlineZonesForMap === "function" ? Tessera.offlineZonesForMap("") : []
        const seen = {}
        const unique = []
        for (let i = 0; i < all.length; ++i) {
            const zone = all[i]
            if (!zone || !zone.id || seen[zone.id])
                continue
            seen[zone.id] = true
            unique.push(zone)
        }
        cachedOfflineZones = unique
        let key = (mapOverride ? mapOverride : (mapController.currentMap ? mapController.currentMap : "")).toLowerCase()
        const types = map.supportedMapTypes
        if (key === "" && types.length > 0) {
            key = types[0].name.toLowerCase()
            mapController.currentMap = types[0].name
        }
        filteredOfflineZones = filteredOfflineForMap(key)
        mapTools.offlineZones = filteredOfflineZones
    }

    function filteredOfflineForMap(mapName) {
        const key = mapName ? mapName.toLowerCase() : ""
        if (key === "")
            return cachedOfflineZones.slice()
        return cachedOfflineZones.filter(zone => zone.map === key)
    }

    function isSelected(id) {
        const ids = mapTools.selectedOfflineZoneIds
        for (let i = 0; i < ids.length; ++i) {
            if (ids[i] === id)
                return true
        }
        return false
    }

    Map {
        id: map
        anchors.fill: parent
        center: mapController.mapCenter
        zoomLevel: mapController.zoomLevel
        plugin: Plugin {
            name: "tessera"
            PluginParameter { name: "defaultMap"; value: "standard" }
            PluginParameter { name: "tilePath"; value: "/map" }
            PluginParameter { name: "mapsEndpoint"; value: "/api/maps" }
            PluginParameter { name: "storageRoot"; value: mapController.storageRoot }
        }

        function removeOfflineZone(id) { return Tessera.removeOfflineZone(id) }
        function removeOfflineZonesFor(mapName, zoom) { return Tessera.removeOfflineZonesFor(mapName, zoom) }
        function startOfflineDownload(zone, withElevation) { return Tessera.startOfflineDownload(zone, withElevation) }
        function planOfflineZone(zone, withElevation) { return Tessera.planOfflineZone(zone, withElevation) }

        function applyActiveType() {
            const types = supportedMapTypes
            if (types.length === 0)
                return
            let chosen = types[0]
            for (let i = 0; i < types.length; ++i) {
                if (types[i].name === mapController.currentMap) {
                    chosen = types[i]
                    break
                }
            }
            if (activeMapType.name !== chosen.name)
                activeMapType = chosen
        }

        Component.onCompleted: {
            Tessera.refresh()
            applyActiveType()
            root.refreshFilteredOfflineZones()
        }

        onSupportedMapTypesChanged: {
            const names = []
            for (let i = 0; i < supportedMapTypes.length; ++i)
                names.push(supportedMapTypes[i].name)
            mapController.mapList = names
            applyActiveType()
            if (mapController.currentMap === "" && names.length > 0)
                mapController.currentMap = names[0]
            root.refreshFilteredOfflineZones()
        }

        MapPolygon {
            id: liveRectangle
            visible: false
            color: "#33007aff"
            border.color: "#007aff"
            border.width: 2
            z: 2
        }

        MapPolygon {
            id: pendingZone
            path: zoneController.pendingZone
            visible: zoneController.pendingZone.length > 0
            color: "#33ff8800"
            border.color: "#ff8800"
            border.width: 3
            z: 2.5
        }

        MapItemView {
            model: root.filteredOfflineZones
            delegate: MapRectangle {
                readonly property bool selected: root.isSelected(modelData.id)
                visible: modelData.north !== undefined
                topLeft: QtPositioning.coordinate(modelData.north, modelData.west)
                bottomRight: QtPositioning.coordinate(modelData.south, modelData.east)
                color: selected ? "#304285f4" : "#3300ff00"
                border.color: selected ? "#7f4285f4" : "#00ff00"
                border.width: selected ? 3 : 2
                opacity: selected ? 0.45 : 0.35
                z: selected ? 4 : 1
            }
        }

        MapItemView {
            model: root.filteredOfflineZones
            delegate: MapQuickItem {
                visible: !!modelData.id && !mapController.readOnly
                coordinate: QtPositioning.coordinate(modelData.north, modelData.east)
                anchorPoint.x: badge.width
                anchorPoint.y: 0
                z: 10
                sourceItem: Row {
                    id: badge
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Z" + modelData.zoom
                        color: "#1f2430"
                        font.pixelSize: 12
                        font.bold: true
                    }
                    Rectangle {
                        objectName: "zoneBadgeClose"
                        width: 26
                        height: 26
                        radius: 6
                        color: "white"
                        border.color: "#ff0000"
                        border.width: 2
                        Repeater {
                            model: [45, -45]
                            Rectangle {
                                width: Math.hypot(parent.width - 14, parent.height - 14)
                                height: 2
                                x: (parent.width - width) / 2
                                y: (parent.height - height) / 2
                                rotation: modelData
                                color: "#ff0000"
                            }
                        }
                        TapHandler {
                            acceptedButtons: Qt.LeftButton
                            onTapped: root.removeOfflineZone(modelData.id)
                        }
                    }
                }
            }
        }

        MouseArea {
            id: drawArea
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            preventStealing: true
            enabled: !mapController.readOnly

            property bool drawing: false
            property var startCoordinate
            property point lastPosition
            property var currentPath: []

            function updateRectangle(c1, c2) {
                const latMin = Math.min(c1.latitude, c2.latitude)
                const latMax = Math.max(c1.latitude, c2.latitude)
                const lonMin = Math.min(c1.longitude, c2.longitude)
                const lonMax = Math.max(c1.longitude, c2.longitude)
                currentPath = [QtPositioning.coordinate(latMax, lonMin), QtPositioning.coordinate(latMax, lonMax),
                               QtPositioning.coordinate(latMin, lonMax), QtPositioning.coordinate(latMin, lonMin),
                               QtPositioning.coordinate(latMax, lonMin)]
                liveRectangle.path = currentPath
            }

            onPressed: mouse => {
                if (mouse.modifiers & Qt.ShiftModifier) {
                    drawing = true
                    startCoordinate = map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
                    currentPath = [startCoordinate]
                    liveRectangle.path = currentPath
                    liveRectangle.visible = true
                } else {
                    lastPosition = Qt.point(mouse.x, mouse.y)
                }
            }

            onPositionChanged: mouse => {
                if (drawing) {
                    updateRectangle(startCoordinate, map.toCoordinate(Qt.point(mouse.x, mouse.y), false))
                } else if (mouse.buttons & Qt.LeftButton) {
                    const dx = lastPosition.x - mouse.x
                    const dy = lastPosition.y - mouse.y
                    lastPosition = Qt.point(mouse.x, mouse.y)
                    mapController.mapCenter = map.toCoordinate(Qt.point(map.width / 2 + dx, map.height / 2 + dy), false)
                }
            }

            onReleased: mouse => {
                if (!drawing || mouse.button !== Qt.LeftButton)
                    return
                drawing = false
                updateRectangle(startCoordinate, map.toCoordinate(Qt.point(mouse.x, mouse.y), false))
                liveRectangle.visible = false
                if (currentPath.length >= 5)
                    root.zoneGrabbed(currentPath)
            }

            onWheel: wheel => {
                const position = Qt.point(wheel.x, wheel.y)
                const before = map.toCoordinate(position, false)
                const z = mapController.zoomLevel
                let z2
                if (wheel.angleDelta.y > 0)
                    z2 = z < 1 ? Math.min(20, z * 2) : Math.min(20, z + 1)
                else
                    z2 = z <= 1 ? Math.max(1, z / 2) : Math.max(1, z - 1)
                if (z2 === z)
                    return
                mapController.zoomLevel = z2
                const after = map.toCoordinate(position, false)
                const centre = mapController.mapCenter
                mapController.mapCenter = QtPositioning.coordinate(centre.latitude + before.latitude - after.latitude,
                                                                   centre.longitude + before.longitude - after.longitude)
            }
        }
    }

    Connections {
        target: mapController
        function onCurrentMapChanged() {
            map.applyActiveType()
            root.refreshFilteredOfflineZones()
        }
    }

    Connections {
        target: Tessera
        function onOfflineDownloadStarted(id, meta) { root.offlineDownloadStarted(id, meta) }
        function onOfflineDownloadProgress(id, percent, tilesDone, tilesTotal, bytes, withElevation) {
            root.offlineDownloadProgress(id, percent, tilesDone, tilesTotal, bytes, withElevation)
        }
        function onOfflineDownloadFinished(id, ok, errorString) { root.offlineDownloadFinished(id, ok, errorString) }
        function onOfflineDownloadCounts(id, counts) { root.offlineDownloadCounts(id, counts) }
        function onOfflineExportProgress(tilesDone, tilesMissing) { root.offlineExportProgress(tilesDone, tilesMissing) }
        function onOfflineZonesChanged() { root.refreshFilteredOfflineZones() }
    }

    Connections {
        target: root
        function onZoneGrabbed(path) { zoneController.addZone(path) }
    }
}
