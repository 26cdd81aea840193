/*
 * Takes the nickname editor and the avatar chooser of my page through saving, buying and choosing,
 * and compares the screen, the stored preferences and the bodies sent to the server. MyPageJourney
 * opens my page and clears away the daily nickname prompt if it comes. ProfileRules waits for that
 * same prompt while setting up, so its tests begin with the editor open and close it first when
 * they are about something else. Coins are granted through Staff(), outside the app.
 */
#include <QRegularExpression>

#include "account/avatar/profile_slide_setup.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// The editor and the chooser save to different addresses: this one receives user_name and
// user_intro, the next one user_profile.
constexpr char kSaveProfile[] = "/v3/user/udpate/info";
constexpr char kSaveAvatar[] = "/user/udpate/info";
constexpr char kAvatarList[] = "/user/item/get";

class MyPageJourney : public Journey {
 protected:
  void OpenMyPage() {
    Tap("btnMypage");
    WaitFor("MyProfileBlock");
    // The prompt may come a little after the profile block, so looking for it at once could miss
    // it and leave it in the way of later taps.
    Wait(0.5);
    // A learner who kept the given nickname is asked for one once a day.
    if (Sees("WindowConfirmPopUp")) {
      // The message lies over the editor and has to go before the editor's own back button can be
      // tapped.
      DismissMessage("E019");
      Tap("NickNameEditView/btnBack");
    }
  }
};

class Profile : public MyPageJourney, public testing::WithParamInterface<Phone> {
 protected:
  // Opening the editor from the menu brings up the same message as the daily prompt, and it is
  // cleared here so that the fields can be reached.
  void OpenEditor() {
    Tap("btnProfileMenu");
    Tap("btnEditNickName");
    DismissMessage("E019");
  }
  // Stops at the editor's own button. The caller still has to answer the question or the refusal
  // that follows.
  void Save(const QString& nickname, const QString& intro) {
    Type("InputNickName", nickname);
    Type("InputIntro", intro);
    Tap("NickNameEditView/btnSave");
  }
};

TEST_P(Profile, ANewNicknameAndIntroductionAreSavedAsCheckedAndShown) {
  EnterAsRegular(GetParam(), 1);
  OpenMyPage();
  OpenEditor();
  // The spaces around both texts are there to be cut off: "  Minji99 " has to be sent, stored and
  // shown as "Minji99".
  Save("  Minji99 ", " Hello from Busan! ");
  Tap("WindowOkCancelPopUp/btnOK");
  Wait(1);
  const Record sent = http().BodiesSentTo(kSaveProfile).back();
  EXPECT_EQ(sent.Text("user_name"), "Minji99");
  EXPECT_EQ(sent.Text("user_intro"), "Hello from Busan!");
  EXPECT_EQ(sent.Number("user_seq"), GetUserSeq());
  EXPECT_EQ(GetUserName(), "Minji99");
  EXPECT_EQ(GetUserIntro(), "Hello from Busan!");
  EXPECT_FALSE(Sees("NickNameEditView"));
  EXPECT_EQ(Text("MyProfileBlock/NickName"), "Minji99");

  // Entering a second time must end with the same name and introduction, which shows that the save
  // outlasts the first session.
  EnterAsRegular(GetParam(), 0);
  EXPECT_EQ(GetUserName(), "Minji99");
  EXPECT_EQ(GetUserIntro(), "Hello from Busan!");
}

