/*
 * Checks that ComposeSyllable puts a chosen letter in the place its composition kind names, joins
 * it with the given letters into one syllable, and returns an empty string when a letter cannot
 * stand there.
 */
#include <gtest/gtest.h>

#include "lesson/compose/composition_slides.h"
#include "tests/support/qt_test.h"

namespace velomar {
namespace {

TEST(Composition, TheChosenLetterTakesTheTemplatesPlace) {
  struct Case {
    CompositionKind kind;
    const char* given1;
    // Filled only for kChooseFinal: ㅅ and ㅏ are given, and ㄴ completes 산. For kChooseInitial,
    // given1 is the vowel.
    const char* given2;
    const char* chosen;
    const char* syllable;
  };
  const Case cases[] = {{kPlaceVowel, "ㄱ", "", "ㅏ", "가"},
                        {kPlaceVowel, "ㄱ", "", "ㅗ", "고"},
                        {kChooseVowel, "ㅅ", "", "ㅣ", "시"},
                        {kChooseFinal, "ㅅ", "ㅏ", "ㄴ", "산"},
                        {kChooseInitial, "ㅗ", "", "ㄴ", "노"},
                        // Letters that do not fit their places make no syllable.
                        {kChooseInitial, "ㄴ", "", "ㅗ", ""},
                        {kChooseFinal, "ㅅ", "ㅏ", "ㅏ", ""},
                        {kChooseVowel, "ㅅ", "", "ㄱ", ""}};
  for (const Case& test : cases) {
    EXPECT_EQ(ComposeSyllable(test.kind.chosen, test.given1, test.given2, test.chosen),
              QString(test.syllable))
        << test.given1 << test.given2 << " and " << test.chosen;
  }
}

}  // namespace
}  // namespace velomar
