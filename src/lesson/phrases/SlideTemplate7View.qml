import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A list of everyday phrases to hear at two speeds.
SlideFrame {
    SlideTemplate7Play {}
    SlideTemplate7Voice {}
    SlideColumn {
        SlideText { name: "SlideDesc1" }
        Picture { name: "SlideImage1"; size: Qt.size(380, 380) }
        Stack { name: "ParentObject"; stretch: Node.Across; spacing: Theme.gap }
    }
}
