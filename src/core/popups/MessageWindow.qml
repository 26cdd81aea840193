import QtQuick
import Velomar.Platform
import Velomar.Core

Dialog {
    picture: "Mascot/think"
    components: WindowPopupControl { id: popup }

    PrimaryButton { name: "btnClose"; labelId: "Common_OK"; size: Qt.size(520, Theme.touch); onTapped: popup.OnClick_Close() }
}
