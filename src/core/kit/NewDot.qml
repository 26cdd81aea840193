import QtQuick
import Velomar.Platform
import Velomar.Core

// Marks a button behind which something new waits.
Box {
    size: Qt.size(36, 36); radius: 18
    color: Theme.wrong
    outline: Theme.surface; outlineWidth: Theme.stroke
}
