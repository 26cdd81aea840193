import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The voice-practice page: hear the phrase, say it, see which letters were understood.
SlideFrame {
    component Tip: TutorialTip {}
    component Badge: Tag { name: "NumberText"; pin: Node.TopRight; at: Qt.point(16, 16); size: Qt.size(64, 64); color: Theme.rewardInk }

    // Room beside the title for the hand that points at the bookmark.
    titleHeight: 130
    titleWidth: 700

    BookmarkButton { pin: Node.TopRight; at: Qt.point(-Theme.margin, -18) }
    VoiceButton { name: "btnVoice1"; at: Qt.point(-90, 585); Badge { text: "1" } }
    VoiceButton { name: "btnVoice1Slow"; icon: "speaker_slow"; textId: "Common_ListenSlowly"; at: Qt.point(90, 585) }
    Picture { name: "CompleteImage"; sprite: "Character/voice_success"; at: Qt.point(420, 585); size: Qt.size(110, 110) }
    Picture { name: "SkipImage"; sprite: "Icon/skip_next"; at: Qt.point(420, 585); size: Qt.size(96, 96); color: Theme.softInk }
    PhraseCard {}
    SlideText { name: "SlideDesc1"; at: Qt.point(0, -105) }
    Picture { name: "SlideImage1"; at: Qt.point(0, -200); size: Qt.size(250, 250) }
    Label { name: "MyVoiceTitle"; at: Qt.point(0, -398); size: Qt.size(800, 56); fontSize: Theme.smallText; color: Theme.softInk }
    Label { name: "MyVoiceText"; at: Qt.point(0, -465); size: Qt.size(900, 72); fontSize: Theme.titleText; bold: true; color: Theme.action }
    Label { name: "VoiceCheckLabel"; at: Qt.point(0, -420); size: Qt.size(0, 0) }
    Label { name: "VoiceCheckResult"; at: Qt.point(0, -488); size: Qt.size(0, 0) }
    IconButton { name: "btnHelp"; icon: "help"; textId: "Common_Help"; at: Qt.point(-420, -680); color: Theme.actionWash }
    HearButton { at: Qt.point(-240, -680); Badge { text: "3" } }
    RecordButton { at: Qt.point(0, -650); Badge { text: "2" } }
    QuietButton { name: "voice_skip_button"; labelId: "Voice_Skip"; icon: "skip_next"; at: Qt.point(330, -680); size: Qt.size(320, 112); fontSize: Theme.smallText }

    Tip { name: "SlideTenplate2View_Help1"; noteId: "Voice_Tip_Listen"; noteWidth: 800; handAt: Qt.point(-230, 585); handAngle: 90 }
    Tip { name: "SlideTenplate2View_Help2"; noteId: "Voice_Tip_Steps"; atTop: false; handAt: Qt.point(-290, -555); handAngle: 180 }
    Tip { name: "SlideTenplate2View_Help3"; noteId: "Voice_Tip_Record"; atTop: false; handAt: Qt.point(-80, -550); handAngle: 180 }
    Tip { name: "SlideTenplate2View_Help4"; noteId: "Voice_Tip_Colours"; atTop: false; handAt: Qt.point(-290, -555); handAngle: 180 }
    Tip { name: "SlideTenplate2View_Help5"; noteId: "Voice_Tip_Save"; handAt: Qt.point(420, 745); handAngle: 0 }
}
