import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A composition slide: the block in which the chosen letter joins the given ones, the letters to
// choose from and, in most templates, an explanation. The templates place the block's parts.
SlideFrame {
    id: frame

    // The template's own controllers of the chooser and of the block.
    property alias chooser: touch.data
    property alias block: block.data
    property bool explains: true
    property bool givesTwoLetters: false
    property point givenAt
    property point secondGivenAt
    property point plusAt
    property point targetAt
    property point equalAt
    property point resultAt
    property real letterSize: 150
    // Where the chosen letter hangs on its place, across.
    property real targetPivotX: 0.5
    property int givenFontSize: 110

    // A reading stands above its letter.
    readonly property point readingAbove: Qt.point(0, 100)

    Card {
        id: block
        name: "SlidePronounceBlock"
        at: Qt.point(0, 380); size: Qt.size(Theme.contentWidth, 560)

        component Reading: Label {
            pivot: Qt.point(0.5, 0.2); size: Qt.size(240, 56)
            fontSize: Theme.smallText; wraps: false
            color: Theme.softInk
        }
        component Given: Label {
            size: Qt.size(160, 150)
            bold: true; wraps: false
        }
        // Hung a little low, so that it keeps clear of a letter above it.
        component Sign: Icon {
            pivot: Qt.point(0.5, 0.75); size: Qt.size(40, 40)
            color: Theme.softInk
        }

        Reading { name: "slide_pronounce1"; at: Qt.point(frame.givenAt.x, frame.givenAt.y + frame.readingAbove.y) }
        Given { name: "slide_hangul1"; at: frame.givenAt; fontSize: frame.givenFontSize }
        Reading { name: "slide_pronounce2"; active: frame.givesTwoLetters; at: Qt.point(frame.secondGivenAt.x, frame.secondGivenAt.y + frame.readingAbove.y) }
        Given { name: "slide_hangul2"; active: frame.givesTwoLetters; at: frame.secondGivenAt; fontSize: frame.givenFontSize }
        Sign { name: "PlusImage"; icon: "plus"; at: frame.plusAt }
        Node {
            name: "TargetUserChracter"
            pivot: Qt.point(frame.targetPivotX, 0.5)
            at: frame.targetAt; size: Qt.size(frame.letterSize, frame.letterSize)

            Picture { stretch: Node.Fill }
            Label {
                pin: Node.Bottom; pivot: Qt.point(0.5, 1); at: Qt.point(0, -8); size: Qt.size(200, 50)
                fontSize: Theme.smallText; wraps: false
                color: Theme.softInk
            }
        }
        // Marks where the chosen letter joins the given ones.
        Picture {
            name: "DirectionImage"; sprite: "quiz/letter_slot"
            pivot: Qt.point(frame.targetPivotX, 0.5)
            at: frame.targetAt; size: Qt.size(frame.letterSize + 12, frame.letterSize + 12)
        }
        Sign { name: "EqualImage"; icon: "equals"; at: frame.equalAt }
        Label {
            name: "ResultCharacter"
            at: frame.resultAt; size: Qt.size(240, 210)
            fontSize: 150; bold: true; wraps: false
            color: Theme.action
        }
        Reading { name: "result_pronounce"; pivot: Qt.point(0.5, 0.5); at: Qt.point(frame.resultAt.x, frame.resultAt.y + 170) }
        VoiceButton { name: "btnCharacterVoice"; at: Qt.point(frame.resultAt.x, frame.resultAt.y - 180); scale: 0 }
    }
    // After the block, which would cover it.
    VoiceButton { name: "btnVoice1"; at: Qt.point(-404, 594) }
    Label { name: "ButtonDescText"; at: Qt.point(0, 50); size: Qt.size(Theme.contentWidth, 70); color: Theme.softInk }
    Node {
        id: touch
        name: "UserTouchBlock"
        at: Qt.point(0, -250); size: Qt.size(Theme.contentWidth, 500)

        // The rows hang from the top, which a taller screen lifts.

        LetterCard { number: 1; at: Qt.point(-330, -2) }
        LetterCard { number: 2; at: Qt.point(0, -2) }
        LetterCard { number: 3; at: Qt.point(330, -2) }
        LetterCard { number: 4; at: Qt.point(-330, -264) }
        LetterCard { number: 5; at: Qt.point(0, -264) }
        LetterCard { number: 6; at: Qt.point(330, -264) }
    }
    Stack {
        horizontal: true; spacing: Theme.gap
        active: frame.explains
        at: Qt.point(0, -645)

        Picture { id: picture; name: "SlideImage1"; size: Qt.size(200, 200) }
        Card {
            name: "SlideDesc1"
            size: Qt.size(picture.scale > 0 ? Theme.contentWidth - 200 - Theme.gap : Theme.contentWidth, 210)

            Label { stretch: Node.Fill; size: Qt.size(-80, -32) }
        }
    }
}
