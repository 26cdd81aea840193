import QtQuick
import Velomar.Platform

Backdrop {
    TextField { name: "Field" }
    Picture { sprite: "Mascot/hello"; at: Qt.point(0, 500); size: Qt.size(400, 400) }
    Switch { name: "Switch"; at: Qt.point(0, -500) }
}
