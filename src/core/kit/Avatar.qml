import QtQuick
import Velomar.Platform
import Velomar.Core

// A learner's avatar with the medal "UserMedalImage" at its foot.
Picture {
    id: avatar

    sprite: "Character/1"
    size: Qt.size(Theme.touch, Theme.touch)

    Picture {
        name: "UserMedalImage"
        pin: Node.BottomRight; at: Qt.point(avatar.width * 0.08, -avatar.width * 0.06)
        size: Qt.size(avatar.width * 0.44, avatar.width * 0.44)
    }
}
