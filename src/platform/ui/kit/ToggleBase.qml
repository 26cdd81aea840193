import QtQuick
import Velomar.Platform

// What Switch and CheckBox share. `textId` gives the accessible name.
Node {
    id: base

    property alias on: control.on
    signal toggled(bool on)

    size: Qt.size(Theme.touch, Theme.touch)
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checked: on
    onTapped: control.on = !control.on

    Toggle {
        id: control
        onValueChanged: on => base.toggled(on)
    }
}
