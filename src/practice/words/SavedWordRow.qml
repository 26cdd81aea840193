import QtQuick
import Velomar.Platform
import Velomar.Core

// A saved word: the Korean, its reading and meaning, its voice, the learner's own recording, and
// the way back to practising it.
Card {
    size: Qt.size(Theme.contentWidth, 380)
    Accessible.role: Accessible.ListItem
    Accessible.name: hangul.text

    UiLanguageControl {}
    // The code places the lines by their anchored heights inside these holders: with the reading
    // shown, and centred a little higher without it.
    Node {
        pin: Node.Left; at: Qt.point(64, 55); size: Qt.size(584, 110)

        Label { id: hangul; name: "voice_hangul"; size: Qt.size(584, 110); fontSize: 72; bold: true; wraps: false; align: Text.AlignLeft }
    }
    Label { name: "voice_kana"; pin: Node.Left; at: Qt.point(64, -20); size: Qt.size(584, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Node {
        pin: Node.Left; at: Qt.point(64, -15); size: Qt.size(584, 104)

        Label { name: "voice_japanese"; size: Qt.size(584, 104); fontSize: Theme.bodyText; align: Text.AlignLeft }
    }
    IconButton {
        name: "btnVoice"; icon: "speaker"; textId: "Common_Listen"
        pin: Node.TopRight; at: Qt.point(-32, -30); size: Qt.size(Theme.touch, Theme.touch)
        color: Theme.action; ink: Theme.inverse
    }
    IconButton {
        name: "btnMyVoice"; icon: "mic"; textId: "Words_MyVoice"
        pin: Node.TopRight; at: Qt.point(-184, -30); size: Qt.size(Theme.touch, Theme.touch)
        color: Theme.rewardWash; ink: Theme.rewardInk
    }
    QuietButton {
        name: "btnDetail"; labelId: "Words_Practise"; icon: "mic"
        pin: Node.BottomRight; at: Qt.point(-32, 32); size: Qt.size(360, Theme.touch); fontSize: Theme.smallText
    }
    Picture { name: "CompleteImageIcon"; sprite: "Character/voice_success"; pin: Node.TopLeft; at: Qt.point(-14, 14); size: Qt.size(68, 68) }
}
