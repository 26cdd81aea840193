// Every endpoint against what the app sends to it and reads from it.

#include <sstream>

#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

// The fields of a record by their JSON type, each a list of names between blanks.
struct Shape {
  // Names whose values have to be whole JSON numbers: 3 passes, while 3.0 and "3" fail.
  std::string numbers;
  // Names whose values have to be JSON text, even where the text holds a number, as the user_seq
  // in the reply to a registration does.
  std::string strings;
};

// The blank keeps the last name of one part from running into the first name of the other. A part
// may be empty: kPortrait + kMedal leaves a blank at the end of strings, which ExpectFields skips.
Shape operator+(const Shape& a, const Shape& b) {
  return {a.numbers + " " + b.numbers, a.strings + " " + b.strings};
}

const Shape kPortrait{"user_seq user_profile", "user_name badge_have_yn badge_text"};
// With a single list given, strings stays empty, so this shape adds nothing but number fields to a
// sum.
const Shape kMedal{
    "UserStageCompleteRanking UserContinueRanking UserSpeakCompleteRanking CompleteStageCount"};
// Sums of shapes are computed at start-up, in the order of the definitions in this file. kPortrait
// and kMedal therefore have to stay above this line, or empty lists would be added and the checks
// would silently shrink.
const Shape kAuthor = kPortrait + kMedal + Shape{"good_count"};
const Shape kRanked = kPortrait + Shape{"rank complete_count"};
const Shape kAppStatus{
    "total_stage_count reward_max_count question_coin news_seq speak_total_count noads_coin",
    "question_open_yn banner_image ticker_message banner_url_aos banner_url_ios facebook_homepage "
    "youtube_1 youtube_99 version store_url force_update_yn maintenance_yn maintenance_message"};
const Shape kUserStatus{
    "total_amount pay_amount free_amount user_level EventNoticeSeq IsNewQuestionAnswer "
    "ContinueLoginCount CompleteSpeakCount UserStudyPointRanking_D UserStudyPointData_D "
    "UserStudyPointRanking_W UserStudyPointData_W UserStudyPointRanking_M UserStudyPointData_M",
    "user_intro IsLoginItem firebase_user_id firebase_sns_code WitAiKey create_date "
    "user_name_update IsBuyAdmobHidden"};
const Shape kLevel{
    "level_seq stage_count stage_complete_count NewOpenStageCount NewOpenDailyCount "
    "NewOpenMovieCount NewOpenListenCount",
    "level_name city_name level_image_name1 level_image_name2 special_edition level_road_yn "
    "level_open_yn IsSpecialLevelEnable"};
const Shape kStage{
    "level_seq stage_seq stage_sort step_count step_complete_count enter_quantity present_amount "
    "game_item_seq",
    "stage_name stage_image_name1 stage_image_name2 stage_hotspot_name stage_hotspot_url "
    "special_movie stage_enable NewStage"};
const Shape kStep{
    "level_seq step_seq step_sort slide_count quiz_count quiz_complete_count slide_type2_count "
    "slide_type2_complete_count voice_type2_count voice_type9_count voice_success_count "
    "voice_fail_count voice_skip_count step_score",
    "step_name step_desc quiz_enable complete_step quiz_slide_div step_image_name1 "
    "step_image_name2"};
// The part that several lists of pages have in common. The rows for voices and movies add a few
// fields of their own, and the slide rows add kSlide.
const Shape kPageRow{"slide_master_seq slide_detail_seq slide_template slide_sort",
                     "slide_title slide_desc1"};
const Shape kSlide{
    "step_seq level_seq stage_seq slide_answer slide_answer_add IsVoiceSuccessSlide "
    "user_myword_seq",
    "template pronounce1 pronounce2 slide_question slide_desc2 voice_name1 voice_name2 "
    "slide_image1 slide_image2 slide_image3 slide_image4 slide_text1 slide_text2 slide_text3 "
    "slide_text4 slide_first_char1 slide_first_char2 slide_first_connect_pos slide_second_char1 "
    "slide_second_char2 slide_second_connect_pos slide_update_date IsCompleteSlide"};
// The ids of the page are left out because the two endpoints that send letters name them
// differently: slide_detail_seq and slide_master_seq for one, quiz_detail_seq and quiz_master_seq
// for the other.
const Shape kLetter{"character_seq",
                    "character_text character_image character_desc connect_position"};
const Shape kVoice{"voice_seq slide_detail_seq slide_master_seq",
                   "voice_hangul voice_kana voice_japanese voice_name voice_update_date"};
