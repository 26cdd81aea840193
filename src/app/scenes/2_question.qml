import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account
import Velomar.Community

LearnerScene {
    Node { name: "SceneControl"; QuestionMgmt { id: board } }
    QuestionListView { board: board }
    EmptyNotice { name: "NodataFound"; picture: "Mascot/think"; messageId: "Questions_None"; at: Qt.point(-30000, 100) }
    QuestionMenu {}
    QuestionDetailView {}
    QuestionHelpWindow {}
    UserProfileView {}
    NickNameEditView {}
    NotEnoughCoinsWindow {}
    WindowCoinPopUp {}
    WindowBuyItemPopUp {}
    MessageWindow { name: "WindowFreeCoinPopUp"; picture: "Item/item_coins" }
}
