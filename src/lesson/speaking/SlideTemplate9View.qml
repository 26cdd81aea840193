import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The speaking page: hear the phrase and say it aloud.
SlideFrame {
    component Tip: TutorialTip {}
    component Badge: Tag { name: "NumberText"; pin: Node.TopRight; at: Qt.point(16, 16); size: Qt.size(64, 64); color: Theme.reward }

    SlideTemplate9Play {}
    Label { name: "GuideText"; at: Qt.point(0, 640); size: Qt.size(900, 80); fontSize: Theme.bodyText; color: Theme.softInk }
    VoiceButton { name: "btnVoice1"; at: Qt.point(-420, 520); Badge { text: "1" } }
    Picture { name: "CompleteImage"; sprite: "Character/voice_success"; at: Qt.point(420, 520); size: Qt.size(110, 110) }
    Picture { name: "SkipImage"; sprite: "Icon/skip_next"; at: Qt.point(420, 520); size: Qt.size(96, 96); color: Theme.softInk }
    PhraseCard { at: Qt.point(0, 160); size: Qt.size(Theme.contentWidth, 480) }
    SlideText { name: "SlideDesc1"; at: Qt.point(0, -150) }
    Picture { name: "SlideImage1"; at: Qt.point(0, -230); size: Qt.size(220, 220) }
    HearButton { at: Qt.point(-300, -680); Badge { text: "3" } }
    RecordButton { at: Qt.point(0, -650); Badge { text: "2" } }
    QuietButton { name: "voice_skip_button"; labelId: "Voice_Skip"; icon: "skip_next"; at: Qt.point(330, -680); size: Qt.size(320, 112); fontSize: Theme.smallText }

    Tip { name: "SlideTenplate9View_Help1"; noteId: "Speak_Tip_Listen"; noteAt: Qt.point(110, 510); handAt: Qt.point(-330, 420); handAngle: -35 }
    Tip { name: "SlideTenplate9View_Help2"; noteId: "Speak_Tip_Record"; atTop: false; noteAt: Qt.point(0, -340); handAt: Qt.point(170, -510); handAngle: 200 }
    Tip { name: "SlideTenplate9View_Help3"; noteId: "Speak_Tip_Hear"; atTop: false; noteAt: Qt.point(0, -380); handAt: Qt.point(-320, -540); handAngle: 170 }
}
