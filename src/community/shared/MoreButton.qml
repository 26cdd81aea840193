import QtQuick
import Velomar.Platform
import Velomar.Core

// Below a list's rows while another page may follow. Code shows it and gives its label.
QuietButton {
    name: "btnMore"
    icon: "chevron_down"
    pin: Node.Top; size: Qt.size(560, Theme.touch)
    scale: 0
}
