import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// One step of a page's tutorial: a hand that points at a control and a note beside it. It waits
// off the page until code brings it in; it takes no taps, so the learner can do as it says.
Node {
    id: tip

    property alias noteId: note.textId
    property alias noteAt: bubble.at
    property alias handAt: hand.at
    property alias handAngle: hand.rotation
    property real noteWidth: 760
    // Whether the control is one of those at the top of the page. On a tall screen the tip then
    // moves with them.
    property bool atTop: true

    stretch: Node.Fill; at: Theme.parked

    Node {
        name: tip.atTop ? "TipAtTop" : "TipAtBottom"
        stretch: Node.Fill

        // Code hangs the note in the room below the phrase card, so that it covers nothing.
        Card {
            id: bubble
            name: "TipNote"
            size: Qt.size(tip.noteWidth, note.height + 56)
            outline: Theme.reward; outlineWidth: 6

            Caption { id: note; size: Qt.size(tip.noteWidth - 80, 0); grows: true; bold: true; color: Theme.rewardInk }
        }
        Picture { id: hand; name: "TipHand"; sprite: "Scene/hand"; size: Qt.size(90, 90) }
    }
}
