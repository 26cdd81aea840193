import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Dialog {
    name: "WindowReviewPopup3"
    picture: "Mascot/think"
    titleId: "Review_FeedbackTitle"
    messageId: "Review_FeedbackMessage"
    components: WindowReviewPopup3Control { id: control }

    ReviewAnswers {
        acceptId: "Review_Write"; acceptIcon: "mail"
        onAccepted: button => control.OnClick_OK(button)
        onLater: button => control.OnClick_Later(button)
        onDeclined: button => control.OnClick_Cancel(button)
    }
}