const Shape kItem{"item_seq cash_amount", "item_name remark"};
const Shape kReport{"", "step_complete"};

// What a request carries of the envelope.
enum Envelope { kNothing, kUser, kPair, kAll };

// What `data` is: unread, an object, or a list of records that is not empty.
enum Form { kUnread, kObject, kList };

// One row of the table in Exchanges(). The members are filled by position, so their order matters,
// and the last ones can be left out: {"/item/recieve/login", kAll} sends the envelope alone and
// leaves `data` unread.
struct Exchange {
  std::string path;
  Envelope envelope;
  // An empty object and not the null of a default Json, so that a row without fields would still
  // be sent as {} if its envelope added nothing.
  Json fields = Json::object();
  Form form = kUnread;
  Shape shape;
};

// Splits the names at blanks and tests each with the given member function of Json, such as
// is_string. A field of the record that is not in the list passes unnoticed, and an empty list
// checks nothing.
void ExpectFields(const Json& record, const std::string& names, bool (Json::*is_typed)() const) {
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    // contains() has to come first, because operator[] on a const object is undefined for a key
    // that is not there. EXPECT rather than ASSERT lets one run report every wrong field of the
    // record.
    EXPECT_TRUE(record.contains(name) && (record[name].*is_typed)()) << name << " in " << record;
  }
}

// Serves both kinds of test: those with TEST_P run once for each language, those with TEST_F run
// once and must not call GetParam(), which has no value there.
class Protocol : public ServerTest, public testing::WithParamInterface<Language> {
 protected:
  // Prepares the account for the table: one row is a purchase that has to be answered "OK", and
  // many lists may not come back empty. The number passed is that of all the stages, so the rows
  // need not care in which stage the first page of a kind lies.
  void SetUp() override {
    Grant(me_, 100);
    Advance(me_, [&](StudyPath& path) { path.ClearFirstStages(course_.stages().size()); });
  }

  // Completes the fields of a row with the part of the envelope it asks for. emplace() leaves a
  // key that is already there as it is, so the row for /user/get/profile keeps user_seq "1" while
  // access_user_seq still names the learner.
  Json Body(const Exchange& exchange) const {
    Json body = exchange.fields;
    if (exchange.envelope == kUser || exchange.envelope == kAll) {
      body.emplace("user_seq", std::to_string(me_.user));
    }
    if (exchange.envelope == kPair || exchange.envelope == kAll) {
      body.emplace("access_token", me_.token);
      body.emplace("access_user_seq", std::to_string(me_.user));
    }
    return body;
  }

  // Takes the field from the first record of page 0 in the given order. at(0) throws on an empty
  // list, which ends the test instead of passing a null id on to later requests.
  Json Newest(const std::string& board, const char* sort, const char* field) {
    return Data(me_, board + "/get/list", {{"sort", sort}, {"paging", "0"}}).at(0).at(field);
  }

  std::vector<Exchange> Exchanges();

  // Registered through the server while the fixture is constructed. That works because the members
  // of ServerTest, the server among them, are complete before those of this class are initialized.
  Device me_ = NewLearner();
};

