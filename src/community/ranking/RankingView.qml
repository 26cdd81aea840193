import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The seven tabs, the list of the chosen one and the learner's own row.
View {
    name: "RankingView"

    RankinglistLayoutResize {}
    RangkingViewControl { id: control }
    Picture {
        name: "crown_back"; sprite: "Scene/crown_back"
        pin: Node.Top; at: Qt.point(0, -432); size: Qt.size(1080, 760)
    }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -432); size: Qt.size(1080, 1118)

        Stack { name: "RangkingParent"; pin: Node.Top; stretch: Node.Across; padding: 28; spacing: 20 }
    }
    // The tabs in two rows: the four counts, then the three periods of study points.
    Node {
        name: "Body"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight); size: Qt.size(1080, 264)

        Box { stretch: Node.Fill; color: Theme.ground; solid: true }
        RankingTabButton { name: "RangkingButton1"; labelId: "Ranking_Stages"; pin: Node.TopLeft; at: Qt.point(30, -24); onTapped: control.GetRangkingData_List(1, element) }
        RankingTabButton { name: "RangkingButton2"; labelId: "Ranking_Days"; pin: Node.TopLeft; at: Qt.point(288, -24); onTapped: control.GetRangkingData_List(2, element) }
        RankingTabButton { name: "RangkingButton3"; labelId: "Ranking_Vip"; pin: Node.TopLeft; at: Qt.point(546, -24); onTapped: control.GetRangkingData_List(3, element) }
        RankingTabButton { name: "RangkingButton4"; labelId: "Ranking_Speaking"; pin: Node.TopLeft; at: Qt.point(804, -24); onTapped: control.GetRangkingData_List(4, element) }
        RankingTabButton { name: "RangkingButton5"; labelId: "Ranking_Today"; pin: Node.TopLeft; at: Qt.point(30, -140); size: Qt.size(332, 104); onTapped: control.GetRangkingData_List(5, element) }
        RankingTabButton { name: "RangkingButton6"; labelId: "Ranking_Week"; pin: Node.TopLeft; at: Qt.point(374, -140); size: Qt.size(332, 104); onTapped: control.GetRangkingData_List(6, element) }
        RankingTabButton { name: "RangkingButton7"; labelId: "Ranking_Month"; pin: Node.TopLeft; at: Qt.point(718, -140); size: Qt.size(332, 104); onTapped: control.GetRangkingData_List(7, element) }
    }
    HeaderBar {
        titleName: "RangkingViewTitle"; titleId: "Ranking_Title"
        onBack: button => control.OnClick_Back(button)
    }
    IconButton {
        name: "btnHelp"; icon: "help"; textId: "Common_Help"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -18)
        iconSize: 72
        onTapped: control.OnClick_Help(element)
    }
}