TEST_P(Profile, AnAvatarIsBoughtWithCoinsAndThenChosen) {
  EnterAsRegular(GetParam(), 1);
  Staff({"grant-coins", "newest", "50"});
  // The grant happens outside the app. Entering again brings the new balance in before it is read
  // as the starting point.
  EnterAsRegular(GetParam(), 0);
  OpenMyPage();
  const int coins = GetUserTotalCoin().toInt();
  Tap("btnProfileMenu");
  Tap("btnProfile");
  WaitFor("CharacterView1/btnSelect");
  // Three swipes lead from the first avatar to the fourth.
  for (int view = 1; view < 4; ++view) SwipeLeft();
  Tap("CharacterView4/btnBuyItem");
  EXPECT_EQ(At("WindowBuyItemPopUp/ItemImage").Sprite(), "Character/shop_CharacterView4");
  EXPECT_EQ(Text("PriceMessage"), "・" + Message("035") + " :  15" + Message("012"));
  Tap("WindowBuyItemPopUp/btnOK");
  DismissMessage("M007");
  // The button for choosing appears on this avatar once the purchase has gone through and the list
  // has been fetched again.
  WaitFor("CharacterView4/btnSelect");
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins - 15);
  EXPECT_EQ(Text("MyProfileBlock/CoinAmount"), Grouped(coins - 15));
  // One fetch for opening the chooser and one after the purchase.
  EXPECT_EQ(http().BodiesSentTo(kAvatarList).size(), 2);

  Tap("CharacterView4/btnSelect");
  EXPECT_EQ(Text("WindowOkCancelPopUp/WindowsMessage"), Message("Q007"));
  Tap("WindowOkCancelPopUp/btnOK");
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo(kSaveAvatar).back().Text("user_profile"), "4");
  EXPECT_EQ(GetUserProfile(), 4);
  EXPECT_FALSE(Sees("ProfileSetupView"));
  EXPECT_EQ(Scene::Object("MyProfileBlock")["ProfileImageIcon"].Sprite(), "Character/4");
}

INSTANTIATE_TEST_SUITE_P(, Profile, testing::ValuesIn(EveryEdition()), EditionName);

// The avatar chooser keeps its list for a while; a profile card in between must leave it alone.
class SharedLists : public MyPageJourney {
 protected:
  // Each avatar's name, and whether it is offered for sale.
  QStringList Avatars() {
    Tap("btnProfileMenu");
    Tap("btnProfile");
    WaitFor("CharacterView1/btnSelect");
    QStringList avatars;
    // The avatars are read straight from the scene, without swiping each one into view.
    for (int number = 1; number <= 8; ++number) {
      Element& view = Scene::Object("CharacterView" + QString::number(number));
      // Name and offer go into one string, so comparing two lists notices a change in either.
      avatars << view["CharacterName"].Text() + (view["btnBuyItem"].IsShown() ? " for sale" : "");
    }
    Back();
    return avatars;
  }
};

TEST_F(SharedLists, AnotherLearnersCardLeavesTheAvatarChooserAsItWas) {
  EnterAsRegular({}, 1);
  OpenMyPage();
  const QStringList avatars = Avatars();
  // Both kinds have to occur. If all or none were for sale, the comparison at the end could not
  // tell a lost offer from a kept one.
  const auto for_sale = avatars.filter(" for sale").size();
  EXPECT_TRUE(for_sale > 0 && for_sale < 8) << avatars.join(", ").toStdString();
  // Matches an entry without a name, whether it is "" or " for sale".
  EXPECT_TRUE(avatars.filter(QRegularExpression("^( for sale)?$")).isEmpty());

  Back();
  CloseGreetings();
  Tap("btnRanking");
  WaitFor("RangkingButton1");
  Tap("RangkingButton1");
  WaitFor("RangkingDetail[0]/ProfileImage");
  Tap("RangkingDetail[0]/ProfileImage");
  WaitFor("UserProfileView/NickName");
  // The top of the ranking must be someone else, or the card would not put another learner's data
  // between the two looks at the chooser.
  EXPECT_NE(Text("UserProfileView/NickName"), GetUserName());
  Back();
  Back();
  CloseGreetings();
  OpenMyPage();
  EXPECT_EQ(Avatars(), avatars);
  // A single fetch shows that the second look used the kept list, and the equal names above show
  // that the card did not write into it.
  EXPECT_EQ(http().BodiesSentTo(kAvatarList).size(), 1);
}