// Builds the table and makes real requests while doing so, for ids that the rows need. Those
// requests, also the ones written inside the rows, run before the first row is sent. The rows
// themselves depend on their order: a word is added by /myword/update/info before /myword/get/list
// has to show one, and it is deleted after that.
std::vector<Exchange> Protocol::Exchanges() {
  const Json none = Json::object();
  // The user_seq "0" stays in the body, since Body() does not replace it with the id of the
  // learner.
  const Json first_page = {{"user_seq", "0"}, {"sort", "D"}, {"paging", "0"}};
  const Json word = About(FirstPage(PageKind::VoicePractice));
  const Json phrases = About(FirstPage(PageKind::PhraseList));
  const Json video = About(FirstPage(PageKind::Video));
  // Not const like its neighbours, because the answer is added to the fields that About() gives.
  Json quiz = About(FirstPage(PageKind::CompositionQuiz));
  quiz["user_answer"] = "3#0";

  // The ids of a post, a comment and a question are read before the learner writes any. They serve
  // the rows that list a thread, comment on it or send a "good", and stay apart from the entries
  // that the rows for deletion take away.
  const Json post = Newest("/board", "D", "user_board_seq");
  const Json thread = {{"user_board_seq", post}, {"paging", "0"}};
  const Json comment = Data(me_, "/v2/boardreply/get/list", thread)[0]["user_board_reply_seq"];
  const Json question = Newest("/question", "D", "user_question_seq");
  const Json new_post = {{"user_board_seq", "0"}, {"board_detail", "Hi"}};
  const Json new_comment = {{"user_board_reply_seq", "0"},
                            {"user_board_seq", post},
                            {"reply_type", "B"},
                            {"reply_detail", "Hi"}};
  const Json new_question = {
      {"user_question_seq", "0"}, {"question_detail", "Why?"}, {"question_open_yn", "Y"}};
  // Each of these is sent here once and later again as a row. This first round gives the rows for
  // deletion something to find, as their ids are looked up while the table is built: the last
  // comment of the thread, for example, is read after this one was added.
  Data(me_, "/board/update/info", new_post);
  Data(me_, "/v2/boardreply/update/info", new_comment);
  Data(me_, "/question/update/info", new_question);

  // A second account makes the passcode. The row for /user/use/migration then sends the name of
  // that account and its code together with the key of me_.
  const Device leaving = NewLearner();
  const Json code = Data(leaving, "/user/make/migration", {{"user_key", leaving.key}})["passcode"];

  // clang-format off
  return {
    {"/app/get/info", kNothing, none, kList, kAppStatus},
    {"/user/register/device_store", kNothing, {{"user_key", NewDevice().key}, {"user_name", "Qzbkat07"}},
     kObject, {"", "user_seq"}},
    {"/user/auth/info", kUser, {{"user_key", me_.key}}, kList, kPortrait + kMedal + kUserStatus},
    {"/user/firebase/auth", kAll, {{"user_key", me_.key}, {"firebase_user_id", "me"}, {"firebase_sns_code", "4"}},
     kObject, {"", "user_seq user_key"}},
    {"/user/make/migration", kAll, {{"user_key", me_.key}}, kObject, {"", "passcode expiredate"}},
    {"/user/use/migration", kAll, {{"user_key", me_.key}, {"user_name", leaving.name}, {"passcode", code}},
     kObject, {"", "user_seq"}},
    {"/studypoint/update/info", kAll, {{"study_point", 3}}},

    {"/v2/studylevel/get/list", kAll, none, kList, kLevel},
    {"/stage/get/list", kAll, word, kList, kStage},
    {"/stage/user/list", kAll, none, kList, kStage},
    {"/step/get/list", kAll, word, kList, kStep},
    {"/slide/get/list", kAll, quiz, kList, kPageRow + kSlide},
    {"/slide/get/character", kAll, About(FirstPage(PageKind::ChooseVowel)), kList,
     kLetter + Shape{"slide_detail_seq slide_master_seq", "result_pronounce character_pronounce character_voice_name"}},
    {"/quiz3/get/character", kAll, quiz, kList, kLetter + Shape{"quiz_detail_seq quiz_master_seq"}},
    {"/step/complete/info", kUser, About(*course_.pages().front())},
    {"/slide2/complete/success", kUser, word, kObject, kReport},
    {"/slide2/complete/fail", kUser, word, kObject, kReport},
    {"/slide2/complete/skip", kUser, word},
    {"/slide9/complete/info", kUser, About(FirstPage(PageKind::Speaking)), kObject, kReport},
    {"/quiz/complete/success", kUser, quiz, kObject, kReport},
    {"/quiz/complete/fail", kUser, quiz, kObject, kReport},
    {"/stage/complete/check", kUser, quiz, kObject, {"", "stage_complete"}},

    {"/voice/get/list", kAll, {{"level_seq", 0}}, kList, kPageRow + Shape{"stage_sort", "level_name stage_name new_open"}},
    {"/slide7/get/voice", kAll, phrases, kList, kVoice},
    {"/multyslide7/get/voice", kAll, {{"slide_detail_multy", phrases["slide_detail_seq"]}}, kList, kVoice},
    {"/movie/get/list", kAll, video, kList, kPageRow + Shape{"level_seq", "slide_image1 new_open"}},
    {"/slide3/get/info", kAll, video, kList,
     {"slide_detail_seq", "slide_title slide_desc1 slide_image1 slide_image2 slide_youtube slide_voice_name1"}},
    {"/myword/update/info", kUser, word},
    {"/myword/get/list", kAll, word, kList,
     {"slide_detail_seq IsVoiceSuccessSlide", "slide_title slide_hangul1 slide_pronounce1 slide_kana voice_name1 IsCompleteSlide"}},
    {"/slide/get/info", kAll, word, kList, kPageRow + kSlide},
    {"/myword/delete/info", kUser, word},

    {"/event/get/info", kAll, none, kList, {"", "event_name event_message start_date end_date"}},
    {"/news/get/list", kAll, {{"paging", "1"}}, kList, {"news_seq", "news_title create_date news_image"}},
    {"/news/get/info", kAll, {{"news_seq", "1"}}, kList, {"news_seq", "news_title create_date news_image news_contents"}},
    {"/faq/get/list", kAll, {{"paging", "1"}}, kList, {"faq_seq", "faq_title"}},
    {"/faq/get/info", kAll, {{"faq_seq", "1"}}, kList, {"faq_seq", "faq_title faq_image faq_contents create_date"}},
    {"/app/get/etc", kAll, {{"app_etc_seq", 1}}, kList, {"", "etc_name etc_desc"}},

    {"/user/get/loginlog", kAll, none, kList, {"", "login_date10"}},
    {"/user/get/profile", kAll, {{"user_seq", "1"}}, kList,
     kPortrait + kMedal + Shape{"TotalLoginCount CompleteSpeakCount", "user_intro"}},
    {"/user/udpate/info", kAll, {{"user_profile", "2"}}},
    {"/v3/user/udpate/info", kAll, {{"user_name", "Mina"}, {"user_intro", "Hi"}, {"user_profile", 2}}},
    {"/item/get/login", kPair, none, kList, {"item_amount", "item_name"}},
    {"/item/recieve/login", kAll},
    {"/item/check/reward", kAll, none, kList, {"today_reward_count"}},
    {"/item/recieve/reward", kAll},
    {"/user/item/get", kAll, none, kList, kItem + Shape{"quantity"}},
    {"/gameitem/get/list", kAll, none, kList,
     kItem + Shape{"cash_amount_sales effect_level effect_stage_start effect_stage_end", "quantity_yn"}},
    {"/user/buy/gameitem", kAll, {{"item_seq", "997"}}},
    {"/user/get/items", kAll, none, kList, {"quantity use_pay_amount use_free_amount", "item_name create_date"}},
    {"/user/get/yopjonlog", kAll, none, kList, {"change_amount", "remark create_date"}},

    {"/board/get/list", kAll, first_page, kList,
     kAuthor + Shape{"user_board_seq reply_count reply_latest", "board_detail board_date"}},
    {"/board/update/info", kAll, new_post},
    {"/board/delete/info", kAll, {{"user_board_seq", Newest("/board", "M", "user_board_seq")}}},
    {"/board/update/good", kPair, thread},
    {"/v2/boardreply/get/list", kPair, thread, kList,
     kAuthor + Shape{"user_board_reply_seq user_board_seq parent_board_reply_seq", "reply_detail reply_date reply_type"}},
    {"/v2/boardreply/update/info", kAll, new_comment, kObject, {"", "reply_count"}},
    {"/boardreply/delete/info", kAll, Data(me_, "/v2/boardreply/get/list", thread).back(), kObject, {"", "reply_count"}},
    {"/reply/update/good", kPair, {{"user_board_reply_seq", comment}}},
    {"/question/get/list", kAll, first_page, kList,
     kAuthor + Shape{"user_question_seq", "question_detail question_date question_status answer_context answer_date answer_viewed"}},
    {"/question/update/info", kAll, new_question},
    {"/question/delete/info", kAll, {{"user_question_seq", Newest("/question", "M", "user_question_seq")}}},
    {"/question/update/good", kPair, {{"user_question_seq", question}}},

    {"/rangking/get/stage", kAll, none, kList, kRanked},
    {"/rangking/get/continue", kAll, none, kList, kRanked},
    {"/rangking/get/vip", kAll, none, kList, kRanked},
    {"/rangking/get/speak", kAll, none, kList, kRanked},
    {"/studypoint/get/ranking", kAll, {{"ranking_period", "week"}}, kList, kPortrait + Shape{"rank study_point"}},
  };
  // clang-format on
}

