/*
 * Drives the boards, questions, study points and rankings of the server as two learners, Mina and
 * Jun, and compares reply codes, lists and figures. The helpers send requests through the base
 * fixture, and the tests read back through the lists what they wrote, which is also how they learn
 * the ids of new posts and questions. The tests move the shared clock now_ by hand, so the order
 * of requests and clock steps decides which day, week, month or streak a request counts toward. A
 * few steps go straight to the store or the database file, such as answering a question.
 */
#include <set>

#include "server/store/accounts.h"
#include "server/store/boards.h"
#include "server/store/rankings.h"
#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

class Community : public ServerTest {
 protected:
  // Sort "D" lists the entries of all learners that the reader may see, "M" only the reader's own.
  // Pages count from 0.
  Json List(const Device& reader, const std::string& board, const char* sort, int page = 0) {
    return Data(reader, board + "/get/list", {{"sort", sort}, {"paging", std::to_string(page)}});
  }

  Json WritePost(const Device& author, const std::string& text) {
    // Sequence 0 makes a new post. Its id is then read from the top of the author's own list,
    // which works only while that list is newest first.
    Data(author, "/board/update/info", {{"user_board_seq", "0"}, {"board_detail", text}});
    return List(author, "/board", "M")[0]["user_board_seq"];
  }

  Reply Comment(const Device& author, const Json& post, const std::string& text, Id parent = 0) {
    // A parent of 0 makes a comment, type B, and any other id makes a reply, type R, under that
    // comment. The whole Reply comes back, so that tests can check refusals as well as the new
    // reply_count.
    return Send(author, "/v2/boardreply/update/info",
                {{"user_board_reply_seq", "0"},
                 {"user_board_seq", post},
                 {"reply_type", parent == 0 ? "B" : "R"},
                 {"parent_board_reply_seq", parent},
                 {"reply_detail", text}});
  }

  Json Comments(const Json& post) {
    return Data(mina_, "/v2/boardreply/get/list", {{"user_board_seq", post}, {"paging", "0"}});
  }

  // Always claims the free ticket.
  std::string Ask(const Device& asker, const std::string& text, const char* open = "Y", Id id = 0) {
    // An id of 0 asks a new question, and any other id edits that question.
    return Code(asker, "/question/update/info",
                {{"user_question_seq", id},
                 {"item_seq", "998"},
                 {"question_detail", text},
                 {"question_open_yn", open}});
  }

  // At the app's pace of a report every three minutes.
  void Study(const Device& learner, int heartbeats) {
    // The clock moves after each report, so n heartbeats give 3n points and leave now_ three
    // minutes past the last one. The first report of a following call is therefore not too early.
    for (int i = 0; i < heartbeats; ++i) {
      Data(learner, "/studypoint/update/info", {{"study_point", 3}});
      now_ += std::chrono::minutes(3);
    }
  }

  std::string SaveProfile(const Device& learner, const std::string& name) {
    return Code(
        learner, "/v3/user/udpate/info",
        {{"user_name", name}, {"user_intro", "Hello"}, {"badge_text", ""}, {"user_profile", 1}});
  }

  Json Points(const char* period) {
    return Data(mina_, "/studypoint/get/ranking", {{"ranking_period", period}});
  }

  // The base fixture is built before these members, so learners can be made here. GoogleTest
  // builds a new fixture for each test, so no points, coins or posts of theirs carry over.
  Device mina_ = NewLearner();
  Device jun_ = NewLearner();
  // Read from the tariff, so that a change of price does not break the tests.
  const int price_ = catalog_.tariff.question_price;
};

