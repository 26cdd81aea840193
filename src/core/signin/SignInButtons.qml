import QtQuick
import Velomar.Platform
import Velomar.Core

// The provider buttons and a last button for going on without a provider.
Node {
    id: buttons

    property alias guestId: guest.labelId
    property bool guestIsMain: true
    readonly property alias script: script
    signal guestTapped(Element button)

    component Provider: Button {
        icon: "key"
        size: Qt.size(800, 156)
        ink: Theme.ink
        outline: Theme.line; outlineWidth: Theme.stroke
    }

    size: Qt.size(800, 900)

    SSOLoginScript { id: script }
    Provider { name: "BtnGoogleSignIn"; labelId: "SignIn_Google"; onTapped: script.GoogleSignIn_Click(element) }
    Provider { name: "BtnTwitterSignIn"; labelId: "SignIn_Twitter"; onTapped: script.TwitterSignIn_Click(element) }
    Provider { name: "BtnAppleSignIn"; labelId: "SignIn_Apple"; onTapped: script.AppleSignIn_Click(element) }
    Button {
        id: guest
        name: "BtnGuestSignIn"
        size: Qt.size(800, 156)
        color: buttons.guestIsMain ? Theme.action : Theme.actionWash
        ink: buttons.guestIsMain ? Theme.inverse : Theme.action
        onTapped: buttons.guestTapped(element)
    }
}
