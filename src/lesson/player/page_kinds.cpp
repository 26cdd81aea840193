/*
 * Sorts a slide record by its template and slide_template values, and derives from the same pair
 * the kind name and the view path that the player builds its page from.
 */
#include "lesson/player/page_kinds.h"

namespace velomar {
namespace {

constexpr int kSlideTemplates = 10;
constexpr int kQuizTemplates = 6;
constexpr int kVoicePractice = 2;
constexpr int kSpeaking = 9;

}  // namespace

PageKind::PageKind(const Record& slide)
    : template_(slide.Text("template")), number_(slide.Number("slide_template")) {}

bool PageKind::IsKnown() const {
  // Any template other than "1" or "2" gets a count of 0, so no number can pass both bounds and
  // the record stays unknown.
  const int count = IsQuiz() ? kQuizTemplates : template_ == "1" ? kSlideTemplates : 0;
  return number_ >= 1 && number_ <= count;
}

bool PageKind::IsVoicePractice() const { return !IsQuiz() && number_ == kVoicePractice; }

bool PageKind::IsGraded() const { return IsQuiz() || IsVoicePractice() || number_ == kSpeaking; }

QString PageKind::Name() const {
  return QString("%1_template%2_play").arg(IsQuiz() ? "quiz" : "slide").arg(number_);
}

QString PageKind::ViewTemplate() const {
  return QString("Prefab/%1Template%2View").arg(IsQuiz() ? "Quiz" : "Slide").arg(number_);
}

}  // namespace velomar