TEST_F(Community, PostsComeNewestFirstInPagesOfTen) {
  // Mina's twelve posts fill her page 0 with 12 down to 3 and leave 2 and 1 for page 1. Jun's post
  // tops the list of everyone, and its line break must come back as a backslash and an n.
  for (int i = 1; i <= 12; ++i) WritePost(mina_, std::to_string(i));
  WritePost(jun_, "two\r\nlines");

  const Json all = List(mina_, "/board", "D");
  EXPECT_EQ(all.size(), 10u);
  EXPECT_EQ(all[0]["board_detail"], "two\\nlines");
  EXPECT_EQ(Column(List(mina_, "/board", "M", 1), "board_detail"), Json({"2", "1"}));
}

TEST_F(Community, OnlyTheAuthorEditsOrDeletesAndOnlyOthersLike) {
  const Json edit = {{"user_board_seq", WritePost(mina_, "first")}, {"board_detail", "second"}};
  EXPECT_EQ(Code(jun_, "/board/update/info", edit), "403");
  EXPECT_EQ(Code(jun_, "/board/delete/info", edit), "403");
  EXPECT_EQ(Code(mina_, "/board/update/good", edit), "403");
  // The id of a post names no question, so the question route must not find it.
  EXPECT_EQ(Code(mina_, "/question/delete/info", {{"user_question_seq", edit["user_board_seq"]}}),
            "404");

  Data(mina_, "/board/update/info", edit);
  Data(jun_, "/board/update/good", edit);
  // A second like from the same learner leaves the count at 1.
  Data(jun_, "/board/update/good", edit);
  const Json post = List(jun_, "/board", "D")[0];
  EXPECT_EQ(post["board_detail"], "second");
  EXPECT_EQ(post["good_count"], 1);

  // Deleting has to work for a post that already carries someone else's comment.
  Comment(jun_, edit["user_board_seq"], "nice");
  Data(mina_, "/board/delete/info", edit);
  EXPECT_EQ(List(mina_, "/board", "M"), Json::array());
}

TEST_F(Community, RepliesStandUnderTheirCommentAndGoWithIt) {
  const Json post = WritePost(mina_, "hello");
  Comment(jun_, post, "first");
  Comment(jun_, post, "second");
  const Id first = Comments(post)[0]["user_board_reply_seq"];
  // The count takes in comments and replies alike: two comments and this reply make 3. In the list
  // the reply comes ahead of "second", although it was written later.
  EXPECT_EQ(Comment(mina_, post, "reply", first).body["data"]["reply_count"], "3");
  EXPECT_EQ(Column(Comments(post), "reply_detail"), Json({"first", "reply", "second"}));
  EXPECT_EQ(Column(Comments(post), "reply_type"), Json({"B", "R", "B"}));

  // Replies go one level deep, so the reply at index 1 cannot be a parent, and neither can a
  // comment on another post.
  EXPECT_EQ(Comment(jun_, post, "deeper", Comments(post)[1]["user_board_reply_seq"]).Code(), "400");
  EXPECT_EQ(Comment(jun_, WritePost(jun_, "elsewhere"), "astray", first).Code(), "400");
  EXPECT_EQ(Comment(jun_, post, std::string(1001, 'x')).Code(), "400");
  // The first comment takes Mina's reply with it, although Jun is the one deleting, so one of the
  // three is left.
  EXPECT_EQ(Data(jun_, "/boardreply/delete/info", {{"user_board_reply_seq", first}})["reply_count"],
            "1");
}

TEST_F(Community, ANewQuestionIsChargedOnceWhateverTheAppClaims) {
  // Claiming the ticket does not help a learner who has neither the rank for it nor coins, and the
  // refusal must leave no question behind.
  EXPECT_EQ(Ask(mina_, "Why?"), "-2");
  EXPECT_EQ(List(mina_, "/question", "M"), Json::array());

  // Coins for two questions, of which the edit must use none, so that one price is left.
  Grant(mina_, 2 * price_);
  EXPECT_EQ(Ask(mina_, "Why?"), "OK");
  EXPECT_EQ(Ask(mina_, "How?", "Y", List(mina_, "/question", "M")[0]["user_question_seq"]), "OK");
  EXPECT_EQ(Coins(mina_), price_);
}

