/*
 * Plays a learner's side of the study requests and checks what the server opens, pays, scores and
 * remembers. The card and slide helpers ask the server anew at each call, so an assertion on them
 * sees the state of that moment, whereas a stored reply is a snapshot. Play reports a step's pages
 * by requests; Reach prepares the path up to a step without any. Flags in the replies are partly
 * strings such as "1" and partly numbers or booleans, and the comparisons depend on that.
 */
#include <ranges>

#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

// 11 of 20 is exactly 55, while 1 of 3 is 33.3 and must give 34: a fraction is rounded up. A
// breach stops the build.
static_assert(ScoreOf(11, 20) == 55 && ScoreOf(1, 3) == 34);

class Study : public ServerTest {
 protected:
  Json StageCard(const Stage& stage) {
    return RowWith(Data(me_, "/stage/get/list", {{"level_seq", stage.level_id}}), "stage_seq",
                   stage.id);
  }

  Json StepCard(const Step& step) {
    return RowWith(Data(me_, "/step/get/list", {{"stage_seq", step.stage_id}}), "step_seq",
                   step.id);
  }

  Json Slides(const Step& step) { return Data(me_, "/slide/get/list", {{"step_seq", step.id}}); }

  // Each of these returns whether the reply calls the step complete.
  bool Report(const std::string& path, Json fields) {
    return Data(me_, path, std::move(fields)).at("step_complete") == "1";
  }
  bool Right(const Page& page) { return Report("/quiz/complete/success", About(page)); }
  bool Wrong(const Page& page, const std::string& answer) {
    Json fields = About(page);
    fields["user_answer"] = answer;
    return Report("/quiz/complete/fail", fields);
  }
  // Chooses the request by the kind of page: quiz, speaking, or slide2 for the rest. The page must
  // be a graded one; a Text page sent to slide2 is answered with 400.
  bool Pass(const Page& page) {
    if (IsQuiz(page.kind)) return Right(page);
    return Report(
        page.kind == PageKind::Speaking ? "/slide9/complete/info" : "/slide2/complete/success",
        About(page));
  }

  // Asking uses up the news: once a clear has been told, a later call returns false, even after a
  // replay. Expect true at most once for a stage.
  bool IsToldOfClear(const Stage& stage) {
    return Data(me_, "/stage/complete/check", {{"stage_seq", stage.id}})["stage_complete"] == "1";
  }

  // Only the report of the last graded page may complete the step, so three pages must return
  // false, false, true, on a replay as well. A step without graded pages is closed by a request of
  // its own, which is refused with 400 for a voice practice page.
  void Play(const Step& step) {
    const std::vector<const Page*> graded = GradedPages(step);
    for (const Page* page : graded) EXPECT_EQ(Pass(*page), page == graded.back()) << page->id;
    if (graded.empty()) Data(me_, "/step/complete/info", About(step.pages.front()));
  }

  // Completes the earlier steps in course order and leaves the given one untouched. Steps are
  // compared by address, so pass the course's own object: a copy would never match, and the whole
  // course would be completed.
  void Reach(const Step& step) {
    Advance(me_, [&](StudyPath& path) {
      for (const Stage* stage : course_.stages()) {
        for (const Step& earlier : stage->steps) {
          if (&earlier == &step) return;
          path.FastForward(earlier);
        }
      }
    });
  }

  const Stage& first_stage_ = *course_.stages().front();
  const Step& first_test_ = first_stage_.steps.back();
  Device me_ = NewLearner();
};

