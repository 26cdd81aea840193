import QtQuick
import Velomar.Platform

// One of the white pictograms, coloured.
Picture {
    property string icon

    sprite: icon ? "Icon/" + icon : ""
    size: Qt.size(64, 64)
    color: Theme.action
}
