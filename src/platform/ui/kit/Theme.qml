pragma Singleton
import QtQuick
import Velomar.Platform

// Every colour, size and radius of the app, named by its role.
QtObject {
    readonly property color ground: "#eef5ff"
    readonly property color surface: "#ffffff"
    readonly property color line: "#d5e0f0"
    readonly property color veil: "#b3101b33"
    readonly property color shadow: "#1f12326b"
    readonly property color clear: "transparent"

    readonly property color ink: "#1b2a4a"
    readonly property color softInk: "#566582"
    // Icons that code tints: grey-blue under white, deep blue under the action colour. Dark enough to
    // read on the ground and on white.
    readonly property color iconInk: "#626f87"
    // Texts and icons of a control that takes no taps, or that code has greyed: quieter than ink,
    // and still readable on grey.
    readonly property color mutedInk: "#3f4a5e"

    readonly property color action: "#0858ca"
    readonly property color inverse: "#ffffff"
    readonly property color actionWash: "#dce9fd"
    readonly property color reward: "#ff7801"
    // The reward colour darkened until it reads as text on white and under white text.
    readonly property color rewardInk: "#b84f00"
    readonly property color rewardWash: "#fff0dc"
    readonly property color right: "#12804a"
    readonly property color rightWash: "#e0f6e9"
    readonly property color wrong: "#c42b37"
    readonly property color wrongWash: "#fde8ea"
    // The fill of a control that takes no taps.
    readonly property color disabled: "#e3e8f0"

    readonly property int heroText: 200
    readonly property int displayText: 84
    readonly property int titleText: 56
    readonly property int bodyText: 44
    readonly property int smallText: 40
    // Only for tags and tab labels, where an icon carries the meaning too.
    readonly property int tagText: 32

    readonly property int touch: 132
    readonly property int gap: 24
    readonly property int margin: 48
    readonly property int contentWidth: 984
    readonly property int headerHeight: 168
    readonly property int tabBarHeight: 170
    readonly property int bannerHeight: 125
    readonly property int stroke: 4
    readonly property int radius: 40
    readonly property int smallRadius: 24

    // How far bars reach past the canvas, so that they meet the edges of any screen.
    readonly property int bleed: 900
    readonly property point parked: Qt.point(-300000, 0)

    // The colour for a control's texts and icons on `fill`: `wanted` where it reads, else the first
    // of the muted, light and dark inks that does.
    function inkOn(fill, wanted) {
        return Contrast.readable(fill, [wanted, mutedInk, inverse, ink]);
    }
}
