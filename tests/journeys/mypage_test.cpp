/*
 * Drives my page and the profile card through the running app and checks what they show. The first
 * suite enters once per edition and compares the cards of cleared stages with the figures beside
 * them. The second puts a profile card into my page by hand and asks it for learners directly,
 * counting the bodies sent to the profile address to tell a fetch from an answer out of memory.
 * Both store the present time as the last nickname prompt before they tap btnMypage, and that
 * order has to stay.
 */
#include "account/mypage/mycard_setup.h"
#include "account/profile/user_profile_setup.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kProfilePath[] = "/user/get/profile";
// Sent as user_seq. The tests count on it being someone other than the learner who has entered,
// because the card hides its edit button for others.
constexpr char kSampleLearner[] = "1";

class MyPage : public EditionJourney {
 protected:
  void OpenMyPage() {
    // Counts as having been prompted just now, so the once-a-day nickname prompt does not lie over
    // the page.
    SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
    Tap("btnMypage");
    WaitFor("MyProfileBlock");
  }
};

TEST_P(MyPage, ShowsTheClearedStagesAsCardsThatLeadBackIntoTheirStage) {
  EnterAsRegular(GetParam(), 7);
  OpenMyPage();
  EXPECT_EQ(Text("MyProfileBlock/NickName"), GetUserName());
  EXPECT_EQ(Text("MyProfileBlock/CardAmount"), "7");
  // Seven stages as a rounded percentage: 7 * 100 = 700 over the total, so a total of 30 would
  // give 23.3 and show 23%.
  EXPECT_EQ(Text("MyProfileBlock/LevelStatus"),
            QString::number(qRound(700.0 / AppConst->TOTAL_STATGE_COUNT)) + "%");

  Element& cards = Scene::Object("MyCardParent");
  EXPECT_EQ(cards.Size().height(), 1200);
  std::vector<Element*> shown;
  for (Element* card : cards.Children()) {
    // The placeholder hangs under the same parent as the cards. Left in, it would upset the count
    // and shift the indexes used below.
    if (card->Name() != "NodataFound1") shown.push_back(card);
  }
  // Has to stop the test on a mismatch, since the next steps index up to shown[6].
  ASSERT_EQ(shown.size(), 7);
  // The positions fit rows of three: index 4 is the middle of the second row and index 6 starts
  // the third, with 350 between columns and between rows.
  EXPECT_EQ(shown[4]->Position(), QPointF(500, -580));
  EXPECT_EQ(shown[6]->Position(), QPointF(150, -930));
  EXPECT_FALSE(Scene::Object("NodataFound1").IsShown());

  // Read before the tap, which leaves this scene and the card with it.
  const QString place = shown[4]->Text();
  Tap("MyCard4");
  WaitFor("StageDetailView/StageHotpotName");
  EXPECT_EQ(Scene::ActiveName(), "6_study");
  EXPECT_EQ(Text("StageDetailView/StageHotpotName"), place);
  Back();
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "4_mypage");
}

TEST_P(MyPage, AFirstVisitWithoutCardsSaysHowToEarnOne) {
  EnterAsRegular(GetParam(), 0);
  OpenMyPage();
  EXPECT_TRUE(Sees("NodataFound1"));
  EXPECT_EQ(Text("NodataFound1"), Message("M003"));
  EXPECT_EQ(Text("MyProfileBlock/CardAmount"), "0");
  EXPECT_EQ(Text("MyProfileBlock/LevelStatus"), "0%");
}

// The empty prefix leaves the suite name bare, and EditionName supplies the ending that tells the
// cases apart.
INSTANTIATE_TEST_SUITE_P(, MyPage, testing::ValuesIn(EveryEdition()), EditionName);

// The card stands in the board, the questions and the rankings; here it is put into my page.
class ProfileCard : public Journey {
 protected:
  void SetUp() override {
    EnterAsRegular({}, 2);
    SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
    Tap("btnMypage");
    WaitFor("MyProfileBlock");
    // The pop-up is looked up just for its parent, so that the card becomes its sibling.
    Scene::Object("WindowConfirmPopUp").Parent()->Instantiate("Prefab/UserProfileView");
    Wait(0.1);
  }

