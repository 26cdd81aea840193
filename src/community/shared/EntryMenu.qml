import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The bottom menu of a board: all entries, the learner's own, write and help. Code gives the first
// two tabs their labels and colours the chosen one.
TabBar {
    id: bar

    property alias writeLabelId: write.labelId
    // The question board marks its write tab while a question is free.
    property bool hasFreeMarker: false
    signal home(Element button)
    signal own(Element button)
    signal writeNew(Element button)
    signal help(Element button)

    name: "BottomMenu"

    Tab { name: "btnHome"; index: 0; count: 4; icon: "list"; onTapped: bar.home(element) }
    Tab {
        name: "btnMyPage"; index: 1; count: 4; icon: "user"
        onTapped: bar.own(element)

        NewDot { name: "NewIcon"; at: Qt.point(44, 54) }
    }
    Tab {
        id: write
        name: "btnWrite"; index: 2; count: 4; icon: "edit"
        onTapped: bar.writeNew(element)

        Tag { name: "FreeImage"; active: bar.hasFreeMarker; labelId: "Questions_Free"; at: Qt.point(58, 62); size: Qt.size(110, 48); color: Theme.rewardInk }
    }
    Tab { name: "btnHelp"; index: 3; count: 4; icon: "help"; labelId: "Common_Help"; onTapped: bar.help(element) }
}
