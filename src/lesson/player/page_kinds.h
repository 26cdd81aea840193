// The kinds of page that a slide record can ask for.
#pragma once

#include "platform/storage/record.h"

namespace velomar {

inline constexpr char kSummaryKind[] = "slide_template2_play_total";
inline constexpr char kStepCompleteKind[] = "StepCompleteView";

class PageKind {
 public:
  explicit PageKind(const Record& slide);

  bool IsKnown() const;
  bool IsQuiz() const { return template_ == "2"; }
  bool IsVoicePractice() const;
  // A graded page reports its own result; a step without any is reported by the player.
  bool IsGraded() const;

  // Such as "quiz_template3_play" and "Prefab/QuizTemplate3View".
  QString Name() const;
  QString ViewTemplate() const;

 private:
  QString template_;
  int number_;
};

}  // namespace velomar
