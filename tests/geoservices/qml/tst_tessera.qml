import QtQuick
import QtPositioning
import QtTest
import Tessera 1.0
import TesseraFixture 1.0

TestCase {
    id: testCase
    name: "Tessera"

    // The change signals of the singleton by name, in the order they come.
    property var changes: []

    Connections {
        target: Tessera
        function onOfflineZonesChanged() { testCase.changes.push("offlineZones") }
        function onMapsChanged() { testCase.changes.push("maps") }
        function onStorageRootChanged() { testCase.changes.push("storageRoot") }
        function onActiveDownloadsChanged() { testCase.changes.push("activeDownloads") }
    }

    SignalSpy { id: zonesSpy; target: Tessera; signalName: "offlineZonesChanged" }
    SignalSpy { id: startedSpy; target: Tessera; signalName: "offlineDownloadStarted" }
    SignalSpy { id: finishedSpy; target: Tessera; signalName: "offlineDownloadFinished" }

    function paris(zoom) {
        return { name: "Paris", mapId: 0, map: "Standard", mapDisplay: "Standard", zoom: zoom,
                 lonMin: 2.0, lonMax: 2.5, latMin: 48.5, latMax: 49.0,
                 ring: [QtPositioning.coordinate(48.5, 2.0), QtPositioning.coordinate(49.0, 2.0),
                        QtPositioning.coordinate(49.0, 2.5), QtPositioning.coordinate(48.5, 2.5),
                        QtPositioning.coordinate(48.5, 2.0)] }
    }

    function zone(id, map, zoom, minX, maxX, minY, maxY) {
        return { id: id, map: map, zoom: zoom, minX: minX, maxX: maxX, minY: minY, maxY: maxY }
    }

    function ids(zones) {
        return zones.map(function (z) { return z.id })
    }

    function init() {
        if (Tessera.storageRoot !== Fixture.storeRoot)
            Tessera.storageRoot = Fixture.storeRoot
        verify(Tessera.setOfflineZones([]))
        zonesSpy.clear()
        startedSpy.clear()
        finishedSpy.clear()
        changes = []
    }

    function test_plan() {
        var plan = Tessera.planOfflineZone(paris(10), true)
        compare(plan.map, "standard")
        compare(plan.name, "Paris")
        compare(plan.levels.length, 11)
        compare(plan.levels[10].zoom, 10)
        compare([plan.levels[10].minX, plan.levels[10].maxX, plan.levels[10].minY, plan.levels[10].maxY],
                [517, 519, 351, 353])
        compare(plan.levels[10].tiles, 9)
        compare(plan.tilesMap, 26)
        compare(plan.tilesTotal, 52)
        compare(plan.bytesTotal, 4659200)
        compare(plan.withElevation, true)
        compare(plan.ring.length, 5)

        var refused = paris(10)
        refused.lonMax = refused.lonMin
        compare(Object.keys(Tessera.planOfflineZone(refused, true)).length, 0)
        compare(Object.keys(Tessera.planOfflineZone(paris(31), false)).length, 0)
        // Planning changes nothing.
        compare(zonesSpy.count, 0)
    }

    function test_zonesFromAPlan() {
        var plan = Tessera.planOfflineZone(paris(12), false)
        plan.id = "paris"
        plan.minX = plan.tileMinX
        plan.maxX = plan.tileMaxX
        plan.minY = plan.tileMinY
        plan.maxY = plan.tileMaxY
        verify(Tessera.setOfflineZones([plan, zone("", "standard", 3, 0, 0, 0, 0)]))
        compare(zonesSpy.count, 1)
        compare(Tessera.offlineZones.length, 1)

        var shown = Tessera.offlineZones[0]
        compare(shown.id, "paris")
        compare(shown.map, "standard")
        compare(shown.zoom, 12)
        // The drawn rectangle holds the planned box.
        verify(shown.west <= 2.0 && shown.east >= 2.5)
        verify(shown.south <= 48.5 && shown.north >= 49.0)
        compare(shown.levels.length, 13)
        compare(shown.ring.length, 5)
        compare(shown.ring[1].latitude, 49.0)
        compare(shown.withElevation, false)
        compare(Tessera.offlineZonesForMap(" STANDARD ").length, 1)
        compare(Tessera.offlineZonesForMap("satellite").length, 0)
        compare(Tessera.offlineZonesForMap("").length, 1)
    }

    function test_removalKeepsSharedTiles() {
        for (var x = 2; x <= 4; ++x)
            for (var y = 2; y <= 4; ++y)
                verify(Fixture.putTile("standard", 3, x, y))
        verify(Fixture.putTile("standard", 0, 0, 0))
        verify(Tessera.setOfflineZones([zone("a", "standard", 3, 2, 3, 2, 3), zone("b", "standard", 3, 3, 4, 3, 4)]))
        compare(ids(Tessera.offlineZones), ["a", "b"])
        zonesSpy.clear()

        verify(Tessera.removeOfflineZone("a"))
        compare(zonesSpy.count, 1)
        compare(ids(Tessera.offlineZones), ["b"])
        verify(!Fixture.hasTile("standard", 3, 2, 2))
        verify(!Fixture.hasTile("standard", 3, 3, 2))
        verify(Fixture.hasTile("standard", 3, 3, 3))
        verify(Fixture.hasTile("standard", 3, 4, 4))
        verify(Fixture.hasTile("standard", 3, 2, 4))
        verify(Fixture.hasTile("standard", 0, 0, 0))

        verify(!Tessera.removeOfflineZone("a"))
        compare(zonesSpy.count, 1)
    }

    function test_removeZonesOfALevel() {
        verify(Fixture.putTile("satellite", 5, 1, 1))
        verify(Tessera.setOfflineZones([zone("a", "satellite", 5, 1, 1, 1, 1), zone("b", "satellite", 5, 1, 2, 1, 1),
                                        zone("c", "satellite", 6, 40, 40, 40, 40)]))
        zonesSpy.clear()
        compare(Tessera.removeOfflineZonesFor("Satellite", 7), 0)
        compare(zonesSpy.count, 0)
        compare(Tessera.removeOfflineZonesFor("Satellite", 5), 2)
        compare(zonesSpy.count, 1)
        compare(ids(Tessera.offlineZones), ["c"])
        verify(!Fixture.hasTile("satellite", 5, 1, 1))
    }

    function test_catalogue() {
        var before = Tessera.maps.length
        verify(before > 0)
        verify(Tessera.saveMap("  Local Grid ", "https://tiles.example.org/{z}/{x}/{y}.png"))
        compare(changes, ["maps"])
        compare(Tessera.maps.length, before + 1)
        verify(Tessera.maps.some(function (m) { return m.name === "local grid" }))
        verify(!Tessera.saveMap("", "https://tiles.example.org/{z}/{x}/{y}.png"))
        verify(Tessera.removeMap("LOCAL GRID"))
        verify(!Tessera.removeMap("local grid"))
        compare(changes, ["maps", "maps"])
        compare(Tessera.maps.length, before)
    }

    function test_storageRoot() {
        var store = Tessera.storageRoot
        compare(store, Fixture.storeRoot)
        var other = Fixture.newFolder()
        Tessera.storageRoot = store
        compare(changes, [])
        Tessera.storageRoot = other
        compare(changes, ["storageRoot", "maps", "offlineZones"])
        compare(Tessera.storageRoot, other)
        verify(!Tessera.setStorageRoot(other))
        verify(Tessera.setStorageRoot(store))
        compare(Tessera.storageRoot, store)
    }

    function test_refreshOrder() {
        Tessera.refresh()
        compare(changes, ["maps", "offlineZones"])
    }

    function test_downloadOfAnUnknownMap() {
        var zone = paris(3)
        zone.map = "Nowhere"
        var id = Tessera.startOfflineDownload(zone, false)
        compare(id.length, 32)
        compare(startedSpy.count, 1)
        compare(Tessera.activeDownloads.length, 1)
        finishedSpy.wait(10000)
        var args = finishedSpy.signalArguments[0]
        compare([args[0], args[1], args[2]], [id, false, "Unknown map layer 'nowhere'"])
        compare(Tessera.activeDownloads.length, 0)
        compare(Tessera.exportOfflineZones([], Fixture.newFolder() + "/zones.pirrak"), false)
        compare(Tessera.importOfflineZones(Fixture.newFolder() + "/zones.pirrak", ""), 0)
        compare(zonesSpy.count, 0)
    }
}
