import QtQuick
import Velomar.Platform
import Velomar.Core

// A full-screen view that waits off screen until it is opened.
View {
    property alias ground: backdrop.color

    at: Theme.parked

    Backdrop { id: backdrop }
}
