/*
 * Checks which review window follows a cleared stage, first as a plain decision over stored values
 * and then with the real windows. In the window tests a clear is staged through the app's shared
 * state, a button is tapped, and the stored answers and opened addresses are read back. Those
 * answers carry over from one clear to the next within a test, so the order of the steps matters.
 */
#include "study/review/review_popups.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using namespace CommonUtility;
using testing::StartsWith;

struct ClearCase {
  const char* count;
  // Empty means not yet answered, "0" put off until later, and "1" settled. The next field is
  // empty until the share window has been answered, then "1".
  const char* review_popup_1;
  const char* review_popup_4;
  int window;
};

TEST(ReviewChain, EachClearFromTheFourthAsksUntilAnsweredAndTheSixthOffersTheShareOnce) {
  // The count arrives as text. "6" with "0" leads to the rating window 2, and with "" or "1" to
  // the share window 4 unless that was answered. "06" is not taken for the sixth clear but is
  // still at least four, so it gives window 1; an empty or non-numeric count gives none.
  const ClearCase cases[] = {
      {"3", "", "", 0},  {"4", "", "", 1},   {"4", "0", "", 1}, {"5", "0", "", 1},
      {"6", "0", "", 2}, {"6", "", "", 4},   {"6", "1", "", 4}, {"6", "1", "1", 0},
      {"6", "", "1", 0}, {"7", "0", "1", 1}, {"7", "1", "", 0}, {"12", "1", "1", 0},
      {"", "", "", 0},   {"x", "0", "", 0},  {"06", "", "", 1},
  };
  for (const ClearCase& test : cases) {
    EXPECT_EQ(ReviewWindowAfterClear(test.count, test.review_popup_1, test.review_popup_4),
              test.window)
        << test.count << " " << test.review_popup_1 << " " << test.review_popup_4;
  }
}

class ReviewWindows : public Sandbox {
 protected:
  ReviewWindows() {
    for (const char* view :
         {"ReviewLikeWindow", "ReviewRateWindow", "ReviewFeedbackWindow", "ReviewShareWindow"}) {
      Add(QString("Prefab/") + view);
    }
  }

  // The window that a clear with this many stages brings up, or 0.
  int ShownAfterClear(int cleared) {
    // The "Y" stands for a clear that has just happened, and SetReviewPopup must turn it back to
    // "N" so that one clear asks once. The loop keeps the highest open window, so answer one
    // window before staging the next clear.
    AppConst->STAGE_COMPLETE_COUNT = QString::number(cleared);
    SetStageClearNowYN("Y");
    SetReviewPopup();
    EXPECT_EQ(GetStageClearNowYN(), "N");
    int shown = 0;
    for (int window = 1; window <= 4; ++window) {
      if (Scene::Object("WindowReviewPopup" + QString::number(window)).IsOpen()) shown = window;
    }
    return shown;
  }

  void Answer(const QString& button) {
    Tap(button);
    Wait(0.5);
  }
};

TEST_F(ReviewWindows, ALaterAnswerAsksAgainAndTheRatingEndsTheChain) {
  EXPECT_EQ(ShownAfterClear(3), 0);
  EXPECT_EQ(ShownAfterClear(4), 1);
  Answer("WindowReviewPopup1/btnOK");
  EXPECT_TRUE(Scene::Object("WindowReviewPopup2").IsOpen());
  Answer("WindowReviewPopup2/btnLater");
  EXPECT_EQ(GetReviewPopup1(), "0");
  EXPECT_FALSE(Scene::Object("WindowReviewPopup2").IsOpen());

  EXPECT_EQ(ShownAfterClear(5), 1);
  Answer("WindowReviewPopup1/btnClose");
  EXPECT_TRUE(Scene::Object("WindowReviewPopup3").IsOpen());
  Answer("WindowReviewPopup3/btnLater");
  // The stored "0" takes the sixth clear straight to the rating window, without the question of
  // window 1.
  EXPECT_EQ(ShownAfterClear(6), 2);
  Answer("WindowReviewPopup2/btnOK");
  EXPECT_EQ(GetReviewPopup1(), "1");
  EXPECT_THAT(app_->opened_addresses(),
              testing::ElementsAre("market://details?id=en.quorbex.velomar"));
  EXPECT_EQ(ShownAfterClear(7), 0);
}

TEST_F(ReviewWindows, TheFeedbackMailCarriesTheNicknameAndTheDevice) {
  SetUserName("Kim Min");
  EXPECT_EQ(ShownAfterClear(4), 1);
  Answer("WindowReviewPopup1/btnClose");
  Answer("WindowReviewPopup3/btnOK");
  EXPECT_EQ(GetReviewPopup1(), "1");
  ASSERT_EQ(app_->opened_addresses().size(), 1);
  const QString mail = app_->opened_addresses().front();
  EXPECT_THAT(mail.toStdString(), StartsWith("mailto:help@velomar.example?subject="));
  EXPECT_TRUE(mail.contains("Kim%20Min&body=")) << mail.toStdString();
  EXPECT_TRUE(mail.contains("%0ALanguage%20%3A%20")) << mail.toStdString();
  // Two rules of 33 asterisks, each ending in a line feed, must survive the escaping. A plus sign
  // would not be read as a blank in a mail address, so none may appear.
  EXPECT_EQ(mail.count(QString(33, '*').replace("*", "%2A") + "%0A"), 2);
  EXPECT_FALSE(mail.contains('+'));
}

TEST_F(ReviewWindows, TheShareWindowComesOnceWhicheverWayIsChosen) {
  EXPECT_EQ(ShownAfterClear(6), 4);
  Answer("WindowReviewPopup4/btnEmail");
  EXPECT_EQ(GetReviewPopup4(), "1");
  EXPECT_EQ(ShownAfterClear(6), 0);
  ASSERT_EQ(app_->opened_addresses().size(), 1);
  EXPECT_THAT(app_->opened_addresses().front().toStdString(), StartsWith("mailto:?subject="));

  // Forgetting the answer lets the window come back, so a second button can be tried in the same
  // test.
  SetReviewPopup4("");
  EXPECT_EQ(ShownAfterClear(6), 4);
  Answer("WindowReviewPopup4/btnTwitter");
  EXPECT_THAT(app_->opened_addresses().back().toStdString(),
              StartsWith("https://velomar.example/intent/tweet?text=I%27m+using+"));
}

TEST(ReviewChain, BlanksAreEscapedAsPercentTwentyAndPlusSignsStayPlusSigns) {
  EXPECT_EQ(MyEscapeURL("a b+c"), "a%20b%2Bc");
  // Escaping works on UTF-8 bytes: each of the two Hangul syllables takes three bytes and so
  // becomes three escapes.
  EXPECT_EQ(MyEscapeURL("안녕 ok"), "%EC%95%88%EB%85%95%20ok");
}

}  // namespace
}  // namespace velomar