TEST_F(Community, AFreeTicketHoldsUntilTheAppIsToldOtherwise) {
  now_ += days{26};  // Sunday the 28th
  Study(mina_, 1);
  EXPECT_EQ(LoadUser(mina_)["UserStudyPointRanking_D"], 1);
  // Four days after the 28th is another month, however long the month. Mina's points no longer
  // count by then, but the rank of 1 that the app was last told still earns the ticket until the
  // next LoadUser.
  now_ += days{4};  // A new day, week and month
  EXPECT_EQ(Ask(mina_, "Free?"), "OK");

  // With nobody having any points, the app must not be sent a rank that earns the ticket.
  const Json status = LoadUser(mina_);
  for (const std::string period : {"D", "W", "M"}) {
    EXPECT_GT(status["UserStudyPointRanking_" + period], 3);
  }
  EXPECT_EQ(Ask(mina_, "Still free?"), "-2");
}

TEST_F(Community, APrivateQuestionAndItsAnswerReachOnlyTheAsker) {
  Grant(mina_, price_);
  Ask(mina_, "Secret", "N");
  const Id id = List(mina_, "/question", "M")[0]["user_question_seq"];
  {
    // The answer is written through the store, in a transaction that is committed and ended before
    // the next request.
    Transaction tx(database_);
    boards::Answer(tx, id, "Like\nthis");
    tx.Commit();
  }
  EXPECT_EQ(RowWith(List(jun_, "/question", "D"), "user_question_seq", id), nullptr);
  // Naming Mina's user_seq in a request of Jun's must not open her own list to Jun.
  EXPECT_EQ(
      Data(jun_, "/question/get/list", {{"user_seq", mina_.user}, {"sort", "M"}, {"paging", 0}}),
      Json::array());
  // The code is 404 and not 403, so the reply does not give away that the question exists.
  EXPECT_EQ(Code(jun_, "/question/update/good", {{"user_question_seq", id}}), "404");

  // The flag stays up until the asker lists her own questions, so the order of these three checks
  // matters: a List before the first would already clear it.
  EXPECT_EQ(LoadUser(mina_)["IsNewQuestionAnswer"], 1);
  EXPECT_EQ(List(mina_, "/question", "M")[0]["answer_context"], "Like\\nthis");
  EXPECT_EQ(LoadUser(mina_)["IsNewQuestionAnswer"], 0);

  // Once a question is answered, another text is refused, while the same text with a different
  // open flag goes through and brings the question into Jun's list.
  EXPECT_EQ(Ask(mina_, "Another question", "N", id), "403");
  EXPECT_EQ(Ask(mina_, "Secret", "Y", id), "OK");
  EXPECT_EQ(List(jun_, "/question", "D")[0]["question_status"], "3");
}

TEST_F(Community, PointsCountByDayWeekAndMonthAndTiesShareARank) {
  now_ += days{26};  // Sunday the 28th
  Study(mina_, 1);
  now_ += days{1};
  Study(mina_, 2);
  now_ += days{1};
  Study(mina_, 1);
  Study(jun_, 1);

  // Mina has 3 points from Sunday, 6 from Monday and 3 from Tuesday, and Jun 3 from Tuesday. The
  // day is a tie at 3, the week starts on Monday and has 6 + 3 = 9 against 3, and the month has 3
  // + 6 + 3 = 12.
  EXPECT_EQ(Column(Points("day"), "rank"), Json({1, 1}));
  EXPECT_EQ(Column(Points("week"), "study_point"), Json({9, 3}));
  EXPECT_EQ(RowWith(Points("month"), "user_seq", mina_.user)["study_point"], 12);
  EXPECT_EQ(Code(jun_, "/studypoint/update/info", {{"study_point", 1000}}), "400");
}

