import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study

Node {
    component Count: Node {
        property alias icon: icon.icon
        property alias ink: icon.color

        size: Qt.size(110, 60)

        Icon { id: icon; pin: Node.Left; size: Qt.size(44, 44) }
        Label { pin: Node.Right; size: Qt.size(60, 60); fontSize: Theme.smallText; bold: true; wraps: false }
    }

    tag: "ActiveStep"
    size: Qt.size(820, 950)

    UiLanguageControl {}
    StepTopView {}
    StepViewLayoutResize {}
    Card {
        id: card
        name: "StepBackImage"
        size: Qt.size(820, 950)

        Tag { name: "StepNo"; pin: Node.TopLeft; at: Qt.point(60, -44); size: Qt.size(130, 68); fontSize: Theme.smallText; color: Theme.actionWash; ink: Theme.action }
        Label { name: "StageTitle"; pin: Node.TopRight; at: Qt.point(-60, -44); size: Qt.size(540, 68); fontSize: Theme.smallText; wraps: false; align: Text.AlignRight; color: Theme.softInk }
        Label { name: "StepTitle"; pin: Node.Top; at: Qt.point(0, -120); size: Qt.size(700, 130); fontSize: 64; bold: true }
        Node {
            name: "StepDesc"
            pin: Node.Top; at: Qt.point(0, -250); size: Qt.size(700, 400)

            Label { pin: Node.Top; size: Qt.size(700, 200); verticalAlign: Text.AlignTop; color: Theme.softInk }
        }
        Picture {
            sprite: score.scale > 0 ? "Mascot/trophy" : voices.scale > 0 ? "Mascot/sing" : bar.width >= 700 ? "Mascot/cheer" : "Mascot/study"
            pin: Node.Top; at: Qt.point(0, -440); size: Qt.size(700, card.height - 770)
        }
        Stack {
            pin: Node.Bottom; stretch: Node.Across; padding: 50; spacing: 40

            Node {
                name: "Type2ImageBlock"
                size: Qt.size(700, 96)

                Label { name: "CompleteStatus"; pin: Node.TopLeft; size: Qt.size(450, 60); fontSize: Theme.smallText; bold: true; wraps: false; align: Text.AlignLeft; color: bar.width >= 700 ? Theme.rewardInk : Theme.softInk }
                Box {
                    pin: Node.Bottom; size: Qt.size(700, 22); radius: 11
                    color: Theme.line

                    Box { id: bar; name: "Progressbar"; pin: Node.Left; size: Qt.size(0, 22); radius: 11; color: Theme.reward }
                }
                Tag { id: score; name: "Score"; pin: Node.TopRight; size: Qt.size(230, 60); fontSize: Theme.smallText; color: Theme.rewardInk }
                Node {
                    id: voices
                    name: "VoiceResult"
                    pin: Node.TopRight; size: Qt.size(240, 60)

                    Count { name: "CompleteImage"; icon: "mic"; ink: Theme.right; pin: Node.Left }
                    Count { name: "SkipImage"; icon: "skip_next"; ink: Theme.softInk; pin: Node.Right }
                }
            }
            PrimaryButton { name: "btnStart"; size: Qt.size(700, 140) }
        }
    }
}
