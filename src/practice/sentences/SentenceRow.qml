import QtQuick
import Velomar.Platform
import Velomar.Core

// A sentence of the sentence view: the Korean, its reading and its meaning.
Card {
    size: Qt.size(Theme.contentWidth, 350)
    Accessible.role: Accessible.ListItem
    Accessible.name: hangul.text

    Node { name: "btnSelectVoiceItem"; stretch: Node.Fill; accessibleName: hangul.text; Accessible.role: Accessible.Button }
    Box { name: "PlayBackImage"; pin: Node.Left; at: Qt.point(14, 0); size: Qt.size(16, 270); radius: 8; scale: 0 }
    // The code places the lines by their anchored heights inside these holders: with the reading
    // shown, and centred a little higher without it.
    Node {
        pin: Node.Left; at: Qt.point(64, 55); size: Qt.size(780, 120)

        Label { id: hangul; name: "voice_hangul"; size: Qt.size(780, 120); fontSize: 80; bold: true; wraps: false; align: Text.AlignLeft }
    }
    Label { name: "voice_kana"; pin: Node.Left; at: Qt.point(64, -20); size: Qt.size(780, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Node {
        pin: Node.Left; at: Qt.point(64, -15); size: Qt.size(780, 104)

        Label { name: "voice_japanese"; size: Qt.size(780, 104); fontSize: Theme.bodyText; align: Text.AlignLeft }
    }
    Picture { name: "btnPlay"; sprite: "Character/voiceplaying"; color: Theme.action; pin: Node.Right; at: Qt.point(-40, 0); size: Qt.size(88, 88); scale: 0 }
}
