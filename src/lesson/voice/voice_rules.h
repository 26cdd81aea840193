// The rules by which a take of the learner's voice is judged and its phrase is laid out.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace velomar {

// The phrase drawn again after a take: every letter black or red.
struct Grade {
  QString marked;
  bool passed = false;
};

// Spaces and punctuation are not spoken: they are drawn black and skipped in both texts.
bool IsUnspokenMark(QChar unit);

// Compares the recognised text with the phrase letter by letter, by position. A missing letter
// shifts every later one; a recognition longer than the phrase fails.
Grade GradeTake(const QString& phrase, const QString& recognised);

// The phrase as later takes show it: without its punctuation, spaces kept.
QString WithoutPunctuation(const QString& phrase);

// Decibels against a tenth of full scale; a take below kQuietestTake was too quiet to count.
double LoudnessOf(const std::vector<float>& samples);
inline constexpr double kQuietestTake = -20;

// How much a frame drawn round a box is wider and higher than the box.
inline constexpr QSizeF kPhraseFrameMargin{25, 15};

// Where the reading, the phrase and the translation stand on the phrase card, which is 520 high.
// The frame drawn round the phrase after a take, 25 wider and 15 higher than its box, stays clear
// of the other two.
struct PhraseLayout {
  struct Place {
    QPointF at;
    QSizeF size;
  };
  Place reading;
  Place phrase;
  Place translation;
  bool shows_arrow = true;
};

// A phrase in a list row hangs from a hinge `phrase_drop` below the row's top, its meaning from one
// just below the row's bottom. These are their offsets from the hinges: with the reading hidden,
// phrase and meaning stand together in the middle of the row.
struct RowLines {
  double phrase_y = 0;
  double meaning_y = 0;
};
RowLines RowLinesOf(double row_height, double phrase_drop, double phrase_height,
                    bool reading_hidden);
inline constexpr double kMeaningHeight = 56;

// Short phrases have a box of their own size; longer ones get wider, then taller room.
PhraseLayout LayoutOf(int phrase_length, bool reading_hidden);

}  // namespace velomar
