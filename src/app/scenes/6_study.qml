import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz
import Velomar.Study
import Velomar.Account

LearnerScene {
    Node { name: "InterstitialControl"; InterstitialControl { id: nextStep } }
    LevelTopView {}
    StageDetailView {}
    SlideTopView {
        onNextStepTapped: button => nextStep.StepIntermediateShow(button)
        // Counts a quick second tap that lands on the step-complete view.
        QuizDoubleClickCheck {}
    }
    QuizToast { name: "QuizSuccessView"; success: true }
    QuizToast { name: "QuizFailView" }
    VoiceCheckingView {}
    VoiceHelpWindow {}
    VoiceToast { name: "SlideVoiceSuccessView"; success: true }
    VoiceToast { name: "SlideVoiceFailView" }
    QuizResultView {}
    MidLessonCheerup {}
    StageCheerup {}
    StageCompleteView {}
    StageCoinResultView {}
    MessageWindow { name: "WindowStageRockHelp"; picture: "Mascot/study"; titleId: "LockedStage_Title"; messageId: "LockedStage_Message" }
    ConfirmWindow { name: "WindowBuyStagePopUp"; picture: "Item/item_key" }
    NotEnoughCoinsWindow {}
    WindowCoinPopUp {}
    WindowBuyItemPopUp {}
    MessageWindow { name: "WindowFreeCoinPopUp"; picture: "Item/item_coins" }
    MessageWindow { name: "WindowCharacterPopUp"; picture: "Mascot/point" }
    ReviewLikeWindow {}
    ReviewRateWindow {}
    ReviewFeedbackWindow {}
    ReviewShareWindow {}
    AccountLinkWindow {}
}
