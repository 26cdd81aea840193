import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Dialog {
    name: "WindowReviewPopup2"
    picture: "Mascot/cheer"
    titleId: "Review_RateTitle"
    messageId: "Review_RateMessage"
    components: WindowReviewPopup2Control { id: control }

    ReviewAnswers {
        acceptId: "Review_Rate"; acceptIcon: "star"
        onAccepted: button => control.OnClick_OK(button)
        onLater: button => control.OnClick_Later(button)
        onDeclined: button => control.OnClick_Cancel(button)
    }
}
