import QtQuick
import Velomar.Platform
import Velomar.Core

Dialog {
    picture: "Mascot/hello"
    components: ConfirmWindowPopupControl { id: popup }

    ButtonPair { onDeclined: popup.OnClick_Close(); onAccepted: popup.OnClick_OK() }
}
