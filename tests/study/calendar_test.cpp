/*
 * Checks the month arithmetic of the calendar and the paging rule of the article list on plain
 * values, with no window or server. MonthTitle and MonthOfTitle are tested as a pair, so a change
 * to the format of one needs the same change in the other.
 */
#include "study/entry/calendar.h"

#include <gmock/gmock.h>

#include "study/news/articles.h"

namespace velomar {
namespace {

struct MonthCase {
  QDate month;
  int blanks;
  int days;
  // True when blanks and days together exceed the 35 cells of five weeks: 5 + 30 does not, 5 + 31
  // does.
  bool sixth_week;
};

TEST(Calendar, EachMonthStartsInItsWeekdayAndTakesASixthWeekOnlyWhenItNeedsOne) {
  const MonthCase cases[] = {
      {QDate(2027, 2, 1), 0, 28, false},   // A Monday: day 1 in cell 1.
      {QDate(2026, 11, 1), 6, 30, true},   // A Sunday: day 1 in cell 7, day 30 in cell 36.
      {QDate(2026, 8, 1), 5, 31, true},    // Saturday and 31 days: 36 cells.
      {QDate(2027, 5, 1), 5, 31, true},    // The same in another year.
      {QDate(2025, 11, 1), 5, 30, false},  // Saturday and 30 days: exactly 35.
      {QDate(2028, 2, 1), 1, 29, false},   // A leap February.
      {QDate(2026, 3, 1), 6, 31, true},    // Sunday and 31 days: up to cell 37.
  };
  for (const MonthCase& test : cases) {
    // Passes the 10th, so GridOf has to find the first of the month by itself.
    const MonthGrid grid = GridOf(test.month.addDays(9));
    EXPECT_EQ(grid.blanks, test.blanks) << test.month.toString().toStdString();
    EXPECT_EQ(grid.days, test.days) << test.month.toString().toStdString();
    EXPECT_EQ(grid.NeedsSixthWeek(), test.sixth_week) << test.month.toString().toStdString();
    EXPECT_EQ(grid.CellOf(1), test.blanks + 1);
  }
  EXPECT_EQ(GridOf(QDate(2026, 3, 1)).CellOf(31), 37);
}

TEST(Calendar, ATitleReadsBackAsItsMonthAcrossTheTurnOfTheYear) {
  for (const bool english : {true, false}) {
    const QDate january(2027, 1, 1);
    const QString title = MonthTitle(january, english);
    EXPECT_EQ(title, english ? "Jan. 2027" : "2027/01");
    EXPECT_EQ(MonthOfTitle(title, english).addMonths(-1), QDate(2026, 12, 1));
    EXPECT_EQ(MonthOfTitle(MonthTitle(QDate(2026, 12, 31), english), english).addMonths(1),
              january);
    EXPECT_FALSE(MonthOfTitle("", english).isValid());
  }
  EXPECT_EQ(MonthTitle(QDate(2026, 5, 3), true), "May. 2026");
}

TEST(ArticleList, MoreIsOfferedWhileEveryPageAskedForCameBackFull) {
  // The arguments are the entries loaded so far, the page last asked for, counted from 0, and the
  // page size. After page 1 of size 6, 12 entries mean two full pages, while 6 mean that the
  // second came back empty.
  EXPECT_TRUE(HasMorePages(6, 0, 6));
  EXPECT_FALSE(HasMorePages(5, 0, 6));
  EXPECT_TRUE(HasMorePages(12, 1, 6));
  EXPECT_FALSE(HasMorePages(6, 1, 6));
  EXPECT_TRUE(HasMorePages(10, 0, 10));
  EXPECT_FALSE(HasMorePages(13, 1, 10));
}

}  // namespace
}  // namespace velomar
