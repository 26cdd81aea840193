import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

VoicePracticeView {
    SlideTemplate2Play {}
}
