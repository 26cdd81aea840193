import QtQuick
import Velomar.Platform

// Stands in for a provider's sign-in page: the same account name always gives the same identity.
Box {
    name: "TestSignIn"
    stretch: Node.Fill
    color: veil.covered ? "transparent" : Theme.veil
    solid: true

    SharedVeil { id: veil }
    ServiceTexts {}
    Modal { onBackKeyPressed: cancel.click() }
    Card {
        size: Qt.size(920, 860)

        Tag {
            labelId: "TestSignIn_Tag"
            at: Qt.point(0, 340); size: Qt.size(420, 64)
            color: Theme.rewardInk
        }
        Label { name: "Provider"; at: Qt.point(0, 235); size: Qt.size(800, 100); fontSize: Theme.titleText; bold: true }
        Label {
            textId: "TestSignIn_Message"
            at: Qt.point(0, 80); size: Qt.size(800, 190)
            fontSize: Theme.smallText; color: Theme.softInk
        }
        TextField { name: "InputAccount"; hintId: "TestSignIn_Hint"; at: Qt.point(0, -110); size: Qt.size(824, Theme.touch) }
        QuietButton { id: cancel; name: "btnSignInCancel"; labelId: "Common_Cancel"; at: Qt.point(-212, -310) }
        PrimaryButton { name: "btnSignInOK"; labelId: "Common_OK"; at: Qt.point(212, -310) }
    }
}
