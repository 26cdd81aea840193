import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The vowel joins the consonant; code sets the block beside or below by the chosen vowel.
CompositionSlideFrame {
    explains: false
    // The places that code gives the parts leave room for smaller letters.
    letterSize: 104
    targetPivotX: 0.35
    givenFontSize: 92
    givenAt: Qt.point(-300, 0)
    plusAt: Qt.point(-160, 0)
    targetAt: Qt.point(-90, 0)
    equalAt: Qt.point(70, 0)
    resultAt: Qt.point(280, 0)
    chooser: SlideTemplate4Character {}
    block: SlideTemplate4CharacterControl {}

    SlideTemplate4Play {}
}
