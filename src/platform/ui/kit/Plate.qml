import QtQuick
import Velomar.Platform

// A rectangle as large as its parent, in canvas units. It undoes the window's scale and is drawn in
// window pixels, because the software renderer scales corners and outlines without smoothing them.
RoundedFill {
    property real cornerRadius
    property real outlineWidth
    readonly property real zoom: cornerRadius > 0 || outlineWidth > 0 ? Display.zoom : 1

    width: parent ? Math.ceil(parent.width * zoom) : 0
    height: parent ? Math.ceil(parent.height * zoom) : 0
    pixelRadius: cornerRadius * zoom
    pixelOutline: Math.ceil(outlineWidth * zoom - 0.25)
    scale: 1 / zoom
    transformOrigin: Item.TopLeft
}
