import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study
import Velomar.Practice

LearnerScene {
    Node {
        name: "SceneControl"

        MainVoiceListControl { id: control }
        AudioSource {}
    }
    VoiceMainView { control: control }
    BottomMenu {}
    VoiceListView {}
    MessageWindow { name: "WindowVoicePopUp"; picture: "Mascot/listen"; titleId: "VoiceHelp_Title"; messageId: "VoiceHelp_Message" }
}
