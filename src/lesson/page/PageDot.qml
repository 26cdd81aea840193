import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Built as the current page's dot; code tints the others white.
Box {
    size: Qt.size(24, 24); radius: 12
    tint: Theme.reward
    outline: Qt.colorEqual(tint, Theme.reward) ? Theme.reward : Theme.iconInk; outlineWidth: 3
}
