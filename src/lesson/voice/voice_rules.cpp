/*
 * Holds the calculations behind the spoken slides, with no page or state involved: results depend
 * on the arguments alone. Grading compares a phrase with the recognised text unit by unit, and the
 * layout functions turn lengths and heights into positions.
 */
#include "lesson/voice/voice_rules.h"

#include <cmath>

namespace velomar {
namespace {

constexpr QChar kIdeographicSpace = u'\u3000';
constexpr QChar kClosingQuote = u'\u201d';
const QString kPunctuation = QStringLiteral("/?.,'") + kClosingQuote;

constexpr char kBlack[] = "<color=#000000ff>";
constexpr char kRed[] = "<color=#ff0000ff>";
constexpr char kEnd[] = "</color>";

constexpr double kReferenceLevel = 0.1;

constexpr int kLongestShortPhrase = 5;
constexpr int kLongestMiddlePhrase = 10;
constexpr double kUnitWidth = 90;
constexpr double kRiseWithoutReading = 40;

// The next letter at or after `index`, past any white space; the last unit when only white space
// is left, and empty at the end.
QString NextLetter(const QString& text, qsizetype& index) {
  while (index < text.size()) {
    const QChar unit = text[index++];
    if (!unit.isSpace() || index == text.size()) return unit;
  }
  return {};
}

}  // namespace

bool IsUnspokenMark(QChar unit) {
  return unit == kIdeographicSpace || unit == ' ' || kPunctuation.contains(unit);
}

// Each spoken unit of the phrase uses up one heard letter, right or wrong; marks and spaces use
// none and stay black. A letter left out therefore shifts the rest: "abc" heard as "ac" marks b
// red against c, and c red against nothing.
Grade GradeTake(const QString& phrase, const QString& recognised) {
  QString heard;
  for (const QChar unit : recognised) {
    if (!IsUnspokenMark(unit)) heard += unit;
  }
  Grade grade{.passed = true};
  qsizetype index = 0;
  for (const QChar unit : phrase) {
    const bool right = IsUnspokenMark(unit) || NextLetter(heard, index) == unit;
    grade.marked += (right ? kBlack : kRed) + QString(unit) + kEnd;
    grade.passed = grade.passed && right;
  }
  QString spoken = WithoutPunctuation(phrase);
  spoken.remove(' ');
  // Letters heard beyond the phrase fail the take though all are black: "ab" heard as "abc" gives
  // 2 >= 3, which is false.
  grade.passed = grade.passed && spoken.size() >= heard.size();
  return grade;
}

QString WithoutPunctuation(const QString& phrase) {
  QString plain;
  for (const QChar unit : phrase) {
    if (!kPunctuation.contains(unit)) plain += unit;
  }
  return plain;
}

// Decibels relative to a root mean square of 0.1: 0.1 gives 0 and 0.01 gives -20. Silence or no
// samples give minus infinity.
double LoudnessOf(const std::vector<float>& samples) {
  double sum = 0;
  for (const float sample : samples) sum += double(sample) * sample;
  const double rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
  return 20 * std::log10(rms / kReferenceLevel);
}

PhraseLayout LayoutOf(int phrase_length, bool reading_hidden) {
  const bool is_short = phrase_length <= kLongestShortPhrase;
  const bool is_long = phrase_length > kLongestMiddlePhrase;
  // A hidden reading leaves its room to the phrase.
  const double rise = reading_hidden ? kRiseWithoutReading : 0;
  if (is_long) {
    return {.reading = {QPointF(0, 195), QSizeF(800, 70)},
            .phrase = {QPointF(0, 15 + rise), QSizeF(800, 240)},
            .translation = {QPointF(0, -190), QSizeF(800, 110)},
            .shows_arrow = false};
  }
  // Six to ten units get 90 each, so 8 make 720; up to five share a fixed 380 and show the arrow.
  const double width = is_short ? 380 : phrase_length * kUnitWidth;
  return {.reading = {QPointF(0, 170), QSizeF(800, 90)},
          .phrase = {QPointF(0, 20 + (is_short ? 0 : rise)), QSizeF(width, 160)},
          .translation = {QPointF(0, -180), QSizeF(800, 110)},
          .shows_arrow = is_short};
}

RowLines RowLinesOf(double row_height, double phrase_drop, double phrase_height,
                    bool reading_hidden) {
  constexpr double kMeaningY = 70;
  constexpr double kMeaningHingeBelow = 20;
  constexpr double kLineGap = 10;
  if (!reading_hidden) return {.phrase_y = 0, .meaning_y = kMeaningY};
  // The results are offsets from each line's hinge, so the hinge is taken off the wanted centre. A
  // row of 200 with a drop of 30 has its phrase hinge at 70 and its meaning hinge at -120; both
  // lines then form one block centred on the row.
  const double phrase_hinge = row_height / 2 - phrase_drop;
  const double meaning_hinge = -row_height / 2 - kMeaningHingeBelow;
  const double block = phrase_height + kLineGap + kMeaningHeight;
  return {.phrase_y = block / 2 - phrase_height / 2 - phrase_hinge,
          .meaning_y = -block / 2 + kMeaningHeight / 2 - meaning_hinge};
}

}  // namespace velomar
