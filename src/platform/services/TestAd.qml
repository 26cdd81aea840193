import QtQuick
import Velomar.Platform

// The full-screen test ad: an interstitial, or with its countdown a rewarded video.
Box {
    name: "TestAd"
    stretch: Node.Fill
    color: Theme.ink
    solid: true

    ServiceTexts {}
    Modal { onBackKeyPressed: close.click() }
    Tag {
        labelId: "TestAd_Tag"
        pin: Node.TopLeft; at: Qt.point(Theme.margin, -84); size: Qt.size(240, 64)
        color: Theme.rewardInk
    }
    IconButton {
        id: close
        name: "btnAdClose"; icon: "close"; textId: "Common_Close"
        pin: Node.TopRight; at: Qt.point(-Theme.margin, -Theme.margin)
        color: Theme.surface
    }
    Box {
        at: Qt.point(0, 260); size: Qt.size(620, 620); radius: 310
        color: Theme.actionWash

        Picture { sprite: "Mascot/sleep"; size: Qt.size(480, 480) }
    }
    Label {
        textId: "TestAd_Message"
        at: Qt.point(0, -210); size: Qt.size(880, 220)
        color: Theme.inverse
    }
    Label {
        name: "Countdown"
        at: Qt.point(0, -480); size: Qt.size(400, 280)
        fontSize: Theme.heroText; bold: true; color: Theme.reward
    }
    Label {
        name: "Earned"; textId: "TestAd_Earned"
        at: Qt.point(0, -480); size: Qt.size(880, 180); scale: 0
        fontSize: Theme.titleText; bold: true; color: Theme.reward
    }
}
