import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The voice-practice page: hear the phrase, say it, see which letters were understood.
SlideFrame {
    component Tip: TutorialTip {}

    BookmarkButton { pin: Node.TopRight; at: Qt.point(-Theme.margin, -18) }
    VoiceButton { name: "btnVoice1"; at: Qt.point(-90, 585) }
    VoiceButton { name: "btnVoice1Slow"; icon: "speaker_slow"; textId: "Common_ListenSlowly"; at: Qt.point(90, 585) }
    Picture { name: "CompleteImage"; sprite: "Character/voice_success"; at: Qt.point(420, 585); size: Qt.size(110, 110) }
    Picture { name: "SkipImage"; sprite: "Icon/skip_next"; at: Qt.point(420, 585); size: Qt.size(96, 96); color: Theme.softInk }
    Tag { name: "NumberText"; text: "1"; at: Qt.point(-190, 640); size: Qt.size(64, 64); color: Theme.reward }
    PhraseCard {}
    SlideText { name: "SlideDesc1"; at: Qt.point(0, -105); size: Qt.size(900, 120) }
    Picture { name: "SlideImage1"; at: Qt.point(0, -200); size: Qt.size(250, 250) }
    Label { name: "MyVoiceTitle"; at: Qt.point(0, -420); size: Qt.size(800, 56); fontSize: Theme.smallText; color: Theme.softInk }
    Label { name: "MyVoiceText"; at: Qt.point(0, -488); size: Qt.size(900, 80); fontSize: Theme.titleText; bold: true; color: Theme.action }
    Label { name: "VoiceCheckLabel"; at: Qt.point(0, -420); size: Qt.size(0, 0) }
    Label { name: "VoiceCheckResult"; at: Qt.point(0, -488); size: Qt.size(0, 0) }
    IconButton { name: "btnHelp"; icon: "help"; textId: "Common_Help"; at: Qt.point(-420, -680); color: Theme.actionWash }
    HearButton { at: Qt.point(-240, -680) }
    Tag { name: "NumberText"; text: "3"; at: Qt.point(-190, -610); size: Qt.size(64, 64); color: Theme.reward }
    RecordButton { at: Qt.point(0, -650) }
    Tag { name: "NumberText"; text: "2"; at: Qt.point(110, -560); size: Qt.size(64, 64); color: Theme.reward }
    QuietButton { name: "voice_skip_button"; labelId: "Voice_Skip"; icon: "skip_next"; at: Qt.point(340, -680); size: Qt.size(280, 112); fontSize: Theme.smallText }

    Tip { name: "SlideTenplate2View_Help1"; noteId: "Voice_Tip_Listen"; noteAt: Qt.point(60, 420); handAt: Qt.point(-250, 530); handAngle: 35 }
    Tip { name: "SlideTenplate2View_Help2"; noteId: "Voice_Tip_Steps"; noteAt: Qt.point(0, -420); handAt: Qt.point(-240, -560); handAngle: 200 }
    Tip { name: "SlideTenplate2View_Help3"; noteId: "Voice_Tip_Record"; noteAt: Qt.point(0, -340); handAt: Qt.point(170, -510); handAngle: 205 }
    Tip { name: "SlideTenplate2View_Help4"; noteId: "Voice_Tip_Colours"; noteAt: Qt.point(0, -280); handAt: Qt.point(-250, -505); handAngle: 185 }
    Tip { name: "SlideTenplate2View_Help5"; noteId: "Voice_Tip_Save"; noteAt: Qt.point(80, 620); handAt: Qt.point(330, 770); handAngle: 20 }
}
