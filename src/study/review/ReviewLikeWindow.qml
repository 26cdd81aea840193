import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Dialog {
    name: "WindowReviewPopup1"
    picture: "Mascot/hello"
    titleId: "Review_LikeTitle"
    messageId: "Review_LikeMessage"
    components: WindowReviewPopup1Control { id: control }

    ButtonPair {
        quietId: "Review_NotReally"; primaryId: "Review_LikeIt"
        onDeclined: button => control.OnClick_Cancel(button)
        onAccepted: button => control.OnClick_OK(button)
    }
}