TEST_F(Community, StudyPointsComeNoFasterThanTheHeartbeat) {
  const auto today = [&] {
    return RowWith(Points("day"), "user_seq", mina_.user).value("study_point", 0);
  };
  // The clock stands still here, so only the first of the 400 reports earns its 3 points.
  for (int i = 0; i < 400; ++i) Data(mina_, "/studypoint/update/info", {{"study_point", 3}});
  EXPECT_EQ(today(), 3);

  // The app's pace, with a report that the network held up by half a minute.
  for (const auto wait : {180s, 150s, 210s, 179s}) {
    // Waits of 150 and 179 seconds must count although they are under three minutes. The four
    // reports add 12 to the first 3.
    now_ += wait;
    Data(mina_, "/studypoint/update/info", {{"study_point", 3}});
  }
  EXPECT_EQ(today(), 15);

  // A second device of the account adds nothing, and a clock set back silences no one.
  now_ += 60s;
  Data(mina_, "/studypoint/update/info", {{"study_point", 3}});
  EXPECT_EQ(today(), 15);
  // The last report now lies in the future. If the wait were simply measured from it, Mina would
  // earn nothing until the clock had caught up.
  now_ -= 1h;
  Data(mina_, "/studypoint/update/info", {{"study_point", 3}});
  EXPECT_EQ(today(), 18);
}

TEST_F(Community, RankingsComeFromStoredProgress) {
  // The figure that the app sends along must not give Mina a row. The rows that do come are
  // samples, known by their badge.
  const Reply boast = Send(mina_, "/rangking/get/stage", {{"rangking_data", "99"}});
  EXPECT_EQ(RowWith(boast.body["data"], "user_seq", mina_.user), nullptr);
  EXPECT_THAT(Column(boast.body["data"], "badge_text"), testing::Each("SAMPLE"));

  Advance(mina_, [&](StudyPath& path) { path.ClearFirstStages(course_.stages().size()); });
  EXPECT_EQ(Send(mina_, "/rangking/get/stage").body["value"], "1");
}

TEST_F(Community, RanksFollowProgressAsItIsMadeAndAsDaysGoBy) {
  const auto rank = [&](const Device& learner, const std::string& path) {
    return Send(learner, path).body["value"].get<std::string>();
  };
  const auto record = [&](const Device& learner, Outcome outcome) {
    Advance(learner, [&](StudyPath& path) { path.Record(FirstPage(PageKind::Speaking), outcome); });
  };
  const std::string last = "6";  // four samples, Mina and Jun

  // A learner without a figure is given the last place, so a failed attempt leaves Mina at 6.
  record(mina_, Outcome::Failed);
  EXPECT_EQ(rank(mina_, "/rangking/get/speak"), last);
  record(mina_, Outcome::Passed);
  record(mina_, Outcome::Passed);  // a report that came twice
  record(jun_, Outcome::Passed);
  const Json rows = Send(mina_, "/rangking/get/speak").body["data"];
  EXPECT_EQ(RowWith(rows, "user_seq", mina_.user)["complete_count"], 1);
  EXPECT_EQ(RowWith(rows, "user_seq", jun_.user)["rank"],
            RowWith(rows, "user_seq", mina_.user)["rank"]);
  EXPECT_EQ(rank(jun_, "/rangking/get/speak"),
            std::to_string(RowWith(rows, "user_seq", mina_.user)["rank"].get<int>()));
  EXPECT_NE(rank(jun_, "/rangking/get/speak"), last);

  // Mina's streak of today lives on tomorrow, and is over the day after.
  const auto streaks = [&] { return Send(mina_, "/rangking/get/continue").body["data"]; };
  now_ += days{1};
  // Loading the user is what carries Jun's streak on to 2 and then 3. Mina sends only ranking
  // requests in these days, and those must not prolong hers.
  LoadUser(jun_);
  EXPECT_EQ(RowWith(streaks(), "user_seq", mina_.user)["complete_count"], 1);
  EXPECT_EQ(RowWith(streaks(), "user_seq", jun_.user)["complete_count"], 2);
  now_ += days{1};
  LoadUser(jun_);
  EXPECT_EQ(RowWith(streaks(), "user_seq", mina_.user), nullptr);
  EXPECT_EQ(RowWith(streaks(), "user_seq", jun_.user)["complete_count"], 3);
  EXPECT_EQ(rank(mina_, "/rangking/get/continue"), last);
}

