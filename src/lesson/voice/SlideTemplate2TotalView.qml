import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// After a step's voice-practice slides: how each phrase went, with its voice and the learner's own.
SlideFrame {
    SlideTemplate2TotalVoice {}
    SlideColumn {
        Picture { sprite: "Mascot/sing"; size: Qt.size(300, 300) }
        Stack { name: "ParentObject"; stretch: Node.Across; spacing: Theme.gap }
    }
}
