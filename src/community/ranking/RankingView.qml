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
        pin: Node.Top; at: Qt.point(0, -330); size: Qt.size(1080, 760)
    }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -300); size: Qt.size(1080, 1250)

        Stack { name: "RangkingParent"; pin: Node.Top; stretch: Node.Across; padding: 28; spacing: 20 }
    }
    Node {
        name: "Body"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight); size: Qt.size(1080, 132)

        Box { stretch: Node.Fill; color: Theme.ground; solid: true }
        ScrollArea {
            horizontal: true
            stretch: Node.Fill

            Stack {
                horizontal: true; padding: 24; spacing: 16
                size: Qt.size(0, 132)

                RankingTabButton { name: "RangkingButton1"; icon: "flag"; labelId: "Ranking_Stages"; onTapped: control.GetRangkingData_List(1, element) }
                RankingTabButton { name: "RangkingButton2"; icon: "flame"; labelId: "Ranking_Days"; onTapped: control.GetRangkingData_List(2, element) }
                RankingTabButton { name: "RangkingButton3"; icon: "star"; labelId: "Ranking_Vip"; onTapped: control.GetRangkingData_List(3, element) }
                RankingTabButton { name: "RangkingButton4"; icon: "mic"; labelId: "Ranking_Speaking"; onTapped: control.GetRangkingData_List(4, element) }
                RankingTabButton { name: "RangkingButton5"; icon: "clock"; labelId: "Ranking_Today"; onTapped: control.GetRangkingData_List(5, element) }
                RankingTabButton { name: "RangkingButton6"; icon: "calendar"; labelId: "Ranking_Week"; onTapped: control.GetRangkingData_List(6, element) }
                RankingTabButton { name: "RangkingButton7"; icon: "calendar"; labelId: "Ranking_Month"; onTapped: control.GetRangkingData_List(7, element) }
            }
        }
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
