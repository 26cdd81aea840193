import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

PopupFrame {
    name: "WindowEventPopUp"
    cardSize: Qt.size(920, 1460)

    EventViewControl { id: control }
    Picture { sprite: "Promo/event"; covers: true; at: Qt.point(0, 470); size: Qt.size(840, 420); radius: Theme.smallRadius }
    Label { name: "EventTitle"; at: Qt.point(0, 180); size: Qt.size(808, 130); fontSize: Theme.titleText; bold: true; color: Theme.action }
    Label { name: "EventBody"; at: Qt.point(0, -150); size: Qt.size(808, 500); lineSpacing: 1.3 }
    Node {
        name: "NoMoreBlock"
        at: Qt.point(0, -470); size: Qt.size(808, Theme.touch)

        CheckBox { name: "btnNoMore"; textId: "Entry_NoMore"; pin: Node.Left; onToggled: on => control.onClick_btnNoMore(on) }
        Label { textId: "Entry_NoMore"; pin: Node.Left; at: Qt.point(Theme.touch + 8, 0); size: Qt.size(660, Theme.touch); align: Text.AlignLeft; color: Theme.softInk }
    }
    PrimaryButton { name: "btnClose"; labelId: "Common_Close"; at: Qt.point(0, -640); size: Qt.size(640, Theme.touch); onTapped: control.OnClick_Close(element) }
}
