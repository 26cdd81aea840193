import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A syllable with a letter missing. Code sets its letters where they stand in the syllable, and
// the slot for the missing one among them.
Card {
    id: syllable

    required property int number
    readonly property string prefix: number === 1 ? "question_first_" : "question_second_"

    component Given: Label {
        size: Qt.size(136, 136)
        fontSize: 112; bold: true; wraps: false
    }

    name: prefix + "character"
    size: Qt.size(400, 520)

    QuizTemplate3CharacterSetting {}

    Label {
        name: syllable.prefix + "pronounce"
        at: Qt.point(0, 196); size: Qt.size(360, 60)
        fontSize: Theme.bodyText; bold: true; wraps: false
        color: Theme.softInk
    }
    Given { name: syllable.prefix + "char1" }
    Given { name: syllable.prefix + "char2" }
    Picture {
        id: slot
        name: "TargetUserChracter" + syllable.number
        sprite: "quiz/letter_slot_fill"
        size: Qt.size(132, 132)

        // A filled slot is greyed, and its letter turns white on it.
        Label {
            stretch: Node.Fill
            fontSize: 96; bold: true; wraps: false
            color: slot.tint.r < 0.9 ? Theme.inverse : Theme.ink
        }
    }
    Picture { name: "DirectionImage" + syllable.number; sprite: "quiz/slot_pointer"; size: Qt.size(160, 160) }
    Label {
        name: syllable.prefix + "concate"
        at: Qt.point(140, -180); size: Qt.size(100, 100)
        fontSize: 72; bold: true; wraps: false
        color: Theme.action
    }
}
