// The ids of the reports and likes that this device has sent already, so each goes out only once.
#pragma once

#include <QString>

namespace velomar::ClientOperationHistory {

inline constexpr char kSlideReports[] = "server_complete_slide_seq";
inline constexpr char kQuizReports[] = "server_complete_quiz_seq";
inline constexpr char kStepReports[] = "server_complete_step_seq";
inline constexpr char kPostLikes[] = "board";
inline constexpr char kCommentLikes[] = "reply";
inline constexpr char kQuestionLikes[] = "question";

bool IsOperation(const QString& p_module, const QString& p_seq);
void OperationAdd(const QString& p_module, const QString& p_seq);
void OperationClear(const QString& p_module);

}  // namespace velomar::ClientOperationHistory
