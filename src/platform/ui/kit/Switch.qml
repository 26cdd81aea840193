import QtQuick
import Velomar.Platform

// A toggle for a setting.
ToggleBase {
    id: toggle

    Box {
        name: "Background"
        size: Qt.size(124, 72); radius: 36
        color: toggle.on ? Theme.action : Theme.iconInk

        Box { at: Qt.point(toggle.on ? 26 : -26, 0); size: Qt.size(56, 56); radius: 28 }
    }
}
