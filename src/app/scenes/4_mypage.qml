import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz
import Velomar.Study
import Velomar.Practice
import Velomar.Account

VoiceScene {
    Node { name: "SceneControl"; MypageLoadControl { id: control } }
    MyPageMainView { control: control }
    BottomMenu {}
    MyProfileMenuView { control: control }
    FaqListView {}
    FaqDetailView {}
    BookmarkListView { MypageLayoutResize {} }
    SavedWordView {}
    AccountLinkWindow {}
}
