import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// How a voice page works, in three steps.
Dialog {
    component Step: Node {
        property alias icon: icon.icon
        property alias stepId: text.textId

        size: Qt.size(808, Math.max(120, text.height))

        Box { pin: Node.Left; size: Qt.size(112, 112); radius: 56; color: Theme.actionWash; Icon { id: icon; size: Qt.size(64, 64) } }
        Caption { id: text; pin: Node.Left; at: Qt.point(140, 0); size: Qt.size(668, 0); grows: true; align: Text.AlignLeft }
    }

    name: "WindowVoiceHelp"
    picture: "Mascot/listen"
    titleId: "Voice_Help_Title"
    messageId: "Voice_Help_Intro"
    components: WindowPopupControl { id: popup }

    Step { icon: "speaker"; stepId: "Voice_Help_Listen" }
    Step { icon: "mic"; stepId: "Voice_Help_Record" }
    Step { icon: "ear"; stepId: "Voice_Help_Compare" }
    PrimaryButton { name: "btnClose"; labelId: "Common_OK"; size: Qt.size(520, Theme.touch); onTapped: popup.OnClick_Close() }
}
