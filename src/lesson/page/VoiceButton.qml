import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Plays a voice; its pictogram spins meanwhile.
IconButton {
    icon: "speaker"; textId: "Common_Listen"
    color: Theme.action; ink: Theme.inverse
    iconSize: width * 0.54
}
