import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Plays the learner's latest take; code turns it off while there is none.
IconButton {
    name: "btnHear"
    textId: "Voice_HearMyself"
    color: Theme.actionWash
    iconSize: width * 0.56

    Icon { name: "HearIcon"; icon: "ear"; size: Qt.size(74, 74) }
}
