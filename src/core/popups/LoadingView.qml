import QtQuick
import Velomar.Platform
import Velomar.Core

// Takes all taps at once, but comes into sight only after a moment, so a quick reply does not flash.
Panel {
    id: view

    name: "LoadingView"
    ground: Qt.alpha(Theme.ground, 0.92)

    ButtonEffect {}
    TextBlinkEffect {}
    SequentialAnimation on opacity {
        running: view.visible

        PropertyAction { value: 0 }
        PauseAnimation { duration: 150 }
        NumberAnimation { to: 1; duration: 150 }
    }
    Picture { sprite: "Mascot/fly"; at: Qt.point(0, 110); size: Qt.size(400, 400) }
    Label { textId: "Common_Loading"; at: Qt.point(0, -150); size: Qt.size(800, 90); bold: true; color: Theme.action }
    Icon { name: "BlinkText"; icon: "sparkle"; at: Qt.point(230, 280); color: Theme.reward }
}
