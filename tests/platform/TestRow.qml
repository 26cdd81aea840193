import QtQuick
import Velomar.Platform

Box {
    name: "Row"
    size: Qt.size(400, 200)

    Label { name: "Words"; stretch: Node.Fill; align: Text.AlignLeft }
}
