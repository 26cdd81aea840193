import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The slide player. Its pages lie side by side in "SlidePages", with the step-complete view last.
Node {
    id: player

    signal nextStepTapped(Element button)
    // What a scene adds to the player goes on the step-complete view, the page after the last.
    default property alias completeViewParts: completeView.data

    name: "SlideTopView"
    stretch: Node.Fill; at: Theme.parked

    SlideLoadControl {}
    SlideSlideEffect {}
    Backdrop {}
    Node { name: "SlidePages"; stretch: Node.Fill }
    View {
        id: completeView
        name: "StepCompleteView"; tag: "ActiveSlide"
        at: Theme.parked

        SlideLayoutResize {}
        Picture { property bool backdrop: true; sprite: "Scene/rays"; at: Qt.point(0, 130); size: Qt.size(1040, 1040) }
        Picture { sprite: "Mascot/cheer"; at: Qt.point(0, 130); size: Qt.size(600, 600) }
        Label {
            name: "StepTitle"
            at: Qt.point(0, 720); size: Qt.size(Theme.contentWidth, 200)
            fontSize: 68; bold: true
        }
        Caption { name: "Done"; at: Qt.point(0, -300); size: Qt.size(Theme.contentWidth, 130); fontSize: Theme.displayText; bold: true; color: Theme.action }
        Label { name: "StepDesc"; at: Qt.point(0, -490); size: Qt.size(900, 230); color: Theme.softInk }
        PrimaryButton {
            name: "btnNextStage"; labelId: "Common_Continue"
            at: Qt.point(0, -780); size: Qt.size(800, 156)
            onTapped: player.nextStepTapped(element)
        }
    }
}
