import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Tap to record, tap again to stop. While a take is checked it shows its own, quiet disc.
Node {
    name: "btnRecordStart"
    size: Qt.size(240, 240)
    textId: "Voice_Record"
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    Picture { sprite: "Sound/record_waiting"; stretch: Node.Fill }
    Icon { name: "MicImage"; icon: "mic"; size: Qt.size(110, 110); color: Theme.inverse }
    Label { name: "StatusText"; at: Qt.point(0, -150); size: Qt.size(420, 60); fontSize: Theme.smallText; bold: true; color: Theme.action }
}
