import QtQuick
import Velomar.Platform
import Velomar.Core

// Explains a screen. Code puts the text into "WindowsMessage2Text".
Dialog {
    picture: "Mascot/point"
    messageName: "WindowsMessage2Text"
    components: WindowPopupControl { id: popup }

    PrimaryButton { name: "btnClose"; labelId: "Common_OK"; size: Qt.size(520, Theme.touch); onTapped: popup.OnClick_Close() }
}
