import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The phrase to say, with its reading above and its meaning below. Code frames the phrase after a
// take in the colour of the verdict.
Card {
    name: "SlidePronounceBlock"
    at: Qt.point(0, 240); size: Qt.size(Theme.contentWidth, 520)

    Label { name: "slide_pronounce1"; at: Qt.point(0, 170); size: Qt.size(800, 90); color: Theme.softInk }
    Box { name: "slide_hangul1_Image1"; at: Qt.point(0, 20); size: Qt.size(0, 0); radius: Theme.smallRadius + 6; color: Theme.surface }
    Box { name: "slide_hangul1_Image2"; at: Qt.point(0, 20); size: Qt.size(0, 0); radius: Theme.smallRadius; color: Theme.surface }
    Label { name: "slide_hangul1"; at: Qt.point(0, 20); size: Qt.size(380, 160); fontSize: 130; bold: true; wraps: false }
    Icon { name: "ArrowImage"; icon: "chevron_down"; at: Qt.point(0, -95); size: Qt.size(48, 48); color: Theme.iconInk }
    Label { name: "slide_kana"; at: Qt.point(0, -180); size: Qt.size(800, 110) }
}
