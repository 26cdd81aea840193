import QtQuick
import Velomar.Platform
import Velomar.Core

// What both transfer views share: the header, a picture and an explanation.
Panel {
    id: panel

    property alias titleId: header.titleId
    signal back(Element button)

    HeaderBar { id: header; at: Qt.point(0, (Display.size.height - 1920) / 3); onBack: button => panel.back(button) }
    Picture { sprite: "Mascot/fly"; at: Qt.point(0, 600); size: Qt.size(320, 320) }
    Caption { name: "Explanation"; at: Qt.point(0, 270); size: Qt.size(920, 320); fontSize: Theme.smallText; color: Theme.softInk }
}
