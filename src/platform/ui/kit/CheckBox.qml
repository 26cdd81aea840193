import QtQuick
import Velomar.Platform

// A toggle for ticking something off.
ToggleBase {
    id: toggle

    Box {
        name: "Background"
        size: Qt.size(68, 68); radius: 18
        color: toggle.on ? Theme.action : Theme.surface
        outline: toggle.on ? shade : Theme.iconInk; outlineWidth: 5

        Icon { icon: "check"; active: toggle.on; size: Qt.size(48, 48); color: Theme.inverse }
    }
}
