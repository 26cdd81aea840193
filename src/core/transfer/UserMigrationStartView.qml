import QtQuick
import Velomar.Platform
import Velomar.Core

TransferPanel {
    component FieldTitle: Label { size: Qt.size(960, 64); align: Text.AlignLeft; bold: true }

    name: "UserMigrationStartView"
    titleId: "030"
    onBack: button => transfer.onClick_btnBack(button)

    UserMigrationStart { id: transfer }
    FieldTitle { textId: "028"; at: Qt.point(0, 40) }
    TextField { name: "InputNickName"; hintId: "Transfer_NicknameHint"; at: Qt.point(0, -70) }
    FieldTitle { textId: "Transfer_PassCode"; at: Qt.point(0, -230) }
    TextField { name: "InputPassCode"; hintId: "Transfer_PassCodeHint"; at: Qt.point(0, -340) }
    PrimaryButton {
        name: "btnUsePassCode"; labelId: "Transfer_Use"
        at: Qt.point(0, -670); size: Qt.size(800, 156)
        onTapped: transfer.onClick_PassCode_Use(element)
    }
}
