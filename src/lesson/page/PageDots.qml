import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

Node {
    name: "PageSlider"
    size: Qt.size(0, 24)

    SlidePageControl {}
}
