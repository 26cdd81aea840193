import QtQuick
import Velomar.Platform
import Velomar.Core

TransferPanel {
    name: "UserMigrationView"
    titleId: "029"
    onBack: button => transfer.onClick_btnBack(button)
    onVisibleChanged: if (visible) transfer.SetNickNameText()

    UserMigrationControl { id: transfer }
    Card {
        at: Qt.point(0, -230); size: Qt.size(Theme.contentWidth, 600)

        Label { textId: "028"; at: Qt.point(0, 230); size: Qt.size(880, 64); fontSize: Theme.smallText; color: Theme.softInk }
        Label { name: "NickNameText"; at: Qt.point(0, 150); size: Qt.size(880, 90); fontSize: Theme.titleText; bold: true }
        Label { textId: "Transfer_PassCode"; at: Qt.point(0, 40); size: Qt.size(880, 64); fontSize: Theme.smallText; color: Theme.softInk }
        Box {
            name: "PassCodeText"
            at: Qt.point(0, -80); size: Qt.size(760, 150); radius: Theme.smallRadius
            color: Theme.ground

            Label { stretch: Node.Fill; fontSize: Theme.displayText; bold: true; color: Theme.action }
        }
        Label { name: "ExpireDateText"; at: Qt.point(0, -220); size: Qt.size(920, 64); fontSize: Theme.smallText; color: Theme.softInk }
    }
    PrimaryButton {
        name: "btnMakePassCode"; labelId: "Transfer_Make"
        at: Qt.point(0, -670); size: Qt.size(800, 156)
        onTapped: transfer.onClick_PassCode_Make(element)
    }
}