class ProfileRules : public Journey {
 protected:
  void SetUp() override {
    EnterAsRegular({}, 1);
    Tap("btnMypage");
    // The prompt's message lies over the editor.
    WaitFor("WindowConfirmPopUp");
    DismissMessage("E019");
  }
};

TEST_F(ProfileRules, TheEditorRefusesWhatBreaksARuleAndTellsWhichOne) {
  const QString hundred(100, QChar('a'));
  struct Case {
    QString nickname, intro;
    const char* message;
  };
  // Three letters are too few, also when spaces pad them to five, and eleven are too many. Four
  // pass, because those cases go on to the complaint about the introduction, which may be neither
  // empty nor blank nor 101 characters long.
  const Case cases[] = {
      {"abc", "Hi", "E006"}, {" abc ", "Hi", "E006"}, {"abcdefghijk", "Hi", "E006"},
      {"abcd", "", "E022"},  {"abcd", "   ", "E022"}, {"abcd", hundred + "a", "E022"},
  };
  for (const Case& each : cases) {
    Type("InputNickName", each.nickname);
    Type("InputIntro", each.intro);
    // A refusal leaves the editor open, so the next case simply types over the fields.
    Tap("NickNameEditView/btnSave");
    DismissMessage(each.message);
  }
  // The upper limits themselves, ten letters and a hundred characters, are accepted and lead to
  // the question.
  Type("InputNickName", "abcdefghij");
  Type("InputIntro", hundred);
  Tap("NickNameEditView/btnSave");
  EXPECT_EQ(Text("WindowOkCancelPopUp/WindowsMessage"), Message("Q006"));
  // The question has not been answered yet, so neither the refused entries nor this one may have
  // reached the server.
  EXPECT_TRUE(http().BodiesSentTo(kSaveProfile).empty());
}

TEST_F(ProfileRules, ANicknameThatAnotherLearnerHasKeepsTheEditorOpen) {
  // One of the sample learners that the server keeps.
  const QString taken = "Sample Ann";
  Type("InputNickName", taken);
  Type("InputIntro", "Hi");
  Tap("NickNameEditView/btnSave");
  Tap("WindowOkCancelPopUp/btnOK");
  // Unlike the rules on length, a taken name is refused only after the learner has confirmed.
  DismissMessage("E007");
  EXPECT_TRUE(Sees("NickNameEditView"));
  EXPECT_NE(GetUserName(), taken);
}

TEST_F(ProfileRules, TheNicknamePromptComesOnceADay) {
  EXPECT_FALSE(GetUserNameChangePopupTime().isEmpty());
  Tap("NickNameEditView/btnBack");
  // Moves the last prompt the given number of minutes into the past, leaves my page and comes
  // back, then tells whether the editor opened by itself. It must be called from a screen with
  // btnStudy in reach.
  const auto visit_after = [&](int minutes_since_prompt) {
    const QDateTime prompted = Time::Now().addSecs(-60 * minutes_since_prompt);
    SetUserNameChangePopupTime(prompted.toString(kStoredTimeFormat));
    Tap("btnStudy");
    CloseGreetings();
    Tap("btnMypage");
    WaitFor("MyProfileBlock");
    Wait(0.5);
    return Scene::Object("NickNameEditView").IsOpen();
  };
  // One minute either side of a full day: 1439 minutes bring no prompt and 1441 do.
  EXPECT_FALSE(visit_after(24 * 60 - 1));
  EXPECT_TRUE(visit_after(24 * 60 + 1));
  DismissMessage("E019");
}

