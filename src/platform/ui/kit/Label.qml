import QtQuick
import Velomar.Platform

// A text that code or data supplies. It wraps, then shrinks, until it fits its box.
TextNode {
    id: label

    property alias verticalAlign: body.verticalAlignment
    property bool wraps: true
    readonly property bool overflows: text !== "" && (body.contentHeight > height + 2 || body.contentWidth > width + 2)

    color: Theme.ink
    view: body
    Accessible.role: Accessible.StaticText
    Accessible.name: shown

    Text {
        id: body
        anchors.fill: parent
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        text: label.laidOut
        font: label.font
        color: label.shade
        linkColor: Theme.action
        horizontalAlignment: label.align
        verticalAlignment: label.grows ? Text.AlignTop : Text.AlignVCenter
        lineHeight: label.lineHeight
        wrapMode: label.wraps ? Text.Wrap : Text.NoWrap
        fontSizeMode: label.shrinks ? Text.Fit : Text.FixedSize
        minimumPixelSize: label.smallestFontSize
        onLinkActivated: link => label.activateLink(link)
    }
}
