import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

Node {
    name: "PageSlider"
    size: Qt.size(0, 24)

    SlidePageControl {}
    DotRow {
        name: "Dots"
        stretch: Node.Fill
        currentColor: Theme.reward; otherColor: "white"; outline: Theme.iconInk
        dotSize: 24; spacing: 35; outlineWidth: 3
    }
}