// Every figure, rank and list, as the store answers them now.
Json Standings(Database& database) {
  // Each measure is asked for in two ways, as the top list and as the place of every id from 1 to
  // the newest, so two databases compare equal only if lists and single lookups both agree.
  constexpr Measure kMeasures[] = {Measure::Stages,         Measure::Streak,
                                   Measure::Speaking,       Measure::PointsToday,
                                   Measure::PointsThisWeek, Measure::PointsThisMonth};
  Transaction tx(database);
  Rankings rankings(tx);
  Json answers = Json::array();
  for (const Measure measure : kMeasures) {
    for (const auto& [learner, figure, rank] : rankings.Top(measure, 30)) {
      answers.push_back({"top", measure, learner, figure, rank});
    }
    for (Id learner = 1; learner <= accounts::Newest(tx); ++learner) {
      const auto [_, figure, rank] = rankings.Of(learner, measure);
      answers.push_back({"of", measure, learner, figure, rank});
    }
  }
  return answers;
}

// A data folder from before the figures were kept works them out from the progress in it.
TEST_F(Community, AnUpgradedFolderRanksAsOneThatKeptItsFigures) {
  Advance(jun_, [&](StudyPath& path) { path.ClearFirstStages(2); });
  Advance(mina_,
          [&](StudyPath& path) { path.Record(FirstPage(PageKind::Speaking), Outcome::Passed); });
  Study(mina_, 3);
  now_ += days{6};
  LoadUser(mina_);
  Study(jun_, 2);
  now_ += days{1};
  Study(jun_, 1);  // Mina's streak of yesterday still counts.
  const Json kept = Standings(database_);
  // Saved after the standings were taken and before name_key is dropped, so the upgrade has to
  // work the key out again from the name.
  ASSERT_EQ(SaveProfile(mina_, "Jose\u0301"), "OK");

  {
    SQLite::Database file(folder_.path() / "velomar.db", SQLite::OPEN_READWRITE);
    // SQLite refuses to drop a column that an index or trigger still uses, so those go before
    // name_key. The lowered user_version makes the file count as one still to be upgraded.
    file.exec(R"(
      DROP TRIGGER learner_added; DROP TRIGGER learner_removed;
      DROP TRIGGER stage_cleared; DROP TRIGGER stage_uncleared;
      DROP TRIGGER speaking_added; DROP TRIGGER speaking_removed; DROP TRIGGER speaking_changed;
      DROP TRIGGER study_day_added; DROP TRIGGER study_points_added;
      DROP TRIGGER study_points_changed;
      DROP TABLE figures; DROP TABLE figure_counts; DROP TABLE learner_count;
      DROP INDEX learners_by_name_key; DROP INDEX credentials_by_expiry;
      DROP INDEX failed_tries_by_time; DROP INDEX entries_by_author;
      ALTER TABLE learners DROP COLUMN name_key;
      PRAGMA user_version = 2;)");
  }
  // It runs on the same clock, since today's points and a live streak depend on the moment of
  // asking.
  Database upgraded(folder_.path(), [this] { return now_; });
  EXPECT_EQ(Standings(upgraded), kept);
  Transaction tx(upgraded);
  // The saved name ends in an e with a combining accent, this one in a single capital É. Both must
  // count as the same name.
  EXPECT_TRUE(accounts::IsNameTakenByAnother(tx, jun_.user, "JOS\u00C9"));
}

