/*
 * Checks the community rules: how paged lists hold their entries, what an editor accepts, and how
 * ranking figures read. The list tests feed pages made by Posts into a table and follow its size
 * and page number. The ranking tests set the totals in AppConst first, because the percentages are
 * worked out from them.
 */
#include "community/ranking/rangking_view_control.h"
#include "community/shared/entry_rules.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using Entries::PagedRows;

// Makes rows from the newest id down, both ends included: Posts(30, 21) gives ten rows.
Rows Posts(int first, int last) {
  Rows rows;
  for (int id = first; id >= last; --id) rows.push_back({{"user_board_seq", id}});
  return rows;
}

QStringList Ids(const PagedRows& table) {
  QStringList ids;
  for (const Record& row : table.rows()) ids << row.Id("user_board_seq");
  return ids;
}

TEST(PagedRows, HoldEachEntryOnceAndKnowWhereTheyStand) {
  PagedRows table("user_board_seq");
  table.Take(0, Posts(30, 21));
  EXPECT_TRUE(table.HasMore());
  // Two new posts push the second page down by two, so it begins with two held rows.
  EXPECT_EQ(table.Take(table.Advance(), Posts(22, 13)), 10u);
  // Ten held and ten taken make 18, since 22 and 21 were held already; Take still returned 10, the
  // size of the page.
  EXPECT_EQ(table.size(), 18u);
  EXPECT_EQ(Ids(table).first(3), QStringList({"30", "29", "28"}));
  EXPECT_EQ(Ids(table).last(), "13");

  // Drawn again from the table: "more" goes on after what is held.
  table.StartOver();
  table.MatchHeld();
  EXPECT_EQ(table.paging(), 1);
  EXPECT_TRUE(table.HasMore());

  // A short page ends the list; a failed one is asked for again.
  EXPECT_EQ(table.Advance(), 2);
  // Undoes the Advance above, so the next one asks for page 2 again.
  table.Retreat();
  EXPECT_EQ(table.paging(), 1);
  table.Take(table.Advance(), Posts(12, 10));
  EXPECT_FALSE(table.HasMore());
  // The three new rows, 12 to 10, bring 18 to 21.
  EXPECT_EQ(table.size(), 21u);

  // The first page replaces everything.
  table.StartOver();
  // An empty first page clears the table too, so no old entries stay behind.
  table.Take(0, {});
  EXPECT_EQ(table.size(), 0u);
  table.MatchHeld();
  EXPECT_EQ(table.paging(), 0);
  EXPECT_FALSE(table.HasMore());
}

TEST(PagedRows, ShareTheirRowsWithThoseWhoFindThem) {
  PagedRows table("user_board_seq");
  table.Take(0, {{{"user_board_seq", 7}, {"good_count", 2}}});
  // The change is made on a copy of the found record and still shows in the table, because copies
  // share their data.
  Record(*table.Find("7")).Set("good_count", 3);
  EXPECT_EQ(table.rows().front().Number("good_count"), 3);
  EXPECT_FALSE(table.Find("8"));
}

TEST(Editors, SendWhatWasTypedWithinItsLimits) {
  EXPECT_EQ(Entries::ForSending(R"(say "hi")"), "say ”hi”");
  // Length counts UTF-16 units, so 500 emoji of two units each just fit into 1000. Text made only
  // of blanks is refused.
  const std::pair<QString, bool> cases[] = {{"", false},
                                            {" \n ", false},
                                            {"a", true},
                                            {QString(1000, u'가'), true},
                                            {QString(1001, u'가'), false},
                                            {QString("😀").repeated(500), true},  // 1000 units.
                                            {QString("😀").repeated(500) + "!", false}};
  for (const auto& [text, is_acceptable] : cases) {
    EXPECT_EQ(Entries::HasAcceptableLength(text), is_acceptable) << text.size();
  }
  // 100 + 50 would be 150, but 160 is returned; 200 + 50 gives 250 as it is.
  EXPECT_EQ(Entries::TextHeight(100, 50), 160);
  EXPECT_EQ(Entries::TextHeight(200, 50), 250);
}

using RankingFigures = Sandbox;

TEST_F(RankingFigures, ReadTheirFiguresByTab) {
  AppConst->TOTAL_STATGE_COUNT = 30;
  // A total of zero must read as 0%, not as a division by zero.
  AppConst->TOTAL_SPEAK_COUNT = 0;
  const std::tuple<Figure, Record, const char*> rows[] = {
      {Figure::StagePercent, {{"complete_count", 7}}, "23.3%"},
      {Figure::StagePercent, {{"complete_count", 33}}, "100.0%"},
      {Figure::SpeakingPercent, {{"complete_count", 4}}, "0.0%"},
      {Figure::StudyPoints, {{"study_point", 12345.0}}, "12,345 pt"},
  };
  for (const auto& [figure, row, shown] : rows) EXPECT_EQ(ListFigure(figure, row), shown);

  // Unlike the list, the own figure has no decimals and is not capped: 33 of 30 reads 110% here
  // but 100.0% above. Points are rounded, so 1234.6 becomes 1,235.
  const std::tuple<const char*, const char*, const char*> own[] = {
      {"1", "7", "23%"}, {"1", "33", "110%"},         {"3", "4", "0%"},
      {"5", "", "0 pt"}, {"6", "1234.6", "1,235 pt"}, {"4", "9", ""}};
  for (const auto& [kbn, data, shown] : own) EXPECT_EQ(OwnFigure(kbn, data), shown) << kbn;
  // Only the number is compared, not the unit after it.
  EXPECT_EQ(ListFigure(Figure::Days, {{"complete_count", 12}}).left(2), "12");
}

// The same row is filled four times, so each call must also undo what the one before left: the
// medal is hidden on the points tab even for rank 1 and has to come back afterwards.
TEST_F(RankingFigures, TheOwnRowShowsItsMedalOrCrownAgainAfterAPointsTab) {
  AppConst->TOTAL_STATGE_COUNT = 30;
  AppConst->STAGE_COMPLETE_COUNT = "7";
  Element& own = Add("MyRangkingItem");
  auto& view = *own.Get<my_rangking_view>();
  Element& medal = own["MedalImage"];

  view.SetMyRangking("2", "1", "7");
  EXPECT_EQ(medal.Sprite(), "Character/Medal2");
  EXPECT_EQ(own["rangking_data"].Text(), "23%");
  view.SetMyRangking("4", "2", "5");
  EXPECT_FALSE(medal.IsShown());
  view.SetMyRangking("1", "6", "");
  EXPECT_FALSE(medal.IsShown());
  EXPECT_EQ(own["rangking_data"].Text(), "0 pt");

  // All 30 stages are now complete, which earns the crown although rank 9 has no medal.
  AppConst->STAGE_COMPLETE_COUNT = "30";
  view.SetMyRangking("9", "3", "4");
  EXPECT_TRUE(medal.IsShown());
  EXPECT_EQ(medal.Sprite(), "Character/crown");
}

}  // namespace
}  // namespace velomar
