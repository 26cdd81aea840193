import QtQuick
import Velomar.Platform
import Velomar.Core

// A canvas-sized view that gives its captions their texts.
Node {
    stretch: Node.Fill

    UiLanguageControl {}
}