  // Calls the card's component directly instead of tapping a picture that leads to it. The wait
  // gives the fetch time to be answered; with a delayed or refused reply the card may still show
  // nothing when this returns.
  void Open(const QString& user_seq) {
    Scene::Get<user_profile_setup>(kProfileCard).SetUserProfile(user_seq);
    Wait(1);
  }

  // A running total over the whole test, in which a refused fetch counts like any other.
  size_t Requests() const { return http().BodiesSentTo(kProfilePath).size(); }
};

TEST_F(ProfileCard, ShowsAnotherLearnerOnceFetchedAndTheSameOneAgainFromMemory) {
  Open(kSampleLearner);
  ASSERT_TRUE(Sees(kProfileCard));
  EXPECT_FALSE(Scene::Object("btnNickNameEdit").IsShown());
  EXPECT_EQ(http().BodiesSentTo(kProfilePath)[0].Text("user_seq"), kSampleLearner);
  EXPECT_EQ(http().BodiesSentTo(kProfilePath)[0].Text("access_user_seq"),
            QString::number(GetUserSeq()));
  const QString name = Text("UserProfileView/NickName");
  EXPECT_FALSE(name.isEmpty());
  Tap("UserProfileView/btnBack");
  EXPECT_FALSE(Sees(kProfileCard));

  Open(kSampleLearner);
  EXPECT_TRUE(Sees(kProfileCard));
  EXPECT_EQ(Requests(), 1);

  // Another user_seq is not answered from the record in memory, so the total rises from 1 to 2.
  Open(QString::number(GetUserSeq()));
  EXPECT_EQ(Requests(), 2);
  EXPECT_TRUE(Sees("UserProfileView/btnNickNameEdit"));
  EXPECT_EQ(Text("UserProfileView/NickName"), GetUserName());
  EXPECT_EQ(Text("UserProfileView/CardAmount"), "2");
}

// The sample learner is opened first so that memory holds somebody else's record when the own
// fetch is refused; the card must not fall back on it. The total is one fetch for the sample, one
// refused and one repeated, which makes 3.
TEST_F(ProfileCard, AFailedFetchShowsNothingAndIsAskedAgain) {
  Open(kSampleLearner);
  Tap("UserProfileView/btnBack");
  http().Answer(kProfilePath, JsonReply(R"({"result":"-1"})"));
  Open(QString::number(GetUserSeq()));
  EXPECT_FALSE(Sees(kProfileCard));
  http().Restore();
  Open(QString::number(GetUserSeq()));
  EXPECT_TRUE(Sees(kProfileCard));
  EXPECT_EQ(Requests(), 3);
}

TEST_F(ProfileCard, ShowsOnlyTheLearnerAskedForLast) {
  // Neither reply may arrive before the second Open(), so that the one for the sample learner
  // comes to a card that now waits for somebody else and has to be dropped.
  http().Delay(kProfilePath);
  Open(kSampleLearner);
  Open(QString::number(GetUserSeq()));
  http().Restore();
  Wait(1);
  EXPECT_EQ(Text("UserProfileView/NickName"), GetUserName());
}

TEST_F(ProfileCard, TheOwnCardOpensTheEditorAndShowsTheSavedIntroduction) {
  Open(QString::number(GetUserSeq()));
  Tap("UserProfileView/btnNickNameEdit");
  EXPECT_TRUE(Sees("NickNameEditView"));
  Type("InputIntro", "Learning every morning");
  Tap("NickNameEditView/btnSave");
  Tap("WindowOkCancelPopUp/btnOK");
  Wait(1);
  EXPECT_FALSE(Sees("NickNameEditView"));
  EXPECT_EQ(Text("UserProfileView/UserIntro"), "Learning every morning");
  Tap("UserProfileView/btnBack");
  Open(QString::number(GetUserSeq()));
  EXPECT_EQ(Text("UserProfileView/UserIntro"), "Learning every morning");
  // Still the single fetch from the start: the saved introduction went into the record in memory,
  // and reopening the card read it from there.
  EXPECT_EQ(Requests(), 1);

  // Another learner's card keeps its own words.
  Open(kSampleLearner);
  const QString theirs = Text("UserProfileView/UserIntro");
  // Called while the sample learner's card is showing, so the change must not touch the words on
  // it.
  Scene::Get<user_profile_setup>(kProfileCard).SetUserProfileIntrChange("Not mine");
  EXPECT_EQ(Text("UserProfileView/UserIntro"), theirs);
}

