import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A vowel joins a consonant.
CompositionSlideFrame {
    givenAt: Qt.point(-330, 0)
    plusAt: Qt.point(-190, 0)
    targetAt: Qt.point(-60, 0)
    equalAt: Qt.point(95, 0)
    resultAt: Qt.point(300, 0)
    chooser: SlideTemplate6Character {}
    block: SlideTemplate6CharacterControl {}

    SlideTemplate6Play {}
}
