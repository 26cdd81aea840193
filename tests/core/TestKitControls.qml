import QtQuick
import Velomar.Platform
import Velomar.Core

// One of each kind of control, with a text and an icon wherever it takes them, on a ground that the
// test colours.
Node {
    stretch: Node.Fill

    Box { name: "Ground"; stretch: Node.Fill; color: Theme.ground }

    PrimaryButton { name: "Primary"; icon: "check"; at: Qt.point(-250, 820) }
    QuietButton { name: "Quiet"; icon: "lock"; at: Qt.point(250, 820) }
    Button { name: "Reward"; icon: "shop"; tint: Theme.rewardInk; at: Qt.point(-250, 640) }
    IconButton { name: "Plain"; icon: "back"; ink: Theme.ink; at: Qt.point(100, 640) }
    IconButton { name: "Disc"; icon: "help"; color: Theme.actionWash; at: Qt.point(280, 640) }
    IconButton { name: "Delete"; icon: "trash"; color: Theme.wrongWash; ink: Theme.wrong; iconSize: 64; at: Qt.point(440, 640) }
    ListRow { name: "Row"; icon: "gear"; at: Qt.point(0, 460) }
    Picker { name: "Picker"; at: Qt.point(0, 280) }
    Node {
        at: Qt.point(0, 100); size: Qt.size(Theme.contentWidth, Theme.touch)

        PickerOption { name: "Option" }
    }
    CheckBox { name: "Box"; at: Qt.point(-420, -80) }
    TextField { name: "Field"; at: Qt.point(0, -260) }
    TextField { name: "Hinted"; hintId: "Common_Loading"; at: Qt.point(0, -440) }
    Tab { name: "Tab"; icon: "list"; index: 0; count: 4; at: Qt.point(0, -640) }
}
