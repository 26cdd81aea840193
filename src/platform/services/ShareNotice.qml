import QtQuick
import Velomar.Platform

// Tells that what was shared is on the clipboard.
Box {
    name: "ShareNotice"
    pin: Node.Bottom; at: Qt.point(0, 360); size: Qt.size(900, 150); radius: Theme.radius
    color: Theme.ink

    ServiceTexts {}
    Label { textId: "Share_Copied"; stretch: Node.Fill; size: Qt.size(-64, -16); color: Theme.inverse }
}
