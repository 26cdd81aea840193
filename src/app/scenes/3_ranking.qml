import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account
import Velomar.Community

LearnerScene {
    RankingView {}
    MyRangkingItem {}
    EmptyNotice { name: "NodataFound"; picture: "Mascot/trophy"; messageId: "Ranking_Empty"; at: Qt.point(-30000, 100) }
    HelpWindow { name: "WindowRankingHelp"; titleId: "Ranking_HelpTitle"; messageId: "Ranking_Help" }
    UserProfileView {}
}
