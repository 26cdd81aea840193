import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A phrase in a list: "voice_hangul" over its reading "voice_kana" and its meaning
// "voice_japanese". The phrase and the meaning hang on hinges, from which code raises them when the
// reading is hidden.
Node {
    id: lines

    property int phraseSize: 76
    // How far below the top the phrase hangs, and the reading below the middle.
    property real phraseDrop: 110
    property real readingDrop: 28

    Node {
        pin: Node.Top; at: Qt.point(0, -lines.phraseDrop); size: Qt.size(lines.width, 0)

        Label { name: "voice_hangul"; size: Qt.size(lines.width, 110); fontSize: lines.phraseSize; bold: true; align: Text.AlignLeft }
    }
    Label { name: "voice_kana"; at: Qt.point(0, -lines.readingDrop); size: Qt.size(lines.width, 56); fontSize: Theme.smallText; color: Theme.softInk; align: Text.AlignLeft }
    Node {
        pin: Node.Bottom; at: Qt.point(0, -20); size: Qt.size(lines.width, 0)

        Label { name: "voice_japanese"; size: Qt.size(lines.width, 56); fontSize: Theme.smallText; align: Text.AlignLeft }
    }
}
