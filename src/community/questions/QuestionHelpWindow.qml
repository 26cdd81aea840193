import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// How asking works, with the price, and a way to write to the staff.
Dialog {
    name: "WindowQuestioneHelp"
    titleId: "Questions_HelpTitle"
    picture: "Mascot/point"
    messageName: "WindowsMessage2Text"
    components: [WindowPopupControl { id: popup }, QuestionViewControl { id: mail }]

    ButtonPair {
        quietId: "Questions_WriteToUs"; primaryId: "Common_OK"
        onDeclined: button => mail.SendEmail(button)
        onAccepted: popup.OnClick_Close()
    }
}