TEST_F(ProfileCard, DrawsTheFiguresBadgeAndMedalOfTheRecord) {
  // The record is a run of JSON fields spliced into the reply. An empty medal means that none is
  // shown, and a block_y of 600 also marks the case with a badge.
  struct Case {
    const char* record;
    const char* medal;
    double block_y;
  };
  AppConst->TOTAL_STATGE_COUNT = 30;
  // The first record's best rank is 31 and earns no medal. The second has a rank of 2 and gets
  // Medal2. The third repeats the ranks of the first but has completed 30 of 30 stages, which
  // brings the crown.
  const Case cases[] = {
      {R"("UserStageCompleteRanking":45,"UserContinueRanking":60,"UserSpeakCompleteRanking":31,"CompleteStageCount":7,"badge_have_yn":"N")",
       "", 500},
      {R"("UserStageCompleteRanking":45,"UserContinueRanking":2,"UserSpeakCompleteRanking":31,"CompleteStageCount":7,"badge_have_yn":"Y","badge_text":"")",
       "Character/Medal2", 600},
      {R"("UserStageCompleteRanking":45,"UserContinueRanking":60,"UserSpeakCompleteRanking":31,"CompleteStageCount":30,"badge_have_yn":"N")",
       "Character/crown", 500},
  };
  // Each case gets a user_seq of its own, 100 to 102. A repeated one would be answered from
  // memory, and the new record would not be read.
  int user = 100;
  for (const Case& each : cases) {
    http().Answer(kProfilePath, JsonReply(QByteArray(R"({"result":"OK","data":[{"user_seq":)") +
                                          QByteArray::number(user) + ",\"user_intro\":\"\"," +
                                          each.record + "}]}"));
    Open(QString::number(user++));
    Element& medal = Scene::Object(kProfileCard)["UserMedalImage"];
    EXPECT_EQ(medal.IsShown(), QString(each.medal) != "") << each.record;
    if (medal.IsShown()) {
      EXPECT_EQ(medal.Sprite(), each.medal);
    }
    EXPECT_EQ(Scene::Object("ProfileImage").Position().y(), each.block_y);
    EXPECT_EQ(Scene::Object(kProfileCard)["BadgeImage"].IsShown(), each.block_y == 600);
    // The introduction is empty in these records, so a stock message stands in for it; an empty
    // badge_text is handled the same way below.
    EXPECT_EQ(Text("UserProfileView/UserIntro"), Message("080"));
    if (each.block_y == 600) {
      EXPECT_EQ(Text("UserProfileView/BadgeImage"), Message("083"));
    }
  }
  EXPECT_EQ(Text("UserProfileView/LevelStatus"), "100%");

  // With no stages at all the share must come out as 0% instead of a division by zero, and 7
  // completed of 0 must not count as having finished everything and bring the crown.
  AppConst->TOTAL_STATGE_COUNT = 0;
  http().Answer(
      kProfilePath,
      JsonReply(
          R"({"result":"OK","data":[{"user_seq":200,"CompleteStageCount":7,"UserStageCompleteRanking":40,"UserContinueRanking":40,"UserSpeakCompleteRanking":40}]})"));
  Open("200");
  EXPECT_EQ(Text("UserProfileView/LevelStatus"), "0%");
  EXPECT_TRUE(Scene::Object(kProfileCard)["UserMedalImage"].Sprite() != "Character/crown");
}

}  // namespace
}  // namespace velomar
