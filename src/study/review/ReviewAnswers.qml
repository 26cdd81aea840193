import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// Yes now, later, or no for good.
Node {
    id: answers

    property alias acceptId: accept.labelId
    property alias acceptIcon: accept.icon
    signal accepted(Element button)
    signal later(Element button)
    signal declined(Element button)

    size: Qt.size(824, 2 * Theme.touch + Theme.gap)

    PrimaryButton { id: accept; name: "btnOK"; pin: Node.Top; size: Qt.size(824, Theme.touch); onTapped: answers.accepted(element) }
    QuietButton { name: "btnLater"; labelId: "Common_Later"; pin: Node.BottomLeft; size: Qt.size(400, Theme.touch); onTapped: answers.later(element) }
    QuietButton { name: "btnCancel"; labelId: "Review_NoThanks"; pin: Node.BottomRight; size: Qt.size(400, Theme.touch); onTapped: answers.declined(element) }
}
