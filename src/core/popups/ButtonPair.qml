import QtQuick
import Velomar.Platform
import Velomar.Core

// The two answers of a window, side by side.
Node {
    id: pair

    property alias quietId: quiet.labelId
    property alias primaryId: primary.labelId
    property alias primaryName: primary.name
    signal declined(Element button)
    signal accepted(Element button)

    size: Qt.size(824, Theme.touch)

    QuietButton { id: quiet; name: "btnClose"; labelId: "Common_Cancel"; pin: Node.Left; onTapped: pair.declined(element) }
    PrimaryButton { id: primary; name: "btnOK"; labelId: "Common_OK"; pin: Node.Right; onTapped: pair.accepted(element) }
}
