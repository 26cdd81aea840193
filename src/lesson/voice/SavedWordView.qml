import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A saved word of my words on the voice-practice page, one after the other.
Node {
    name: "SlideTemplate2View_Bookmark"
    stretch: Node.Fill; at: Theme.parked

    SlideTemplate2Play {}
    SlideLayoutResize {}
    Backdrop {}
    VoicePracticeView {
        hasArrows: false

        PrimaryButton { name: "btnNextSlide"; icon: "chevron_right"; at: Qt.point(300, -865); size: Qt.size(380, Theme.touch) }
    }
}
