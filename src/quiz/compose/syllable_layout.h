// Where the letters of a syllable with a gap stand, before and after the learner fills the gap.
#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace velomar {

// The letters of a gapped syllable: the two that the quiz gives and the picked one.
enum class Gapped { Given1, Given2, Picked };

// Which letter takes each place of the syllable; an empty final means none.
struct SyllableRoles {
  Gapped initial;
  Gapped medial;
  std::optional<Gapped> final;
};

// By where the missing letter sits: "1" above the given letters, "2" below them, "3" to their left
// and "4" to their right. Nothing for any other position.
std::optional<SyllableRoles> RolesAt(const QString& connect_position, bool has_second_given);

// Where the letters of a composed syllable stand, by the shape of its medial and its final.
struct SyllablePlaces {
  QPointF initial;
  QPointF medial;
  QPointF final;
};
SyllablePlaces PlacesOf(bool medial_is_below, bool has_final);

// The places of the letters before the pick, which depend on the second given letter only. An
// unset place is left as the view has it.
struct GapLayout {
  std::optional<QPointF> reading;
  std::optional<QPointF> given1;
  std::optional<QPointF> given2;
  std::optional<QPointF> slot;
  bool shows_given1 = true;
  bool shows_given2 = true;
};
GapLayout LayoutBeforePick(const QString& connect_position, const QString& given2);

// The height of the letters to pick from: rows of three, four rows at most.
double LetterRowsHeight(qsizetype letter_count);

}  // namespace velomar
