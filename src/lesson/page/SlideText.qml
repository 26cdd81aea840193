import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A description on a card that grows with it.
Card {
    size: Qt.size(Theme.contentWidth, text.height + 2 * 40)

    Label { id: text; size: Qt.size(Theme.contentWidth - 96, 0); grows: true; align: Text.AlignLeft }
}