TEST_F(ProfileRules, AnAvatarBoughtInTheShopIsReadyToChoose) {
  Tap("NickNameEditView/btnBack");
  Tap("btnProfileMenu");
  Tap("btnProfile");
  WaitFor("CharacterView1/btnSelect");
  // This look also fills the chooser's kept list while the avatar is not yet owned, so the last
  // check fails if a purchase in the shop leaves that list as it was.
  EXPECT_FALSE(Scene::Object("CharacterView5")["btnSelect"].IsShown());
  Tap("ProfileSetupView/btnBack");
  Staff({"grant-coins", "newest", "15"});
  Tap("btnStudy");
  CloseGreetings();
  Tap("btnCoin");
  Tap("TabItem");
  WaitFor("GameItem905");
  Tap("GameItem905/cash_amount");
  EXPECT_EQ(At("WindowBuyItemPopUp/ItemImage").Sprite(), "Character/shop_CharacterView5");
  Tap("WindowBuyItemPopUp/btnOK");
  DismissMessage("M007");
  Tap("WindowCoinPopUp/btnClose");
  Tap("btnMypage");
  WaitFor("MyProfileBlock");
  Tap("btnProfileMenu");
  Tap("btnProfile");
  WaitFor("CharacterView1/btnSelect");
  EXPECT_TRUE(Scene::Object("CharacterView5")["btnSelect"].IsShown());
}

TEST_F(ProfileRules, AnAvatarThatCostsTooMuchLeadsToTheShopOfMyPage) {
  Tap("NickNameEditView/btnBack");
  Tap("btnProfileMenu");
  Tap("btnProfile");
  WaitFor("CharacterView1/btnSelect");
  for (int view = 1; view < 8; ++view) SwipeLeft();
  // The test rests on a balance below 25. With more coins the purchase might go through and the
  // window about too few would not come.
  ASSERT_LT(GetUserTotalCoin().toInt(), 25);
  Tap("CharacterView8/btnBuyItem");
  Tap("WindowBuyItemPopUp/btnOK");
  EXPECT_EQ(Text("WindowCoinRemainErrorPopUp/WindowsMessage"), Message("E014"));
  Tap("WindowCoinRemainErrorPopUp/btnShop");
  WaitFor("CoinItemFree");
  // The shop opens within my page, without a change of scene.
  EXPECT_EQ(Scene::ActiveName(), "4_mypage");
}

TEST_F(ProfileRules, SwipesPageThroughTheEightAvatarsAndNoFurther) {
  Tap("NickNameEditView/btnBack");
  Tap("btnProfileMenu");
  Tap("btnProfile");
  WaitFor("CharacterView1/btnSelect");
  // The reference is used again after the chooser has been closed and reopened, so the component
  // has to live through that.
  auto& pager = *Scene::Object("ProfileSetupView").Get<profile_slide_effect>();
  SwipeRight();
  EXPECT_EQ(pager.current_profile, 1);
  // Nine swipes from the first avatar would lead to a tenth; the pager has to stop at 8.
  for (int swipe = 0; swipe < 9; ++swipe) SwipeLeft();
  EXPECT_EQ(pager.current_profile, 8);
  EXPECT_TRUE(Sees("CharacterView8/CharacterName"));
  // Leaving in the middle of a glide: the chooser opens on the first avatar all the same.
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  // A drag of 500 to the right across the middle, toward the seventh avatar. Back() follows with
  // no wait between, so the glide has no time to finish.
  app().Swipe(middle - QPointF(250, 0), middle + QPointF(250, 0));
  Back();
  EXPECT_FALSE(Sees("ProfileSetupView"));
  Tap("btnProfileMenu");
  Tap("btnProfile");
  Wait(2);
  EXPECT_EQ(pager.current_profile, 1);
  EXPECT_EQ(Scene::Object("CharacterView1").Position().x(), 0);
  // Avatar n stands at (n - 1) * kAvatarSpacing once the strip is back at its start, so the eighth
  // is at seven spacings.
  EXPECT_EQ(Scene::Object("CharacterView8").Position().x(), 7 * kAvatarSpacing);
}

}  // namespace
}  // namespace velomar
