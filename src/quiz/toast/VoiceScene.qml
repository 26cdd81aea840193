import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A learner's scene with what a voice-practice page needs around it: the checking overlay, the help
// window and the two toasts of a take.
LearnerScene {
    VoiceCheckingView {}
    VoiceHelpWindow {}
    VoiceToast { name: "SlideVoiceSuccessView"; success: true }
    VoiceToast { name: "SlideVoiceFailView" }
}
