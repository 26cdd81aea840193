import QtQuick
import Velomar.Platform
import Velomar.Core

// A picture of the three-picture chooser. Its body lets a touch find it.
Picture {
    tag: "ActiveSlide"
    size: Qt.size(280, 280)

    Body {}
}
