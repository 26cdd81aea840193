import QtQuick
import Velomar.Platform
import Velomar.Core

// A full-screen view that waits off screen until it is opened, and is made only then. Like View, it
// gives its captions their texts.
LazyNode {
    property alias ground: backdrop.color

    stretch: Node.Fill
    at: Theme.parked

    UiLanguageControl {}
    Backdrop { id: backdrop }
}