// Sends the rows one after another to the same server, so what one row changes is there for the
// next.
TEST_P(Protocol, EachReplyHasTheKeysAndTypesThatTheAppReads) {
  for (const Exchange& exchange : Exchanges()) {
    SCOPED_TRACE(exchange.path);
    // Post() and not Send(), which would add the whole envelope and hide what a row leaves out.
    const Reply reply = Post(exchange.path, Body(exchange), GetParam());
    // Stops at the first row that is not answered "OK", since later rows may build on it. The
    // trace set above names the path.
    ASSERT_EQ(reply.Code(), "OK") << reply.body;
    if (exchange.form == kUnread) continue;

    // An empty list is refused below because the loop over its records would then check nothing
    // and pass.
    const Json& data = reply.body.at("data");
    ASSERT_TRUE(exchange.form == kObject ? data.is_object() : data.is_array() && !data.empty());
    // A single object is wrapped in a list of one, so both forms go through the same loop.
    for (const Json& record : exchange.form == kList ? data : Json::array({data})) {
      ExpectFields(record, exchange.shape.numbers, &Json::is_number_integer);
      ExpectFields(record, exchange.shape.strings, &Json::is_string);
    }
    // dump() writes a real line break as one backslash and n, and a backslash followed by n as two
    // backslashes and n. The pattern finds a backslash and n with no backslash before them. So a
    // text with a real break between a and b is dumped as a\nb and fails, while one that holds the
    // two characters is dumped as a\\nb and passes.
    EXPECT_THAT(data.dump(), testing::Not(testing::ContainsRegex(R"([^\\]\\n)")))
        << "a line break was not escaped";
  }
}

