import QtQuick
import Velomar.Platform

// A clipped, kinetic view of its one child, which is pinned to the top. When that child is a Stack
// or Tiles, only the rows in sight are drawn.
Node {
    id: area

    default property Node content
    // Components for the area itself, since children go to `content`.
    property alias components: area.data
    property bool horizontal: false
    readonly property alias control: control

    Component.onCompleted: if (content) content.parent = flickable.contentItem

    data: [
        ScrollView {
            id: control
            flickable: flickable
        },
        Flickable {
            id: flickable
            anchors.fill: parent
            clip: true
            contentWidth: area.horizontal && area.content ? area.content.width : width
            contentHeight: !area.horizontal && area.content ? area.content.height : height
            flickableDirection: area.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
            interactive: contentHeight > height || contentWidth > width
            maximumFlickVelocity: 6000
            flickDeceleration: 4000
            onContentYChanged: control.cullRows()
            onHeightChanged: control.cullRows()
            onContentHeightChanged: {
                contentY = Math.max(0, Math.min(contentY, contentHeight - height));
                control.cullRows();
            }
            onDragStarted: control.dragBegan()
            onDragEnded: control.dragEnded()
        },
        Rectangle {
            x: area.width - 16
            y: flickable.visibleArea.yPosition * area.height
            width: 8
            height: flickable.visibleArea.heightRatio * area.height
            radius: 4
            color: Theme.iconInk
            visible: flickable.movingVertically
        }
    ]
}
