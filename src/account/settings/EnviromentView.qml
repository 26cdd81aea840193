import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The four choices of how the app looks and sounds.
Panel {
    component Choice: Card {
        property alias labelId: label.textId
        property alias noteId: note.textId
        property alias toggleName: toggle.name
        signal toggled(bool on)

        size: Qt.size(Theme.contentWidth, 200); radius: Theme.smallRadius

        Label { id: label; pin: Node.TopLeft; at: Qt.point(40, -26); size: Qt.size(720, 80); bold: true; align: Text.AlignLeft }
        Label { id: note; pin: Node.BottomLeft; at: Qt.point(40, 22); size: Qt.size(720, 72); fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk }
        Switch { id: toggle; pin: Node.Right; at: Qt.point(-24, 0); textId: label.textId; onToggled: on => parent.toggled(on) }
    }

    name: "EnviromentView"

    MypageLayoutResize {}
    ApplicationSetting { id: choices }
    Stack {
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight + (Display.size.height - 1920) / 3); stretch: Node.Across; padding: Theme.margin; spacing: Theme.gap

        Choice { toggleName: "KatakanaToggle"; labelId: "Settings_HideKana"; noteId: "Settings_HideKanaNote"; onToggled: on => choices.OnCheck_KatakanaHidden(on) }
        Choice { toggleName: "BGMToggle"; labelId: "Settings_MusicOff"; noteId: "Settings_MusicOffNote"; onToggled: on => choices.OnCheck_BGMOff(on) }
        Choice { toggleName: "BUTTONToggle"; labelId: "Settings_ClicksOff"; noteId: "Settings_ClicksOffNote"; onToggled: on => choices.OnCheck_BUTTONOff(on) }
        Choice { toggleName: "QUIZToggle"; labelId: "Settings_QuizSoundsOff"; noteId: "Settings_QuizSoundsOffNote"; onToggled: on => choices.OnCheck_QUIZOff(on) }
    }
    HeaderBar { titleName: "EnviromentTitle"; titleId: "Settings_Choices"; onBack: button => choices.onClick_btnBack(button) }
}
