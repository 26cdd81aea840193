import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// One phrase of a phrase list. Code makes the row taller for a long phrase.
Node {
    size: Qt.size(Theme.contentWidth, 290)

    Card { name: "BackImage"; size: Qt.size(Theme.contentWidth, 290); radius: Theme.smallRadius }
    PhraseLines { pin: Node.Left; at: Qt.point(40, 0); stretch: Node.Down; size: Qt.size(620, 0); phraseSize: 96; phraseDrop: 100; readingDrop: 35 }
    VoiceButton { name: "btnVoice"; pin: Node.Right; at: Qt.point(-184, 0) }
    VoiceButton { name: "btnVoiceSlow"; icon: "speaker_slow"; textId: "Common_ListenSlowly"; pin: Node.Right; at: Qt.point(-32, 0); color: Theme.actionWash; ink: Theme.action }
}
