import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

SlideFrame {
    property alias hasArticle: article.active

    SlideColumn {
        Picture { name: "SlideImage1"; size: Qt.size(380, 380) }
        VoiceButton { name: "btnVoice1" }
        SlideText { name: "SlideDesc1" }
        Picture { name: "SlideImage2"; size: Qt.size(380, 380) }
        VoiceButton { name: "btnVoice2" }
        SlideText { name: "SlideDesc2" }
        QuietButton { id: article; name: "btnBlogURL"; labelId: "Slide_ReadMore"; icon: "globe"; active: false; size: Qt.size(640, Theme.touch) }
    }
}