TEST_F(Study, TheWholeCourseOpensInOrderByTheRequestsOfTheApp) {
  int coins = 0;
  for (const Stage* stage : course_.stages()) {
    SCOPED_TRACE("stage " + std::to_string(stage->id));
    const Json card = StageCard(*stage);
    if (card["stage_enable"] != "1") {
      ASSERT_GT(card["enter_quantity"], 0);
      EXPECT_EQ(Code(me_, "/step/get/list", {{"stage_seq", stage->id}}), "403");
      // The grant equals the price, so buying the stage brings the balance back to the bonuses
      // earned so far, which the running sum below relies on.
      Grant(me_, card["enter_quantity"]);
      Data(me_, "/user/buy/gameitem", {{"item_seq", card["game_item_seq"]}});
    }
    EXPECT_EQ(StageCard(*stage)["NewStage"], "Y");
    EXPECT_EQ(StageCard(*stage)["IsBuyStageItem"], stage->price > 0);

    for (const Step& step : stage->steps) {
      // Asked before the last step too, so a clear announced one step early fails here.
      EXPECT_FALSE(IsToldOfClear(*stage));
      EXPECT_EQ(StepCard(step)["quiz_enable"], "1");
      EXPECT_EQ(Slides(step).size(), step.pages.size());
      Play(step);
      EXPECT_EQ(StepCard(step)["complete_step"], "1");
    }
    EXPECT_TRUE(IsToldOfClear(*stage));
    EXPECT_EQ(Coins(me_), coins += stage->bonus);
  }

  const Json app = Post("/app/get/info", Json::object()).body["data"][0];
  EXPECT_EQ(LoadUser(me_)["CompleteStageCount"], app["total_stage_count"]);
  EXPECT_EQ(LoadUser(me_)["CompleteSpeakCount"], app["speak_total_count"]);
  EXPECT_EQ(Data(me_, "/stage/user/list").size(), course_.stages().size());
  EXPECT_NE(RowWith(Data(me_, "/rangking/get/vip"), "user_seq", me_.user), nullptr);
}

TEST_F(Study, NothingLockedCanBeFetchedOrReported) {
  const Stage& second_stage = *course_.stages()[1];
  EXPECT_EQ(StageCard(second_stage)["stage_enable"], "0");
  EXPECT_EQ(StepCard(first_test_)["quiz_enable"], "0");

  const Json later_lesson = About(second_stage.steps.front().pages.front());
  Json wrong_step = About(first_test_.pages.front());
  // The page belongs to the test but the step id to the stage's first step. Such a mismatch is
  // answered with 400, whereas locked content gets 403.
  wrong_step["step_seq"] = first_stage_.steps.front().id;
  const std::tuple<std::string, Json, std::string> refused[] = {
      {"/slide/get/list", later_lesson, "403"},
      {"/step/complete/info", later_lesson, "403"},
      {"/quiz/complete/success", About(first_test_.pages.front()), "403"},
      {"/quiz/complete/success", wrong_step, "400"},
      {"/step/complete/info", About(FirstPage(PageKind::VoicePractice)), "400"},
      {"/slide2/complete/success", About(FirstPage(PageKind::Text)), "400"},
  };
  for (const auto& [path, fields, code] : refused) EXPECT_EQ(Code(me_, path, fields), code) << path;
  EXPECT_EQ(StageCard(first_stage_)["NewStage"], "Y");
}

TEST_F(Study, TheNextLevelWaitsOnlyForFreeStagesAndPaidLessonsForTheirPurchase) {
  const auto level = [&](int id) {
    return RowWith(Data(me_, "/v2/studylevel/get/list"), "level_seq", id);
  };
  const auto phrase_lists = [&](int id) {
    return Data(me_, "/voice/get/list", {{"level_seq", id}});
  };
  EXPECT_EQ(level(2)["level_open_yn"], "N");
  EXPECT_EQ(phrase_lists(2), Json::array());
  for (const Stage& stage : course_.FindLevel(1)->stages) {
    // Paid stages of level 1 stay unplayed, and level 2 must open all the same.
    if (stage.price == 0) std::ranges::for_each(stage.steps, [&](auto& step) { Play(step); });
  }
  EXPECT_EQ(level(2)["level_open_yn"], "Y");

  const Level& special = *course_.FindLevel(99);
  const Json special_page = About(special.stages.front().steps.front().pages.front());
  EXPECT_EQ(level(99)["IsSpecialLevelEnable"], "0");
  EXPECT_EQ(phrase_lists(99), Json::array());
  EXPECT_EQ(Code(me_, "/slide/get/info", special_page), "403");

  Grant(me_, 100);
  Data(me_, "/user/buy/gameitem", {{"item_seq", special.item_id}});
  EXPECT_EQ(level(99)["IsSpecialLevelEnable"], "1");
  EXPECT_NE(phrase_lists(99), Json::array());
  EXPECT_EQ(Code(me_, "/slide/get/info", special_page), "OK");
}

TEST_F(Study, AStageClearsEvenIfTheAppNeverAsks) {
  Reach(first_test_);
  Play(first_test_);
  EXPECT_EQ(StageCard(*course_.stages()[1])["stage_enable"], "1");
  EXPECT_EQ(Coins(me_), first_stage_.bonus);
}

