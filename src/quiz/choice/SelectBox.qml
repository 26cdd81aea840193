import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// One answer of a choice quiz. The pale tint of a selected one is underlined by an outline.
Card {
    id: box

    required property int number
    required property var quiz
    property alias textAt: label.at
    property alias textSize: label.size

    name: "SelectBox" + number
    outline: tint.b < tint.r ? Theme.reward : Theme.line
    outlineWidth: tint.b < tint.r ? 10 : Theme.stroke
    Accessible.role: Accessible.Button
    Accessible.name: label.text || number
    onTapped: quiz.onClick_SelectBox(number)

    Label {
        id: label
        name: "AnswerText" + box.number
        // A single letter or syllable is the hero of its box.
        fontSize: text.length <= 2 ? 96 : text.length <= 6 ? 68 : Theme.titleText
        bold: true
    }
}