// The characters of a text, with Korean left out, which reads the same in every edition.
std::u32string Letters(const std::string& text) {
  std::u32string letters;
  // Decodes UTF-8, which must be well formed, as nothing is checked. The mask strips the length
  // bits from the lead byte: é is C3 A9, so the length is 2, the mask 0x3F >> 1 = 0x1F, the lead
  // gives 3, and 3 << 6 | 0x29 is U+00E9.
  for (std::size_t at = 0; at < text.size();) {
    // Without the cast, a byte such as 0xC3 would be negative where char is signed, and pass for
    // ASCII.
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) letter = letter << 6 | (text[at + i] & 0x3F);
    const bool korean = (letter >= 0x1100 && letter <= 0x11FF) ||
                        (letter >= 0x3130 && letter <= 0x318F) ||
                        (letter >= 0xAC00 && letter <= 0xD7A3);
    if (!korean) letters += letter;
    at += length;
  }
  return letters;
}

bool IsWrittenIn(Language language, const std::string& text) {
  const std::u32string letters = Letters(text);
  const auto has = [&](char32_t first, char32_t last) {
    return std::ranges::any_of(letters, [&](char32_t c) { return c >= first && c <= last; });
  };
  // Japanese needs kana and not just kanji, Vietnamese at least one accented Latin letter, and
  // English must have neither. An English sample with a word like "café" would therefore fail.
  const bool japanese = has(0x3000, 0x30FF) || has(0x4E00, 0x9FFF) || has(0xFF00, 0xFFEF);
  const bool vietnamese = has(0x00C0, 0x024F) || has(0x1EA0, 0x1EFF);
  switch (language) {
    case Language::English: return !japanese && !vietnamese;
    case Language::Japanese: return has(0x3040, 0x30FF) && !vietnamese;
    case Language::Vietnamese: return vietnamese && !japanese;
  }
  return false;
}

TEST_F(Community, EachEditionShowsTheSamplesInItsOwnLanguageAndLearnersAsTheyWrote) {
  // This reads like a sample and mixes English with Korean, yet it is a learner's own text and
  // must come back unchanged in each edition.
  const std::string copied = "[Sample] I read my first word today: 우유, milk!";
  WritePost(mina_, copied);
  for (const Language language : kLanguages) {
    const auto data = [&](const std::string& path, const Json& fields) {
      // The auto return type copies the data out of the reply, which is gone once the lambda
      // returns.
      return Send(mina_, path, fields, language).body.at("data");
    };
    std::vector<std::string> texts;
    // A set, because one sample may have written several entries but counts once and has its
    // profile read once.
    std::set<Json> samples;
    for (const Json& post : data("/board/get/list", {{"sort", "D"}, {"paging", "0"}})) {
      if (post["user_seq"] == mina_.user) {
        EXPECT_EQ(post["board_detail"], copied);
        continue;
      }
      texts.push_back(post["board_detail"]);
      samples.insert(post["user_seq"]);
      const Json comments = data("/v2/boardreply/get/list",
                                 {{"user_board_seq", post["user_board_seq"]}, {"paging", "0"}});
      for (const Json& comment : comments) texts.push_back(comment["reply_detail"]);
    }
    for (const Json& question : data("/question/get/list", {{"sort", "D"}, {"paging", "0"}})) {
      texts.push_back(question["question_detail"]);
      texts.push_back(question["answer_context"]);
      samples.insert(question["user_seq"]);
    }
    for (const Json& sample : samples) {
      texts.push_back(data("/user/get/profile", {{"user_seq", sample}})[0]["user_intro"]);
    }
    EXPECT_EQ(samples.size(), 4u);
    for (const std::string& text : texts) {
      EXPECT_TRUE(IsWrittenIn(language, text)) << CodeOf(language) << ": " << text;
    }
  }
}

}  // namespace
}  // namespace velomar::server