TEST_F(Study, AReplayNeitherPaysNorCelebratesAgain) {
  Reach(first_test_);
  Play(first_test_);
  // This uses up the news of the first clear; otherwise the check after the replay could still
  // hear of that one.
  EXPECT_TRUE(IsToldOfClear(first_stage_));

  for (const Step& step : first_stage_.steps) Play(step);
  EXPECT_FALSE(IsToldOfClear(first_stage_));
  EXPECT_EQ(Coins(me_), first_stage_.bonus);
}

TEST_F(Study, ATestOfWrongAnswersCompletesAndIsReviewedWithItsScoreKept) {
  Reach(first_test_);
  for (const Page& page : first_test_.pages) Wrong(page, "3");
  EXPECT_TRUE(IsToldOfClear(first_stage_));

  // Sent after the test is complete, this counts as review: the first page turns to passed, while
  // its recorded answer and the score of 0 stay. It returns false because one page does not finish
  // the review.
  EXPECT_FALSE(Right(first_test_.pages.front()));
  const Json slides = Slides(first_test_);
  EXPECT_EQ(slides[0]["IsVoiceSuccessSlide"], 1);
  // Despite its name, the field holds the wrong answer that was given; it is empty where there is
  // none.
  EXPECT_EQ(slides[0]["slide_update_date"], "3");
  EXPECT_EQ(slides[1]["IsVoiceSuccessSlide"], 0);
  EXPECT_EQ(slides[1]["IsCompleteSlide"], "1");
  EXPECT_EQ(StepCard(first_test_)["step_score"], 0);
}

TEST_F(Study, ATestLeftHalfwayIsRetakenWithoutTheAnswersTheAppReportsOnlyOnce) {
  Reach(first_test_);
  const std::vector<Page>& pages = first_test_.pages;
  Right(pages[0]);
  Wrong(pages[1], "2");
  EXPECT_THAT(Column(Slides(first_test_), "IsCompleteSlide"), testing::Each("0"));

  // The first page is not reported again, yet its earlier right answer counts: the last page still
  // completes the step, with a score of 100. The wrong "2" gives way to the new answer.
  for (const Page& page : pages | std::views::drop(1))
    EXPECT_EQ(Right(page), &page == &pages.back());
  EXPECT_EQ(StepCard(first_test_)["step_score"], 100);
  EXPECT_THAT(Column(Slides(first_test_), "slide_update_date"), testing::Each(""));
}

TEST_F(Study, FailingAndSkippingFinishAVoiceStepAndNeverUndoAPass) {
  const Step& step = *course_.FindStep(FirstPage(PageKind::VoicePractice).step_id);
  const std::vector<const Page*> pages = GradedPages(step);
  // Three pages are the least that let each outcome occur. Five would give one pass, one fail and
  // three skips.
  ASSERT_GE(pages.size(), 3u);
  Pass(*pages[0]);
  Report("/slide2/complete/fail", About(*pages[0]));
  Report("/slide2/complete/fail", About(*pages[1]));
  for (const Page* page : pages | std::views::drop(2))
    Report("/slide2/complete/skip", About(*page));

  const Json card = StepCard(step);
  EXPECT_EQ(card["complete_step"], "1");
  EXPECT_EQ(card["slide_type2_complete_count"], card["slide_type2_count"]);
  EXPECT_EQ(card["voice_success_count"], 1);
  EXPECT_EQ(card["voice_fail_count"], 1);
  EXPECT_EQ(card["voice_skip_count"], pages.size() - 2);
  EXPECT_EQ(LoadUser(me_)["CompleteSpeakCount"], 1);
}

TEST_F(Study, AWordIsSavedOnceAndForgottenWithoutItsNumber) {
  const Page& page = FirstPage(PageKind::VoicePractice);
  Json word = About(page);
  word["user_myword_seq"] = "0";
  Data(me_, "/myword/update/info", word);
  Data(me_, "/myword/update/info", word);
  EXPECT_EQ(Column(Data(me_, "/myword/get/list", word), "slide_detail_seq"), Json({page.id}));
  EXPECT_GT(Data(me_, "/slide/get/info", word)[0]["user_myword_seq"], 0);
  EXPECT_EQ(Data(NewLearner(), "/myword/get/list", word), Json::array());

  // The word is still sent with the number 0, not the one the server gave it, so the entry has to
  // be found by its other fields.
  Data(me_, "/myword/delete/info", word);
  EXPECT_EQ(Data(me_, "/myword/get/list", word), Json::array());
}

}  // namespace
}  // namespace velomar::server
