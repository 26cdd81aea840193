import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account
import Velomar.Community

LearnerScene {
    Node { name: "SceneControl"; BoardMgmt { id: board } }
    BoardListView { board: board }
    EmptyNotice { name: "NodataFound"; picture: "Mascot/hello"; messageId: "Board_NoPosts"; at: Qt.point(-30000, 100) }
    BoardMenu {}
    BoardDetailView {}
    BoardReplyDetailView {}
    HelpWindow { name: "WindowBoardHelp"; titleId: "Board_HelpTitle" }
    UserProfileView {}
    NickNameEditView {}
}
