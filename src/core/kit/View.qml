import QtQuick
import Velomar.Platform
import Velomar.Core

// A canvas-sized view that gives its captions their texts.
LazyNode {
    stretch: Node.Fill

    UiLanguageControl {}
}
