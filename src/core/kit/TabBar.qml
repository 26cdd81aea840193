import QtQuick
import Velomar.Platform
import Velomar.Core

// A bottom bar for Tabs. PlaceTabBar puts it at y -1125, or at y -1000 above the ad banner; the
// pivot turns those into the bottom of the canvas and the top of the banner.
Node {
    pivot: Qt.point(0.5, -165 / Theme.tabBarHeight); at: Qt.point(0, -1125)
    size: Qt.size(1080, Theme.tabBarHeight)

    UiLanguageControl {}
    Box {
        pin: Node.Top; size: Qt.size(Display.size.width, Theme.bleed)
        solid: true

        Box { pin: Node.Top; stretch: Node.Across; size: Qt.size(0, 3); color: Theme.line }
    }
}
