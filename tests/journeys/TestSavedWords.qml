import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// The part of my page that shows saved words, with a stand-in for its list.
VoiceScene {
    Node { name: "BookmarkListView" }
    Node { name: "SceneControl" }
    SavedWordView {}
}
