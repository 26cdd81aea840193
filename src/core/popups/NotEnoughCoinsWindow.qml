import QtQuick
import Velomar.Platform
import Velomar.Core

// A scene that holds this window also holds the shop, "WindowCoinPopUp".
Dialog {
    name: "WindowCoinRemainErrorPopUp"
    picture: "Item/item_coins"
    components: ConfirmWindowPopupControl { id: popup }

    ButtonPair {
        quietId: "Common_Close"; primaryId: "Common_Shop"; primaryName: "btnShop"
        onDeclined: popup.OnClick_Close()
        onAccepted: popup.OnClick_Shop()
    }
}
