/*
 * Tests rules that turn plain input into an answer: composing Hangul, comparing versions, judging
 * replies and swipes, and telling times. Most need no app and are called directly; the times run
 * in the sandbox, since they are measured against the app's clock.
 */
#include "core/effects/scroll_rect_snap.h"
#include "core/effects/touch_utility.h"
#include "core/lobby/lobby_rules.h"
#include "core/text/hangul.h"
#include "core/text/text_functions.h"
#include "platform/device/clock.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using namespace CommonUtility;

TEST(Hangul, EverySyllableComesApartAndTogetherAgain) {
  // Going through the whole block proves that taking apart and joining are exact inverses. The
  // last syllable lies well below the largest char16_t, so the counter cannot wrap around.
  for (char16_t code = UnicodeHangeulBase; code <= UnicodeHangeulLast; ++code) {
    QChar initial, medial, last;
    GetChracterFromString(code, initial, medial, last);
    // A syllable without a final consonant yields a blank, which has to be trimmed to nothing,
    // because joining refuses a blank, as shown below.
    ASSERT_EQ(HangulConcate(initial, medial, QString(last).trimmed()), QString(QChar(code)));
  }
  EXPECT_EQ(HangulConcate("ㄲ", "ㅢ", "ㅎ"), "끻");
  // A vowel in the place of the initial consonant gives an empty result, not a wrong syllable.
  EXPECT_EQ(HangulConcate("ㅏ", "ㅏ", ""), "");
  EXPECT_EQ(HangulConcate("ㄱ", "ㅏ", " "), "");
  EXPECT_TRUE(IsMiddleCharacter("ㅚ"));
  EXPECT_FALSE(IsMiddleCharacter("ㅣ") || IsMiddleCharacter("오"));
}

TEST(LobbyRules, VersionsAndScreenShapes) {
  // Parts are compared one by one here. With the dots merely removed, 130 would lose to 1210.
  EXPECT_TRUE(CompareVersions("1.3.0", "1.2.10") > 0);
  EXPECT_TRUE(CompareVersions("1.1.9", "1.2.0") < 0);
  EXPECT_TRUE(CompareVersions("1.0.0", "2.0") > 0);  // 100 against 20.
  EXPECT_NEAR(OffsetsOf({1080, 2160}).plus, 80, 0.01);
  EXPECT_NEAR(OffsetsOf({1536, 2048}).extend, 192, 0.01);
  EXPECT_NEAR(OffsetsOf({1080, 2040}).extend, -33.75, 0.01);
}

TEST(LobbyRules, ARefusedReplyIsShownOnlyWhenItIsAShortLineOfPlainText) {
  // White space around the line is allowed, but a line break within it is not. 161 characters are
  // already too many.
  EXPECT_TRUE(IsShortPlainText("A network error has occurred."));
  EXPECT_TRUE(IsShortPlainText(" Service Unavailable\n"));
  for (const QString& body :
       {QString(), QString("   "), QString(200'000, 'x'), QString(161, 'x'),
        QString("<html><body>502 Bad Gateway</body></html>"), QString(R"({"result":"-1"})"),
        QString("two\nlines"), QString("bell\a")}) {
    // Cuts the body in the message, since one of them has 200,000 characters.
    EXPECT_FALSE(IsShortPlainText(body)) << body.left(40).toStdString();
  }
}

TEST(Paging, SwipesAndSnapping) {
  // A swipe must go more than 100 sideways, so 101 counts and 100 does not. It must also go
  // further sideways than up or down, which is why (150, -200) is none.
  EXPECT_EQ(JudgeSwipe({}, {101, 0}), Swipe::Back);
  EXPECT_EQ(JudgeSwipe({}, {-200, 150}), Swipe::Forward);
  EXPECT_EQ(JudgeSwipe({}, {100, 0}), Swipe::None);
  EXPECT_EQ(JudgeSwipe({}, {150, -200}), Swipe::None);
  // Four pages lie at 0, 1/3, 2/3 and 1. The border between the first two is 1/6, about 0.167, so
  // 0.2 snaps forward and 0.1 back.
  EXPECT_DOUBLE_EQ(NearestPage(0.2, 4), 1.0 / 3);
  EXPECT_EQ(NearestPage(0.1, 4), 0);
}

using Times = Sandbox;

TEST_F(Times, AreToldInWholeUnits) {
  const std::tuple<int, const char*, bool> cases[] = {{25 * 60, "1 日前", false},
                                                      {90, "1 時間前", true},
                                                      {2, "2 分前", true},
                                                      {-5, "たった今", true}};
  for (const auto& [minutes_ago, told, is_new] : cases) {
    // Minus five minutes makes a time in the future, which is told as just now. Units are cut, not
    // rounded: 90 minutes are one hour.
    const QString time = Time::Now().addSecs(-60 * minutes_ago).toString(kStoredTimeFormat);
    EXPECT_EQ(GetMakeTime(time), told);
    EXPECT_EQ(IsNew(time), is_new);
  }
  EXPECT_EQ(GetMakeTime("soon"), "");
}

}  // namespace
}  // namespace velomar
