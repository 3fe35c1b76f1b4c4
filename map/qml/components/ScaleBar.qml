import QtQuick

// A round length of ground under 160 pixels, at the latitude of the map's
// centre.
Item {
    id: scale
    objectName: "scaleBar"
    property var center
    property real zoomLevel: 0
    // The bar is always shorter than this: the corner it may take.
    readonly property real maximumWidth: 160
    readonly property real metersPerPixel: center && center.isValid
            ? 40075016.685 * Math.cos(center.latitude * Math.PI / 180) / (256 * Math.pow(2, zoomLevel)) : 1
    readonly property real length: {
        var steps = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000,
                     500000, 1000000, 2000000, 5000000, 10000000]
        var best = -1
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i] / metersPerPixel < maximumWidth)
                best = steps[i]
        }
        return best > 0 ? best : 100000
    }
    readonly property string text: length >= 1000 ? (length / 1000) + " km" : length + " m"

    width: bar.width
    height: label.height + 4 + bar.height

    Text {
        id: label
        objectName: "scaleLabel"
        text: scale.text
        color: "white"
        font.pixelSize: 12
        style: Text.Outline
        styleColor: "black"
    }
    Rectangle {
        id: bar
        objectName: "scaleRule"
        y: label.height + 4
        width: scale.length / scale.metersPerPixel
        height: 6
        radius: 3
        color: "white"
        border.width: 1
        border.color: "black"
    }
}
