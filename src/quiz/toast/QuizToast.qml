import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

Toast {
    id: toast

    Picture { name: "Image2"; at: Qt.point(0, 180); size: Qt.size(460, 460) }
    Picture { name: "Image3"; at: Qt.point(-370, 400); size: Qt.size(190, 190) }
    Label { name: "Text1"; at: Qt.point(0, -130); size: Qt.size(780, 130); fontSize: Theme.displayText; bold: true; color: toast.accent }
    Label { name: "Text2"; at: Qt.point(0, -245); size: Qt.size(780, 90) }
    Label { name: "Text3"; at: Qt.point(0, -345); size: Qt.size(780, 90); bold: true; color: Theme.action }
}
