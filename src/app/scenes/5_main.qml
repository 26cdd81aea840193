import QtQuick
import Velomar.Core
import Velomar.Study

LearnerScene {
    MainScreen {}
    StageCheerup {}
    AccountLinkWindow {}
}
