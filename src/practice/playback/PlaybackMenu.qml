import QtQuick
import Velomar.Platform
import Velomar.Core

// The playback bar of the listening views. Its controller colours it and binds its buttons.
Box {
    size: Qt.size(1032, 280)
    radius: 64
    color: Theme.surface
    tint: Theme.action
    solid: true

    SpeedToggle { name: "SpeedNormal"; labelId: "Listening_Normal"; icon: "speaker"; pin: Node.Top; at: Qt.point(-160, -4) }
    SpeedToggle { name: "SpeedSlow"; labelId: "Listening_Slow"; icon: "speaker_slow"; pin: Node.Top; at: Qt.point(160, -4) }
    MenuButton { name: "btnRepeat"; sprite: "Menu/fill1_5_off@3x"; textId: "Listening_Repeat"; pin: Node.Bottom; at: Qt.point(-400, 18) }
    MenuButton { name: "btnBack"; sprite: "Icon/skip_back"; iconSize: 64; textId: "Common_Previous"; pin: Node.Bottom; at: Qt.point(-200, 18) }
    MenuButton {
        name: "btnPlay"; sprite: "Menu/fill1_4_on@3x"; textId: "Common_Play"
        pin: Node.Bottom; at: Qt.point(0, 12); size: Qt.size(148, 148); iconSize: 96
        color: Qt.alpha(Theme.inverse, 0.28)
    }
    MenuButton { name: "btnFoward"; sprite: "Icon/skip_next"; iconSize: 64; textId: "Common_Next"; pin: Node.Bottom; at: Qt.point(200, 18) }
    MenuButton { name: "btnSpeack"; sprite: "Menu/fill1_1_on@3x"; textId: "Listening_Sound"; pin: Node.Bottom; at: Qt.point(400, 18) }
}
