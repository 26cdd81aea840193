/*
 * Holds the rules that turn a connect position and the given letters into places, without touching
 * any element. LayoutBeforePick serves the syllable with its gap, while RolesAt and PlacesOf serve
 * the one composed after a pick. In these coordinates y grows upwards, so a final stands at a
 * negative y.
 */
#include "quiz/compose/syllable_layout.h"

#include <algorithm>

#include "core/text/hangul.h"

namespace velomar {

std::optional<SyllableRoles> RolesAt(const QString& connect_position, bool has_second_given) {
  using enum Gapped;
  const std::optional<Gapped> second =
      has_second_given ? std::optional<Gapped>(Given2) : std::nullopt;
  // In both cases the pick is the initial; "1" and "3" differ only in the layout before the pick.
  if (connect_position == "1" || connect_position == "3")
    return SyllableRoles{Picked, Given1, second};
  if (connect_position == "2") {
    // With ㄱ alone, a picked ㅗ is the medial, as in 고. With ㄱ and ㅗ given, a picked ㅇ is the
    // final, as in 공.
    return has_second_given ? SyllableRoles{Given1, Given2, Picked} : SyllableRoles{Given1, Picked};
  }
  if (connect_position == "4") return SyllableRoles{Given1, Picked, second};
  return std::nullopt;
}

SyllablePlaces PlacesOf(bool medial_is_below, bool has_final) {
  if (medial_is_below) {
    return has_final ? SyllablePlaces{{0, 130}, {0, 0}, {0, -130}}
                     : SyllablePlaces{{0, 50}, {0, -80}, {}};
  }
  return has_final ? SyllablePlaces{{-80, 50}, {80, 50}, {0, -130}}
                   : SyllablePlaces{{-80, 0}, {80, 0}, {}};
}

GapLayout LayoutBeforePick(const QString& connect_position, const QString& given2) {
  const bool lone = given2.isEmpty();
  const bool vowel_below = CommonUtility::IsMiddleCharacter(given2);
  GapLayout layout;
  if (vowel_below) layout.reading = QPointF(0, 210);
  if (connect_position == "1") {
    if (lone) layout.given1 = QPointF(0, -190);
    // With two given letters, both are hidden at this position.
    layout.shows_given1 = lone;
    layout.shows_given2 = false;
    layout.slot = QPointF(0, 50);
  } else if (connect_position == "2") {
    layout.given1 = lone ? QPointF(0, 90) : vowel_below ? QPointF(0, 110) : QPointF(-70, 50);
    if (!lone) layout.given2 = vowel_below ? QPointF(0, 20) : QPointF(80, 50);
    layout.shows_given2 = !lone;
    layout.slot = QPointF(0, -130);
  } else if (connect_position == "3" || connect_position == "4") {
    const bool left = connect_position == "3";
    layout.given1 = left ? QPointF(140, 0) : QPointF(-150, 0);
    if (!lone) layout.given2 = QPointF(0, -150);
    layout.shows_given2 = !lone;
    layout.slot = left ? QPointF(-100, 0) : QPointF(100, 0);
  }
  return layout;
}

double LetterRowsHeight(qsizetype letter_count) {
  constexpr qsizetype kLettersPerRow = 3;
  constexpr qsizetype kMostRows = 4;
  constexpr double kRowHeight = 195;
  // Rounds up: 7 letters need (7 + 2) / 3 = 3 rows, or 585. No letters still give one row of 195,
  // and 13 would need 5 rows but stop at 4, or 780.
  const qsizetype rows = (letter_count + kLettersPerRow - 1) / kLettersPerRow;
  return double(std::clamp<qsizetype>(rows, 1, kMostRows)) * kRowHeight;
}

}  // namespace velomar
