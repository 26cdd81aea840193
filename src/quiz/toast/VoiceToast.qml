import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// The toast after a voice-practice take. A failed one shows the phrase with its red letters.
Toast {
    id: toast

    Picture { sprite: toast.success ? "quiz/success2" : "quiz/fail2"; at: Qt.point(0, 200); size: Qt.size(400, 400) }
    Caption { textId: "Voice_Toast_Passed"; active: toast.success; at: Qt.point(0, -120); size: Qt.size(780, 130); fontSize: Theme.displayText; bold: true; color: toast.accent }
    Caption { textId: "Voice_Toast_Failed"; active: !toast.success; at: Qt.point(0, -80); size: Qt.size(780, 110); fontSize: Theme.titleText; bold: true; color: toast.accent }
    Label { name: "VoiceCheckResult"; active: !toast.success; at: Qt.point(0, -270); size: Qt.size(780, 170); fontSize: 110; bold: true }
}
