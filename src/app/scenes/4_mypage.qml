import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz
import Velomar.Study
import Velomar.Practice
import Velomar.Account

// Later panels lie over earlier ones; the back key closes the one on top.
VoiceScene {
    Node { name: "SceneControl"; MypageLoadControl { id: control } }
    MyPageMainView { control: control }
    BottomMenu {}
    BookmarkListView { MypageLayoutResize {} }
    SavedWordView {}
    SettingView {}
    EnviromentView {}
    AppEtcView {}
    FaqListView {}
    FaqDetailView {}
    UserMigrationStartView {}
    UserMigrationView {}
    NickNameEditView {}
    ProfileSetupView {}
    MyProfileMenuView { control: control }
    WindowCoinPopUp {}
    WindowBuyItemPopUp {}
    MessageWindow { name: "WindowFreeCoinPopUp"; picture: "Item/item_coins" }
    NotEnoughCoinsWindow {}
    AccountLinkWindow {}
}
