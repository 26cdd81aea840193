import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A consonant joins a vowel, so the chosen letter comes first.
CompositionSlideFrame {
    targetAt: Qt.point(-330, 0)
    plusAt: Qt.point(-195, 0)
    givenAt: Qt.point(-60, 0)
    equalAt: Qt.point(95, 0)
    resultAt: Qt.point(300, 0)
    chooser: SlideTemplate8Character {}
    block: SlideTemplate8CharacterControl {}

    SlideTemplate8Play {}
}
