import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

TabBar {
    name: "BottomMenu"

    BottomMenuControl { id: menu }
    Tab { name: "btnStudy"; index: 0; count: 5; icon: "map"; labelId: "Tab_Study"; onTapped: menu.OnClick_btnStudy() }
    Tab {
        name: "btnVoice"; index: 1; count: 5; icon: "headphones"; labelId: "Tab_Listening"
        onTapped: menu.OnClick_btnVoice()

        NewDot { name: "NewVoiceSlide"; at: Qt.point(44, 54) }
    }
    Tab {
        name: "btnMovie"; index: 2; count: 5; icon: "video"; labelId: "Tab_Videos"
        onTapped: menu.OnClick_btnMovie()

        NewDot { name: "NewMovieSlide"; at: Qt.point(44, 54) }
    }
    Tab { name: "btnMypage"; index: 3; count: 5; icon: "user"; labelId: "Tab_MyPage"; onTapped: menu.OnClick_btnMypage() }
    Tab { name: "btnRanking"; index: 4; count: 5; icon: "trophy"; labelId: "Tab_Ranking"; onTapped: menu.OnClick_Rangking() }
    Box {
        name: "BlockImage"
        stretch: Node.Fill; at: Qt.point(0, -2); size: Qt.size(0, -4)
        color: Qt.alpha(Theme.surface, 0.7)
        solid: true
    }
}
