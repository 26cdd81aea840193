import QtQuick
import Velomar.Platform
import Velomar.Core

SceneRoot {
    ErrorLoadingControl { id: control }
    View {
        name: "ErrorView"

        Picture { sprite: "Mascot/sad"; at: Qt.point(0, 330); size: Qt.size(560, 560) }
        Caption { name: "Title"; at: Qt.point(0, -50); size: Qt.size(960, 110); fontSize: Theme.titleText; bold: true }
        Caption { name: "Message"; at: Qt.point(0, -220); size: Qt.size(880, 220); color: Theme.softInk }
        PrimaryButton {
            name: "btnReload"; labelId: "ErrorView_Restart"; icon: "refresh"
            at: Qt.point(0, -480); size: Qt.size(640, 156)
            onTapped: control.OcClick_Reloading()
        }
    }
}
