/*
 * Translates the course's pages, steps, stages and levels into JSON under the field names that the
 * app expects, in one language per call. Records that show a page start from PageSummary, and both
 * lists of letters start from LetterFields; Joined then adds the fields of the particular record.
 * The page slots carry different things for different kinds of page, so what a field means depends
 * on how PageReader filled its slot. The functions only read the course and keep no state.
 */
#include "server/course/records.h"

#include <algorithm>

namespace velomar::server {
namespace {

using Json = nlohmann::ordered_json;

// The letters and rows of page 40201 are 4020101, 4020102 and so on.
long long RowId(const Page& page, const Json& rows_before) {
  constexpr long long kRowIdsPerPage = 100;
  // The number comes from the rows already in the list, so the id must be worked out before its
  // own row is added. With two rows present, page 40201 gives 4020100 + 2 + 1 = 4020103. Ids stay
  // apart for up to 100 rows; the 101st would be 4020201, the first id of page 40202.
  return page.id * kRowIdsPerPage + static_cast<long long>(rows_before.size()) + 1;
}

const char* YesNo(bool yes) { return yes ? "Y" : "N"; }

// Tells the three kinds of step with questions apart; a lesson falls to the default and gets an
// empty string.
const char* QuizDivision(StepKind kind) {
  switch (kind) {
    case StepKind::Practice: return "P";
    case StepKind::Quiz: return "Q";
    case StepKind::Test: return "R";
    default: return "";
  }
}

// What every list that shows pages says of one.
Json PageSummary(const Page& page, Language language) {
  // Only the first of the two descriptions is here; SlideRecord adds the second.
  return {{"level_seq", page.level_id},
          {"slide_master_seq", page.step_id},
          {"slide_detail_seq", page.id},
          {"slide_template", TemplateOf(page.kind)},
          {"slide_sort", page.sort},
          {"slide_title", page.title[language]},
          {"slide_desc1", page.descriptions[0][language]}};
}

// The position is "1" for a letter that stands beside the others and "2" for one that does not, as
// ReadComposition settled it from the letter alone.
Json LetterFields(const OfferedLetter& offer, Language language) {
  return {{"character_text", offer.letter.hangul},
          {"character_image", offer.letter.picture},
          {"character_desc", offer.letter.meaning[language]},
          {"connect_position", offer.beside ? "1" : "2"}};
}

// Takes the record by value, so the caller's copy is unchanged. New keys follow those of the
// record, and a key that is in both takes the value from `more`.
Json Joined(Json record, const Json& more) {
  record.update(more);
  return record;
}

}  // namespace

// A level is special when an item is tied to it, so an item id of 0 gives "N". Its one picture is
// sent under both image names.
Json LevelRecord(const Level& level, Language language) {
  return {{"level_seq", level.id},
          {"level_name", level.name[language]},
          {"city_name", level.city_name[language]},
          {"level_image_name1", level.picture},
          {"level_image_name2", level.picture},
          {"special_edition", YesNo(level.item_id > 0)},
          {"level_road_yn", YesNo(level.on_road)},
          {"stage_count", level.stages.size()}};
}

Json StageRecord(const Stage& stage, Language language) {
  // One video page in any step is enough for special_movie to be "Y"; a stage without steps gives
  // "N".
  const auto has_video = [](const Step& step) { return step.Count(PageKind::Video) > 0; };
  return {{"level_seq", stage.level_id},
          {"stage_seq", stage.id},
          {"stage_sort", stage.sort},
          {"stage_name", stage.name[language]},
          {"stage_image_name1", stage.picture},
          {"stage_image_name2", stage.picture},
          {"stage_hotspot_name", stage.place_name[language]},
          {"stage_hotspot_url", stage.map_link},
          {"step_count", stage.steps.size()},
          {"enter_quantity", stage.price},
          {"present_amount", stage.bonus},
          {"game_item_seq", stage.item_id},
          {"special_movie", YesNo(std::ranges::any_of(stage.steps, has_video))}};
}

Json StepRecord(const Step& step, Language language) {
  // The pages count either as slides or as questions, never as both: a lesson of 8 pages sends 8
  // and 0, a quiz of 8 sends 0 and 8.
  const bool is_lesson = step.kind == StepKind::Lesson;
  return {{"level_seq", step.level_id},
          {"step_seq", step.id},
          {"step_sort", step.sort},
          {"step_name", step.name[language]},
          {"step_desc", step.description[language]},
          {"step_image_name1", ""},
          {"step_image_name2", ""},
          {"slide_count", is_lesson ? step.pages.size() : 0},
          {"quiz_count", is_lesson ? 0 : step.pages.size()},
          {"slide_type2_count", step.Count(PageKind::VoicePractice)},
          {"voice_type2_count", step.Count(PageKind::VoicePractice)},
          {"voice_type9_count", step.Count(PageKind::Speaking)},
          {"quiz_slide_div", QuizDivision(step.kind)}};
}

Json SlideRecord(const Page& page, Language language) {
  // There are exactly two gaps. The answer of the first is not read here: slide_answer comes from
  // the page itself, and only slide_answer_add comes from a gap.
  const auto& [first, second] = page.gaps;
  // "template" says only whether the page is a quiz, while "slide_template" from PageSummary names
  // the layout. The slots are sent as they stand: pronounce2 is the link of an article, and
  // slide_text4 is the link of a video.
  return Joined(PageSummary(page, language), {{"template", IsQuiz(page.kind) ? "2" : "1"},
                                              {"stage_seq", page.stage_id},
                                              {"step_seq", page.step_id},
                                              {"slide_question", ""},
                                              {"slide_desc2", page.descriptions[1][language]},
                                              {"pronounce1", page.readings[0][language]},
                                              {"pronounce2", page.readings[1][language]},
                                              {"voice_name1", page.voices[0]},
                                              {"voice_name2", page.voices[1]},
                                              {"slide_image1", page.pictures[0]},
                                              {"slide_image2", page.pictures[1]},
                                              {"slide_image3", page.pictures[2]},
                                              {"slide_image4", page.pictures[3]},
                                              {"slide_text1", page.texts[0][language]},
                                              {"slide_text2", page.texts[1][language]},
                                              {"slide_text3", page.texts[2][language]},
                                              {"slide_text4", page.texts[3][language]},
                                              {"slide_first_char1", first.given1},
                                              {"slide_first_char2", first.given2},
                                              {"slide_first_connect_pos", first.position},
                                              {"slide_second_char1", second.given1},
                                              {"slide_second_char2", second.given2},
                                              {"slide_second_connect_pos", second.position},
                                              {"slide_answer", page.answer},
                                              {"slide_answer_add", second.answer}});
}

Json CharacterRecords(const Page& page, Language language) {
  // Starts as an array because a default Json is null; a page without rows must still give [].
  Json rows = Json::array();
  // Quiz pages keep their choices in the same `letters`, so without this test they would be listed
  // here as well as in QuizCharacterRecords.
  if (IsQuiz(page.kind)) return rows;
  for (const OfferedLetter& offer : page.letters) {
    // RowId is evaluated while the row is being built, before push_back, so it counts only the
    // rows before this one.
    rows.push_back(Joined(LetterFields(offer, language),
                          {{"character_seq", RowId(page, rows)},
                           {"slide_detail_seq", page.id},
                           {"slide_master_seq", page.step_id},
                           {"result_pronounce", offer.syllable.reading[language]},
                           {"character_pronounce", offer.letter.reading[language]},
                           {"character_voice_name", offer.syllable.voice}}));
  }
  return rows;
}

// The counterpart of CharacterRecords for quizzes. The rows name the page and step with quiz keys
// and leave out the syllable that the letter would make, with its reading and voice.
Json QuizCharacterRecords(const Page& page, Language language) {
  Json rows = Json::array();
  if (!IsQuiz(page.kind)) return rows;
  for (const OfferedLetter& offer : page.letters) {
    rows.push_back(Joined(LetterFields(offer, language), {{"character_seq", RowId(page, rows)},
                                                          {"quiz_detail_seq", page.id},
                                                          {"quiz_master_seq", page.step_id}}));
  }
  return rows;
}

Json VoiceRecords(const Page& page, Language language) {
  Json rows = Json::array();
  // Video pages and phrases to say fill `phrases` too, so the kind decides here, not whether the
  // list is empty.
  if (page.kind != PageKind::PhraseList) return rows;
  for (const Phrase& phrase : page.phrases) {
    // The keys do not depend on the language: voice_kana holds the reading and voice_japanese the
    // meaning in whichever language was asked for.
    rows.push_back({{"voice_seq", RowId(page, rows)},
                    {"slide_detail_seq", page.id},
                    {"slide_master_seq", page.step_id},
                    {"voice_hangul", phrase.hangul},
                    {"voice_kana", phrase.reading[language]},
                    {"voice_japanese", phrase.meaning[language]},
                    {"voice_name", phrase.voice},
                    {"voice_update_date", ""}});
  }
  return rows;
}

Json ListeningRecord(const Course& course, const Page& page, Language language) {
  // Both the stage and the level are dereferenced unchecked, so the page must belong to this very
  // course.
  const Stage& stage = *course.FindStage(page.stage_id);
  return Joined(PageSummary(page, language),
                {{"level_name", course.FindLevel(page.level_id)->name[language]},
                 {"stage_sort", stage.sort},
                 {"stage_name", stage.name[language]}});
}

// The link in slide_youtube is the one that ReadVideo put into the fourth text, and it differs by
// language. The first picture is the one for the list, the second the one for the detail view.
Json MovieRecord(const Page& page, Language language) {
  return Joined(PageSummary(page, language), {{"slide_image1", page.pictures[0]},
                                              {"slide_image2", page.pictures[1]},
                                              {"slide_youtube", page.texts[3][language]},
                                              {"slide_voice_name1", page.voices[0]}});
}

// Reads the slots as ReadPhraseToSay fills them: the first text is the Korean and the third its
// meaning, so slide_kana carries the meaning.
Json BookmarkRecord(const Page& page, Language language) {
  return {{"slide_detail_seq", page.id},
          {"slide_title", page.title[language]},
          {"slide_hangul1", page.texts[0][language]},
          {"slide_pronounce1", page.readings[0][language]},
          {"slide_kana", page.texts[2][language]},
          {"voice_name1", page.voices[0]}};
}

}  // namespace velomar::server
