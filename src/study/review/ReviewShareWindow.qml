import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Dialog {
    component Way: QuietButton {
        size: Qt.size(400, Theme.touch)
    }

    name: "WindowReviewPopup4"
    picture: "Mascot/sing"
    titleId: "Review_ShareTitle"
    messageId: "Review_ShareMessage"
    components: WindowReviewPopup4Control { id: control }

    Node {
        size: Qt.size(824, 2 * Theme.touch + Theme.gap)

        Way { name: "btnTwitter"; labelId: "Review_ShareByPost"; icon: "share"; pin: Node.TopLeft; onTapped: control.OnClick_Twitter(element) }
        Way { name: "btnLine"; labelId: "Review_ShareByChat"; icon: "comment"; pin: Node.TopRight; onTapped: control.OnClick_Line(element) }
        Way { name: "btnFacebook"; labelId: "Review_ShareOurPage"; icon: "globe"; pin: Node.BottomLeft; onTapped: control.OnClick_Facebook(element) }
        Way { name: "btnEmail"; labelId: "Review_ShareByMail"; icon: "mail"; pin: Node.BottomRight; onTapped: control.OnClick_Email(element) }
    }
    Button {
        name: "btnCancel"; labelId: "Review_NotNow"
        size: Qt.size(824, Theme.touch)
        color: Theme.clear; ink: Theme.softInk
        onTapped: control.OnClick_Cancel(element)
    }
}
