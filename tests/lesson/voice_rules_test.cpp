#include "lesson/voice/voice_rules.h"

#include <gtest/gtest.h>

#include "lesson/phrases/phrase_list.h"
#include "lesson/voice/voice_page.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

// The phrase as a marked-up text: B for a black unit, R for a red one.
QString Marks(const Grade& grade) {
  QString marks;
  for (qsizetype at = 0; (at = grade.marked.indexOf("<color=#", at)) >= 0; at += 8) {
    marks += grade.marked.mid(at + 8, 6) == "000000" ? 'B' : 'R';
  }
  return marks;
}

TEST(VoiceGrading, LettersAreComparedByPositionAndMarksAreSkippedInBothTexts) {
  struct Case {
    const char* phrase;
    const char* heard;
    const char* marks;
    bool passed;
  };
  const Case cases[] = {
      {"우유", "우유", "BB", true},
      // An exact recognition with its punctuation passes; spaces inside are not letters.
      {"안녕하세요?", "안녕하세요?", "BBBBBB", true},
      {"안녕하세요.", "안녕 하세요", "BBBBBB", true},
      {"잘 지냈어요?", "잘지냈어요", "BBBBBBB", true},
      // A missing letter shifts the rest.
      {"감사합니다", "감합니다", "BRRRR", false},
      // Every letter right, but more was said.
      {"우유", "우유요", "BB", false},
      {"여우", "이우", "RB", false},
      {"우유", "", "RR", false},
      // Marks outside the list are letters.
      {"네!", "네", "BR", false},
      {"네!", "네!", "BB", true},
  };
  for (const Case& test : cases) {
    const Grade grade = GradeTake(test.phrase, test.heard);
    EXPECT_EQ(Marks(grade).toStdString(), test.marks) << test.phrase << " / " << test.heard;
    EXPECT_EQ(grade.passed, test.passed) << test.phrase << " / " << test.heard;
  }
}

TEST(VoiceGrading, TheMarkedPhraseHoldsEveryUnitOnce) {
  EXPECT_EQ(GradeTake("아, 네", "아네").marked,
            "<color=#000000ff>아</color><color=#000000ff>,</color>"
            "<color=#000000ff> </color><color=#000000ff>네</color>");
  EXPECT_EQ(WithoutPunctuation("“잘 지냈어요?”, 네. 그래/요'"), "“잘 지냈어요 네 그래요");
}

TEST(VoiceGrading, LoudnessIsMeasuredAgainstATenthOfFullScale) {
  EXPECT_NEAR(LoudnessOf(std::vector<float>(100, 0.1F)), 0, 1e-6);
  EXPECT_NEAR(LoudnessOf({0.01F, -0.01F}), -20, 1e-4);
  EXPECT_LT(LoudnessOf(std::vector<float>(100, 0.F)), kQuietestTake);
  EXPECT_LT(LoudnessOf({}), kQuietestTake);
}

QRectF BoxAt(const PhraseLayout::Place& place) {
  return {place.at.x() - place.size.width() / 2, place.at.y() - place.size.height() / 2,
          place.size.width(), place.size.height()};
}

// The frame drawn round the phrase after a take touches neither the reading nor the translation,
// and all stays on the card, whatever the length of the phrase.
TEST(PhraseLayouts, TheFrameRoundThePhraseStaysClearOfItsNeighbours) {
  const QRectF card(-492, -260, 984, 520);
  for (int length = 1; length <= 20; ++length) {
    for (const bool reading_hidden : {false, true}) {
      const PhraseLayout layout = LayoutOf(length, reading_hidden);
      const QRectF phrase = BoxAt(layout.phrase);
      const QRectF frame =
          phrase.adjusted(-kPhraseFrameMargin.width() / 2, -kPhraseFrameMargin.height() / 2,
                          kPhraseFrameMargin.width() / 2, kPhraseFrameMargin.height() / 2);
      const auto where = testing::Message()
                         << length << " units, reading hidden " << reading_hidden;
      if (!reading_hidden) {
        EXPECT_FALSE(frame.intersects(BoxAt(layout.reading))) << where;
      }
      EXPECT_FALSE(frame.intersects(BoxAt(layout.translation))) << where;
      for (const QRectF& box : {frame, BoxAt(layout.reading), BoxAt(layout.translation)}) {
        EXPECT_TRUE(card.contains(box)) << where;
      }
      // Longer phrases get more room, and the arrow gives its place up to them.
      EXPECT_GE(phrase.width(), length <= 5 ? 380 : std::min(length * 90, 800)) << where;
      EXPECT_EQ(layout.shows_arrow, length <= 5) << where;
    }
  }
}

// With the reading hidden, the phrase and its meaning leave as much room above as below.
TEST(PhraseLayouts, WithoutItsReadingAListRowStandsInTheMiddle) {
  struct Row {
    double height, drop, phrase_height;
  };
  for (const Row row : {Row{300, 110, 110}, Row{330, 100, 130}, Row{380, 100, 180}}) {
    const RowLines lines = RowLinesOf(row.height, row.drop, row.phrase_height, true);
    const double phrase_top = row.height / 2 - row.drop + lines.phrase_y + row.phrase_height / 2;
    const double meaning_bottom = -row.height / 2 - 20 + lines.meaning_y - kMeaningHeight / 2;
    EXPECT_NEAR(row.height / 2 - phrase_top, meaning_bottom + row.height / 2, 1e-9) << row.height;
    EXPECT_GT(phrase_top - row.phrase_height, meaning_bottom + kMeaningHeight) << row.height;
  }
  EXPECT_EQ(RowLinesOf(300, 110, 110, false).phrase_y, 0);
}

TEST(PhraseLayouts, AListRowGrowsForALongPhrase) {
  EXPECT_EQ(PhraseHeightOf(15), 130);
  EXPECT_EQ(PhraseHeightOf(16), 180);
}

using OwnRecordings = Sandbox;

TEST_F(OwnRecordings, AreNamedByTheirTemplateAndAWholePageId) {
  EXPECT_TRUE(VoicePage::OwnRecordingOf(2, "83").endsWith("/audio/slide_template2_83_myvoice.wav"));
  EXPECT_TRUE(
      VoicePage::OwnRecordingOf(9, "053").endsWith("/audio/slide_template9_53_myvoice.wav"));
  for (const char* id : {"", "0", "-4", "../83", "83/..", "8.3", "83 "}) {
    EXPECT_EQ(VoicePage::OwnRecordingOf(2, id), "") << id;
  }
}

}  // namespace
}  // namespace velomar
