import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// One phrase on the summary page: the phrase, its reading and its meaning. Code raises the phrase
// and the meaning into the room of a hidden reading.
Card {
    size: Qt.size(Theme.contentWidth, 300)

    Picture { name: "CompleteImageIcon"; sprite: "Character/voice_success"; pin: Node.Left; at: Qt.point(40, 0); size: Qt.size(96, 96) }
    Picture { name: "SkipImageIcon"; sprite: "Icon/skip_next"; pin: Node.Left; at: Qt.point(48, 0); size: Qt.size(80, 80); color: Theme.softInk }
    PhraseLines { pin: Node.Left; at: Qt.point(160, 0); stretch: Node.Down; size: Qt.size(500, 0) }
    VoiceButton { name: "btnVoice"; pin: Node.Right; at: Qt.point(-180, 0) }
    IconButton { name: "btnMyVoice"; icon: "ear"; textId: "Voice_HearMyself"; pin: Node.Right; at: Qt.point(-32, 0); color: Theme.actionWash }
}
