import QtQuick
import QtPositioning
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import GeoKit
import Tessera 1.0
import "components" as C

Rectangle {
    id: root
    color: "transparent"

    property bool followEnabled: true
    property var mapMouseCoord: null
    property real mapMouseStamp: 0
    property var controllerMouseCoord: null
    property real controllerMouseStamp: 0
    // The point the operator last pointed at, on the map or over the video.
    readonly property var mouseLLH: {
        var mapValid = mapMouseCoord !== null && mapMouseCoord !== undefined && mapMouseCoord.isValid
        var videoValid = controllerMouseCoord !== null && controllerMouseCoord !== undefined
                && controllerMouseCoord.isValid
        if (mapValid && (!videoValid || mapMouseStamp > controllerMouseStamp))
            return mapMouseCoord
        if (videoValid)
            return controllerMouseCoord
        return null
    }
    property var centerImageLLH: null
    property real cornerRadius: 5
    property real borderWidth: 0

    function refreshCenterImage() {
        centerImageLLH = mapController ? mapController.cameraCenterRaycast() : null
    }

    function mapTypeId(type) {
        var style = type.metadata ? type.metadata["style"] : undefined
        return style ? String(style) : type.name
    }

    function mapTypeForName(name) {
        if (!name)
            return null
        var wanted = String(name).toLowerCase()
        var types = map.supportedMapTypes
        for (var i = 0; i < types.length; ++i) {
            var style = types[i].metadata ? types[i].metadata["style"] : undefined
            if ((style && String(style).toLowerCase() === wanted) || types[i].name.toLowerCase() === wanted)
                return types[i]
        }
        return null
    }

    function applyMapTypeByName(name) {
        var type = mapTypeForName(name)
        if (!type) {
            console.log("[MapWidget] applyMapTypeByName: inconnu:", name)
            return false
        }
        console.log("[MapWidget] activeMapType <-", type.name, "style=", type.metadata["style"])
        map.activeMapType = type
        return true
    }

    function refreshMapTypesToController() {
        var types = map.supportedMapTypes
        console.log("[MapWidget] supportedMapTypesChanged, count =", types.length)
        var ids = []
        for (var i = 0; i < types.length; ++i) {
            console.log("   type[" + i + "]: name=", types[i].name, "style=", types[i].metadata["style"])
            var id = mapTypeId(types[i])
            if (id)
                ids.push(id)
        }
        console.log("[MapWidget] map IDs envoyés au controller:", ids)
        mapController.mapList = ids
        var current = String(mapController.currentMap).toLowerCase()
        var lowered = ids.map(function (id) { return id.toLowerCase() })
        if (lowered.indexOf(current) >= 0)
            applyMapTypeByName(mapController.currentMap)
        else if (ids.length > 0) {
            console.log("[MapWidget] currentMap invalide ('" + mapController.currentMap + "'), fallback sur", ids[0])
            mapController.currentMap = ids[0]
        } else {
            console.log("[MapWidget] aucune carte disponible")
        }
    }

    Connections {
        target: mapController
        function onGpsPositionChanged() {
            root.refreshCenterImage()
            if (root.followEnabled && mapController.gpsPosition.isValid)
                mapController.mapCenter = mapController.gpsPosition
        }
        function onCameraPanChanged() { root.refreshCenterImage() }
        function onCameraTiltChanged() { root.refreshCenterImage() }
        function onHeadingChanged() { root.refreshCenterImage() }
        function onPitchChanged() { root.refreshCenterImage() }
        function onRollChanged() { root.refreshCenterImage() }
        function onMousePosChanged() {
            root.controllerMouseCoord = mapController.mousePos
            root.controllerMouseStamp = Date.now()
        }
        function onZoomLevelChanged() {
            if (map.zoomLevel !== mapController.zoomLevel)
                map.zoomLevel = mapController.zoomLevel
        }
        function onCurrentMapChanged() {
            console.log("[MapWidget] currentMap (controller) =", mapController.currentMap)
            map.clearData()
            if (!root.applyMapTypeByName(mapController.currentMap) && mapController.mapList.length > 0) {
                console.log("[MapWidget] currentMap inconnu, fallback ->", mapController.mapList[0])
                // The controller notifies the change: this handler applies it.
                mapController.currentMap = mapController.mapList[0]
            }
        }
    }

    Component.onCompleted: {
        refreshCenterImage()
        if (mapController.mousePos.isValid) {
            controllerMouseCoord = mapController.mousePos
            controllerMouseStamp = Date.now()
        }
    }

    Item {
        id: content
        anchors.fill: parent
        // Drawn through the rounded mask; unlike a hidden source, a layer
        // still takes the mouse.
        layer.enabled: true
        layer.effect: OpacityMask { maskSource: roundMask }

        Map {
            id: map
            objectName: "map"
            anchors.fill: parent
            plugin: Plugin {
                name: "tessera"
                PluginParameter { name: "defaultMap"; value: "standard" }
                PluginParameter { name: "tilePath"; value: "/map" }
                PluginParameter { name: "mapsEndpoint"; value: "/api/maps" }
                PluginParameter { name: "storageRoot"; value: mapController.storageRoot }
            }
            center: mapController.mapCenter
            tilt: mapController.tilt
            bearing: mapController.bearing

            Component.onCompleted: {
                Tessera.refresh()
                root.refreshMapTypesToController()
                map.zoomLevel = mapController.zoomLevel
            }
            onSupportedMapTypesChanged: root.refreshMapTypesToController()

            C.FootprintFromController {
                controller: mapController
            }

            C.CrossMarker {
                coordinate: mapController.mousePos
            }

            MapPolyline {
                objectName: "track"
                line.width: 3
                line.color: mapController.pathColor
                opacity: 0.8
                path: mapController.trackedPath
            }

            MapItemView {
                objectName: "waypoints"
                // The delegates stack within the view: the view carries their z.
                z: 10020
                model: mapController.missionOverlayEnabled ? mapController.trackedPath : []
                delegate: C.MissionWaypoint {
                    controller: mapController
                    mapItem: map
                }
            }

            MapItemView {
                objectName: "offlineZones"
                z: 2
                model: {
                    var current = String(mapController.currentMap).toLowerCase()
                    var zones = Tessera.offlineZones || []
                    return current === "" ? zones : zones.filter(function (zone) {
                        return String(zone.map).toLowerCase() === current
                    })
                }
                delegate: MapRectangle {
                    topLeft: QtPositioning.coordinate(modelData.north, modelData.west)
                    bottomRight: QtPositioning.coordinate(modelData.south, modelData.east)
                    color: "#335ce1ff"
                    border.width: 2
                    border.color: "#5ce1ff"
                    opacity: 0.35
                    z: 2
                }
            }

            C.MapMouseInteractions {
                anchors.fill: parent
                // Below the map's items, whose own mouse areas come first.
                z: -1
                controller: mapController
                followEnabled: root.followEnabled
                enabled: !mapController.readOnly
                onDemandDisableFollow: root.followEnabled = false
                onMouseGeoChanged: function (geo) {
                    root.mapMouseCoord = geo
                    root.mapMouseStamp = Date.now()
                }
            }

            C.GpsMarker {
                coordinate: mapController.gpsPosition
                precision: mapController.precision
                icon: mapController.carIcon
                heading: mapController.heading
                bearing: mapController.bearing
                metersPerPixel: 40075016.686 * Math.cos(mapController.mapCenter.latitude * Math.PI / 180)
                                / (256 * Math.pow(2, mapController.zoomLevel))
            }

            MapQuickItem {
                objectName: "trackingFlag"
                visible: mapController !== null && !mapController.missionOverlayEnabled
                         && mapController.geoTracking.isValid
                coordinate: mapController.geoTracking
                anchorPoint.x: 14
                anchorPoint.y: 36
                z: 10001
                sourceItem: Item {
                    width: 28
                    height: 36
                    Rectangle { x: 13; y: 12; width: 2; height: 24; color: "#dddddd" }
                    Rectangle { x: 15; y: 12; width: 12; height: 10; color: "#e53935" }
                    Rectangle {
                        x: 0; y: 0; width: 16; height: 16; radius: 8
                        color: "#222222"
                        border.width: 1
                        border.color: "white"
                        Text {
                            anchors.centerIn: parent
                            text: "✕"
                            color: "white"
                            font.pixelSize: 10
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: mapController.removeGeaoTracking()
                        }
                    }
                }
            }

            C.VmtiOverlay {
                // Under the mission waypoints, over the carrier.
                z: 10000
                controller: mapController
                mapItem: map
            }
        }

        C.InfoPorteur {
            id: infoPorteur
            // Beside the scale bar when the page is wide enough; in a small
            // map panel above it, clear of the zoom slider, its lines cut at
            // the right.
            readonly property bool besideScale: parent.width - implicitWidth - 4 >= uiOverlay.scaleBarReach + 8
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            anchors.bottomMargin: besideScale ? 4 : parent.height - uiOverlay.scaleBarTop + 4
            maximumWidth: besideScale ? parent.width - 8 : parent.width - 4 - uiOverlay.sliderColumnRight - 8
            z: 10000
            carrier: mapController.gpsPosition
            pointer: root.mouseLLH
            center: root.centerImageLLH
        }

        C.UiOverlay {
            id: uiOverlay
            anchors.fill: parent
            z: 9999
            controller: mapController
            followEnabled: root.followEnabled
            onFollowToggled: function (on) {
                root.followEnabled = on
                if (on && mapController.gpsPosition.isValid)
                    mapController.mapCenter = mapController.gpsPosition
            }
        }
    }

    Rectangle {
        id: roundMask
        anchors.fill: parent
        radius: root.cornerRadius
        visible: false
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: root.cornerRadius
        border.width: root.borderWidth
        border.color: "white"
    }
}
