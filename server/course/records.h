// The course as the app reads it. Each record holds the fields that are the same for every
// learner; the endpoints add those named in the comments.
#pragma once

#include <nlohmann/json.hpp>

#include "server/course/course.h"

namespace velomar::server {

// Without level_open_yn, IsSpecialLevelEnable, stage_complete_count and the NewOpen... counts.
nlohmann::ordered_json LevelRecord(const Level& level, Language language);

// Without step_complete_count, stage_enable, NewStage and IsBuyStageItem.
nlohmann::ordered_json StageRecord(const Stage& stage, Language language);

// Without quiz_complete_count, slide_type2_complete_count, voice_success_count, voice_fail_count,
// voice_skip_count, step_score, quiz_enable and complete_step.
nlohmann::ordered_json StepRecord(const Step& step, Language language);

// Without slide_update_date, IsCompleteSlide, IsVoiceSuccessSlide and user_myword_seq.
nlohmann::ordered_json SlideRecord(const Page& page, Language language);

// The whole `data` lists of a composition slide, a composition quiz and a phrase list. They are
// empty for a page of another kind.
nlohmann::ordered_json CharacterRecords(const Page& page, Language language);
nlohmann::ordered_json QuizCharacterRecords(const Page& page, Language language);
nlohmann::ordered_json VoiceRecords(const Page& page, Language language);

// A phrase list as a row of the listening practice. Without new_open.
nlohmann::ordered_json ListeningRecord(const Course& course, const Page& page, Language language);

// A video page as a row of the video list and as its detail. Without new_open.
nlohmann::ordered_json MovieRecord(const Page& page, Language language);

// A voice-practice page as a row of my words. Without IsCompleteSlide and IsVoiceSuccessSlide.
nlohmann::ordered_json BookmarkRecord(const Page& page, Language language);

}  // namespace velomar::server
