import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// One question: who asked and when, the text, whether it is answered, and the teacher's answer once
// opened. The text's height comes from code; everything else is 280 units tall.
Card {
    name: "QuestionDetail"
    size: Qt.size(Theme.contentWidth, column.height)

    UiLanguageControl {}
    Stack {
        id: column
        pin: Node.Top; stretch: Node.Across

        EntryAuthor { dateName: "question_date" }
        Label {
            name: "question_detail"
            pin: Node.Top; size: Qt.size(888, 160)
            align: Text.AlignLeft; verticalAlign: Text.AlignTop
        }
        Box { name: "Line"; pin: Node.Top; size: Qt.size(888, 3); color: Theme.line }
        Node {
            pin: Node.Top; size: Qt.size(Theme.contentWidth, 136)

            Tag {
                name: "question_status"
                pin: Node.TopLeft; at: Qt.point(48, -16); size: Qt.size(300, 52)
                // White, so that the tint from code is the colour of the question's state.
                color: Theme.surface; ink: Theme.rewardInk
            }
            Icon { icon: "heart"; pin: Node.BottomLeft; at: Qt.point(48, 20); size: Qt.size(40, 40); color: Theme.wrong }
            Label { name: "good_count"; pin: Node.BottomLeft; at: Qt.point(100, 14); size: Qt.size(300, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
            IconButton {
                name: "btnGood"; icon: "heart_outline"; textId: "Board_Like"
                pin: Node.Right; at: Qt.point(-448, 0)
                color: Theme.wrongWash; ink: Theme.wrong; iconSize: 60
            }
            IconButton {
                name: "btnEdit"; icon: "edit"; textId: "Common_Edit"
                pin: Node.Right; at: Qt.point(-448, 0)
                color: Theme.actionWash; iconSize: 60
            }
            QuietButton { name: "btnDetail"; labelId: "Questions_OpenAnswer"; icon: "chevron_down"; pin: Node.Right; at: Qt.point(-36, 0); size: Qt.size(396, 112) }
            QuietButton { name: "btnHidden"; labelId: "Board_CloseComments"; icon: "chevron_up"; pin: Node.Right; at: Qt.point(-36, 0); size: Qt.size(396, 112) }
        }
        Node {
            name: "AnswerGroup"
            pin: Node.Top; size: Qt.size(936, answer.height + 24)

            Box { pin: Node.Top; size: Qt.size(936, answer.height); radius: Theme.smallRadius; color: Theme.rightWash }
            Stack {
                id: answer
                pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 12

                Node {
                    pin: Node.Top; size: Qt.size(888, 116)

                    Picture {
                        name: "AnswerImage"; sprite: "Character/user"
                        pin: Node.Left; size: Qt.size(104, 104)

                        Label { pin: Node.Right; at: Qt.point(320, 20); size: Qt.size(300, 56); bold: true; wraps: false; align: Text.AlignLeft; color: Theme.right }
                    }
                    Label { name: "answer_date"; pin: Node.Left; at: Qt.point(128, -30); size: Qt.size(480, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
                }
                Label {
                    name: "answer_context"
                    pin: Node.Top; size: Qt.size(856, 60); grows: true
                    align: Text.AlignLeft
                }
            }
        }
        Node { size: Qt.size(10, 20) }
    }
}
