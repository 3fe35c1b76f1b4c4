import QtQuick
import QtPositioning

// The operator's mouse, wheel and two-finger input on the map: panning and
// zooming, mission points and tracking targets, the coordinate under the
// mouse with its terrain height, and the visible area for the terrain cache.
Item {
    id: area
    property var mapEle: parent && parent.toCoordinate ? parent : null
    required property var controller
    required property bool followEnabled
    property real startX
    property real startY
    readonly property int noDataValue: -2147483648
    property var lastMouseCoord: QtPositioning.coordinate()
    property real minZoomLevel: 1
    property real maxZoomLevel: 20
    property real pinchInitialDistance: 0
    property real pinchBaseZoom: 0
    property point pinchLastCenter: Qt.point(width / 2, height / 2)
    property bool pinchActive: false

    signal demandDisableFollow()
    signal mouseGeoChanged(var geo)

    function coordinateAt(x, y) {
        if (!mapEle)
            return QtPositioning.coordinate()
        return mapEle.toCoordinate(mapToItem(mapEle, x, y))
    }

    function moveCenterBy(before, after) {
        controller.mapCenter = QtPositioning.coordinate(controller.mapCenter.latitude + before.latitude - after.latitude,
                                                        controller.mapCenter.longitude + before.longitude
                                                        - after.longitude)
    }

    function zoomAtPoint(z, point) {
        z = Math.max(minZoomLevel, Math.min(maxZoomLevel, z))
        if (z === controller.zoomLevel)
            return
        var before = coordinateAt(point.x, point.y)
        controller.zoomLevel = z
        var after = coordinateAt(point.x, point.y)
        if (before.isValid && after.isValid)
            moveCenterBy(before, after)
    }

    function panBy(dx, dy) {
        demandDisableFollow()
        controller.mapCenter = coordinateAt(width / 2 + dx, height / 2 + dy)
    }

    function wheelZoom(z, up) {
        if (up)
            return z <= 1 ? Math.min(20, 2 * z) : Math.min(20, z + 1)
        return z <= 1 ? Math.max(1, z / 2) : Math.max(1, z - 1)
    }

    function sendViewport() {
        var rect = null
        var region = mapEle.visibleRegion
        if (region && region.isValid && !region.isEmpty)
            rect = region.boundingGeoRectangle()
        var topLeft = rect ? rect.topLeft : coordinateAt(0, 0)
        var bottomRight = rect ? rect.bottomRight : coordinateAt(width, height)
        var lonMin = topLeft.longitude, latMax = topLeft.latitude
        var lonMax = bottomRight.longitude, latMin = bottomRight.latitude
        if (isFinite(lonMin) && isFinite(latMax) && isFinite(lonMax) && isFinite(latMin))
            controller.viewport(mapEle.zoomLevel, lonMin, latMin, lonMax, latMax)
    }

    // Terrain-RGB tile URL of a map style at (zoom, x, y).
    function tileUrl(style, zoom, x, y) {
        var upstream = ""
        var types = mapEle ? mapEle.supportedMapTypes : []
        for (var i = 0; i < types.length && upstream === ""; ++i) {
            var meta = types[i].metadata || {}
            var s = meta["style"] ? String(meta["style"]).toLowerCase() : ""
            if ((s === style || types[i].name.toLowerCase() === style) && meta["sourceUrl"])
                upstream = String(meta["sourceUrl"])
        }
        if (upstream !== "") {
            if (upstream.indexOf("%1") >= 0 || upstream.indexOf("%2") >= 0 || upstream.indexOf("%3") >= 0)
                return upstream.replace("%1", zoom).replace("%2", x).replace("%3", y)
            if (upstream.indexOf("{z}") >= 0 || upstream.indexOf("{x}") >= 0 || upstream.indexOf("{y}") >= 0)
                return upstream.replace("{z}", zoom).replace("{x}", x).replace("{y}", y)
            if (upstream.endsWith("/"))
                upstream = upstream.slice(0, -1)
            return upstream + "/" + zoom + "/" + x + "/" + y + ".png"
        }
        if (controller.tileServerPort > 0)
            return "http://127.0.0.1:" + controller.tileServerPort + "/map/" + encodeURIComponent(style) + "/" + zoom
                    + "/" + x + "/" + y + ".png"
        return ""
    }

    // The terrain height at geo, handed to callback once its tile is drawn. A
    // tile that failed to come is asked again a few times, at the zoom of the
    // moment: the pointer may rest on it for long.
    function requestElevation(geo, callback, retry) {
        if (!geo || !geo.isValid) {
            callback(noDataValue)
            return
        }
        var zoom = Math.max(1, Math.min(20, controller ? Math.round(controller.zoomLevel) : 10))
        var n = Math.pow(2, zoom)
        var eps = Number.EPSILON
        var phi = geo.latitude * Math.PI / 180
        var xNorm = Math.max(0, Math.min(1 - eps, (geo.longitude + 180) / 360))
        var yNorm = Math.max(0, Math.min(1 - eps, (1 - Math.log(Math.tan(phi) + 1 / Math.cos(phi)) / Math.PI) / 2))
        var tx = Math.floor(xNorm * n), ty = Math.floor(yNorm * n)
        var px = Math.max(0, Math.min(255, Math.floor((xNorm * n - tx) * 256)))
        var py = Math.max(0, Math.min(255, Math.floor((yNorm * n - ty) * 256)))
        var url = tileUrl("elevation", zoom, tx, ty)
        if (url === "") {
            callback(noDataValue)
            return
        }
        probe.pending = {x: px, y: py, callback: callback, geo: geo}
        if (probe.tileX !== tx || probe.tileY !== ty || probe.tileZoom !== zoom || probe.url !== url) {
            if (probe.url !== "")
                probe.unloadImage(probe.url)
            probe.tileX = tx
            probe.tileY = ty
            probe.tileZoom = zoom
            probe.url = url
            probe.drawn = false
            probe.failed = false
            probe.retries = 0
            probe.loadImage(url)
        } else if (probe.drawn) {
            probe.sample()
        } else if (probe.failed && retry) {
            // Moves over a tile that failed wait for the retry: no request
            // per mouse move.
            probe.failed = false
            probe.loadImage(url)
        }
    }

    Canvas {
        id: probe
        objectName: "elevationProbe"
        visible: false
        width: 256
        height: 256
        renderTarget: Canvas.Image
        property int tileX: -1
        property int tileY: -1
        property int tileZoom: -1
        property string url: ""
        property var pending: null
        // Until the tile is drawn the canvas is blank: a sample then would
        // read black, a height of -10000 m.
        property bool drawn: false
        // The tile's load failed; it is asked again by the retry timer only.
        property bool failed: false
        property int retries: 0
        readonly property int maxRetries: 3

        onImageLoaded: {
            if (isImageError(url)) {
                // Forgotten, so that a retry loads it again.
                unloadImage(url)
                failed = true
                if (pending && retries < maxRetries) {
                    ++retries
                    retryTimer.restart()
                }
                return
            }
            if (!isImageLoaded(url))
                return
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, 256, 256)
            ctx.drawImage(url, 0, 0, 256, 256)
            drawn = true
            sample()
        }

        Timer {
            id: retryTimer
            interval: 1000
            onTriggered: {
                if (probe.pending)
                    area.requestElevation(probe.pending.geo, probe.pending.callback, true)
            }
        }

        function sample() {
            if (!pending)
                return
            var request = pending
            pending = null
            var data = getContext("2d").getImageData(request.x, request.y, 1, 1).data
            if (data.length < 3) {
                request.callback(area.noDataValue)
                return
            }
            request.callback(-10000 + (data[0] * 65536 + data[1] * 256 + data[2]) * 0.1)
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true

        onPressed: function (mouse) {
            startX = mouse.x
            startY = mouse.y
        }
        onReleased: {
            startX = 0
            startY = 0
        }
        onPositionChanged: function (mouse) {
            if (!mapEle)
                return
            if (mouse.buttons & Qt.LeftButton) {
                var dx = startX - mouse.x, dy = startY - mouse.y
                if (dx !== 0 || dy !== 0) {
                    demandDisableFollow()
                    startX = mouse.x
                    startY = mouse.y
                    controller.mapCenter = coordinateAt(width / 2 + dx, height / 2 + dy)
                }
            }
            var geo = coordinateAt(mouse.x, mouse.y)
            lastMouseCoord = geo
            mouseGeoChanged(geo)
            requestElevation(geo, function (elevation) {
                if (elevation === area.noDataValue)
                    return
                var c = QtPositioning.coordinate(geo.latitude, geo.longitude, elevation)
                area.lastMouseCoord = c
                area.mouseGeoChanged(c)
            })
            sendViewport()
        }
        onExited: {
            lastMouseCoord = null
            mouseGeoChanged(null)
        }
        onWheel: function (wheel) {
            wheel.accepted = true
            if (!mapEle)
                return
            var z = controller.zoomLevel
            var next = wheelZoom(z, wheel.angleDelta.y > 0)
            if (next === z)
                return
            var carrier = controller.gpsPosition
            if (followEnabled && carrier.isValid) {
                var p = mapEle.fromCoordinate(carrier, false)
                controller.zoomLevel = next
                moveCenterBy(carrier, mapEle.toCoordinate(p, false))
            } else {
                var point = mapToItem(mapEle, wheel.x, wheel.y)
                var before = mapEle.toCoordinate(point)
                controller.zoomLevel = next
                var after = mapEle.toCoordinate(point)
                if (before.isValid && after.isValid)
                    moveCenterBy(before, after)
                demandDisableFollow()
            }
        }
        onClicked: function (mouse) {
            if (!mapEle)
                return
            var geo = coordinateAt(mouse.x, mouse.y)
            if (mouse.button === Qt.LeftButton && controller.missionEditEnabled) {
                if (geo.isValid)
                    controller.missionAddPoint(geo)
                return
            }
            if (mouse.button === Qt.RightButton) {
                if (controller.missionOverlayEnabled && !controller.missionEditEnabled)
                    return
                controller.addGoeTracking(geo)
            }
        }
    }

    // Over the mouse area: two fingers pinch and pan.
    MultiPointTouchArea {
        anchors.fill: parent
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        mouseEnabled: false
        enabled: area.enabled && !area.controller.readOnly
        touchPoints: [TouchPoint { id: one }, TouchPoint { id: two }]
        function middle() { return Qt.point((one.x + two.x) / 2, (one.y + two.y) / 2) }
        function distance() { return Math.hypot(one.x - two.x, one.y - two.y) }
        function end() {
            area.pinchActive = false
            area.pinchInitialDistance = 0
        }
        onPressed: {
            if (one.pressed && two.pressed && !area.pinchActive && distance() > 0) {
                area.pinchBaseZoom = area.controller.zoomLevel
                area.pinchInitialDistance = distance()
                area.pinchLastCenter = middle()
                area.demandDisableFollow()
                area.pinchActive = true
            }
        }
        onUpdated: {
            if (!area.pinchActive)
                return
            if (area.pinchInitialDistance > 0 && distance() > 0)
                area.zoomAtPoint(area.pinchBaseZoom + Math.log2(distance() / area.pinchInitialDistance), middle())
            var now = middle()
            if (now.x !== area.pinchLastCenter.x || now.y !== area.pinchLastCenter.y) {
                area.panBy(area.pinchLastCenter.x - now.x, area.pinchLastCenter.y - now.y)
                area.pinchLastCenter = now
            }
        }
        onReleased: end()
        onCanceled: end()
    }
}
