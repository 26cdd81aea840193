import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Over the page while a take is being checked.
Panel {
    name: "SlideVoicetestingView"
    ground: Qt.alpha(Theme.ground, 0.9)

    Picture { sprite: "Mascot/listen"; at: Qt.point(0, 140); size: Qt.size(440, 440) }
    Caption { textId: "Voice_Checking"; at: Qt.point(0, -170); size: Qt.size(860, 100); fontSize: Theme.titleText; bold: true; color: Theme.action }
    Icon { icon: "sparkle"; at: Qt.point(230, 320); color: Theme.reward }
}
