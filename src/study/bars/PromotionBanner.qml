import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// Comes to rest at y -460; the inner offset puts it beside the continue button, above the bottom bar.
Node {
    name: "SubMenu"
    at: Qt.point(0, -900)

    SubMenuControl {}
    Card {
        name: "BannerImageParent"
        at: Qt.point(-216, -236); size: Qt.size(600, Theme.touch); radius: 30

        Picture {
            name: "BannerImage"; textId: "Main_Promotion"
            size: Qt.size(588, 120); covers: true; radius: Theme.smallRadius
            Accessible.role: Accessible.Link
            Accessible.name: accessibleName
        }
    }
}
