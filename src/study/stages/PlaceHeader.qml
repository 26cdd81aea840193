import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// A place's picture across the top of the screen, under a back button and above a white plate.
// Children are placed on the plate.
Node {
    id: header

    property alias pictureName: picture.name
    default property alias plate: plate.data
    signal back(Element button)

    pin: Node.Top; size: Qt.size(1080, 540)
    data: [
        // The picture is drawn taller than the band that shows it, so that the band holds its lower,
        // busier part: the place itself rather than a cloud cut in half at the top of the screen.
        Node {
            pin: Node.Bottom; at: Qt.point(0, 80); size: Qt.size(picture.width, picture.height / 1.4)
            clip: true

            Picture {
                id: picture
                sprite: "Place/seoul"; covers: true
                pin: Node.Bottom; size: Qt.size(1150, 1.4 * (460 + (Display.size.height - 1920) / 2))
            }
        },
        IconButton {
            name: "btnBack"; icon: "back"; textId: "Common_Back"
            pin: Node.TopLeft; at: Qt.point(Theme.gap, -Theme.gap)
            color: Theme.surface; ink: Theme.ink
            onTapped: header.back(element)
        },
        // As wide as the cards below it, which widen with the screen.
        Card { id: plate; pin: Node.Bottom; size: Qt.size(header.width - (1080 - Theme.contentWidth), 168) }
    ]
}
