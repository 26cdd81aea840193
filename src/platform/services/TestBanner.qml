import QtQuick
import Velomar.Platform

Box {
    name: "TestBanner"
    pin: Node.Bottom; stretch: Node.Across; size: Qt.size(0, Theme.bannerHeight)
    color: Theme.ink
    solid: true

    ServiceTexts {}
    Tag { labelId: "TestAd_Tag"; at: Qt.point(-390, 0); size: Qt.size(220, 60); color: Theme.rewardInk }
    Label {
        textId: "TestAd_Banner"
        at: Qt.point(125, 0); size: Qt.size(750, 110)
        fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.inverse
    }
}