// The code of the language becomes the end of the test's name, so the codes have to differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Editions, Protocol, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(CodeOf(test.param)); });

// The wrong token is a genuine one of another learner, so a server that merely looked whether the
// token exists would fail here. Rows that send no token are passed over.
TEST_F(Protocol, ATokenIsCheckedWhereverOneIsSent) {
  const Device other = NewLearner();
  for (const Exchange& exchange : Exchanges()) {
    Json body = Body(exchange);
    if (!body.contains("access_token")) continue;
    body["access_token"] = other.token;
    EXPECT_EQ(Post(exchange.path, body).Code(), "401") << exchange.path;
  }
  // Here the token and access_user_seq belong together, but user_seq names someone else: Send()
  // keeps the one given. The sender is known and still may not read this log, hence 403 and not
  // 401.
  EXPECT_EQ(Code(other, "/user/get/yopjonlog", {{"user_seq", me_.user}}), "403");
}

// Replaces one field at a time, those of the envelope included, and accepts whatever code comes
// back. Post() also throws when a reply is not JSON, so that counts as a failure too.
TEST_F(Protocol, NoValueOfAnyFieldMakesTheServerFail) {
  // Among them are the largest signed 32-bit number, a text of digits too large for 64 bits, a
  // quote that would end an SQL string, and values of the wrong type.
  const Json odd_values = {
      nullptr, "", "-1", "0", "x'--", 1.5, 2147483647, "99999999999999999999", Json::array()};
  for (const Exchange& exchange : Exchanges()) {
    const Json sound = Body(exchange);
    for (const auto& [field, value] : sound.items()) {
      for (const Json& odd : odd_values) {
        Json body = sound;
        body[field] = odd;
        EXPECT_NO_THROW(Post(exchange.path, body)) << exchange.path << ' ' << body;
      }
    }
  }
  // These go to Handle() directly, because Post() takes a Json and can send nothing but
  // well-formed text. They are an empty body, a list, an object that is cut off, and a byte that
  // never occurs in UTF-8.
  for (const std::string body : {"", "[]", "{", "{\"a\":\"\xff\"}"}) {
    EXPECT_EQ(server_.Handle(Language::English, "/app/get/info", body).status, Status::BadRequest);
  }
}

TEST_F(Protocol, ABodyIsOneFlatObjectAndNestingIsRefusedAsSoonAsItIsTooDeep) {
  // The object itself is one level more than the number given: nested(2) yields
  // {"skipped":[[]],...}, three levels deep. So nested(7) has eight levels and is the deepest
  // accepted, and nested(8) has nine. The device key is unknown, which this endpoint still answers
  // with status Ok.
  const auto nested = [](int levels) {
    return R"({"skipped":)" + std::string(levels, '[') + std::string(levels, ']') +
           R"(,"user_seq":2,"user_key":"no-such-device-key"})";
  };
  EXPECT_EQ(server_.Handle(Language::English, "/user/auth/info", nested(7)).status, Status::Ok);
  EXPECT_EQ(server_.Handle(Language::English, "/user/auth/info", nested(8)).status,
            Status::BadRequest);

  // Sixteen bodies of two million brackets make 32 MB. Reading each to its end, or going one call
  // deeper per bracket, would show as lost time or an exhausted stack.
  const std::string brackets(2'000'000, '[');
  const auto before = std::chrono::steady_clock::now();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(server_.Handle(Language::English, "/app/get/info", brackets).status,
              Status::BadRequest);
  }
  // The limit is for the sixteen requests together, measured in real time and not by the clock
  // that the test moves.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

}  // namespace
}  // namespace velomar::server
