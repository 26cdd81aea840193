import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A final joins a consonant and a vowel.
CompositionSlideFrame {
    givesTwoLetters: true
    givenAt: Qt.point(-380, 0)
    secondGivenAt: Qt.point(-250, 0)
    plusAt: Qt.point(-125, 0)
    targetAt: Qt.point(0, 0)
    equalAt: Qt.point(125, 0)
    resultAt: Qt.point(320, 0)
    chooser: SlideTemplate5Character {}
    block: SlideTemplate5CharacterControl {}

    SlideTemplate5Play {}
}
