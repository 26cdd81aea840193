import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study
import Velomar.Practice

LearnerScene {
    Node { name: "SceneControl"; MovieLoadControl {} }
    MovieListView {}
    BottomMenu {}
    MovieDetailView {}
    Node { name: "MoviePlayer"; VideoPlayer {} }
}
