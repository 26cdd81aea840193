import QtQuick
import Velomar.Core
import Velomar.Study

LearnerScene {
    MainScreen {}
    CalendarBlock {}
    NewsListView {}
    NewsDetailView {}
    EventWindow {}
    LoginBonusWindow {}
    StageCheerup {}
    AccountLinkWindow {}
}
