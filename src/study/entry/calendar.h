// The calendar of the days on which the learner came to study, one month at a time.
#pragma once

#include <QDate>

#include "core/controller/controller.h"

namespace velomar {

// Where the days of a month fall in a grid of weeks that begin on Monday.
struct MonthGrid {
  // The empty cells before the first day.
  int blanks = 0;
  int days = 0;

  // Cells count from 1 at the top left, row by row.
  int CellOf(int day) const { return blanks + day; }
  bool NeedsSixthWeek() const { return blanks + days > 35; }
};
MonthGrid GridOf(QDate month);

// "Dec. 2026" in the English edition, "2026/12" in the others.
QString MonthTitle(QDate month, bool english);
// The first day of the month that a title names; invalid for any other text.
QDate MonthOfTitle(const QString& title, bool english);

class CalendarMgmt : public Controller {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Shows the current month, and fetches the days when they are stale.
  void OpenCalendar();
  void UserLoginLogDataLoad();

  Q_INVOKABLE void OnClick_DateBefore(velomar::Element* image);
  Q_INVOKABLE void OnClick_DateAfter(velomar::Element* image);
  Q_INVOKABLE void OnClick_Close();

  // The month on screen, as its title reads.
  QString SelectMonth;

 protected:
  void Start() override;

 private:
  void SetCalendar();
  void SetMonth(QDate month);
  void ResetMonthCalendar();
  void SetCalendarData();
  void UserLoginLogDataLoadCallBack(const Reply& reply);
  void MoveMonth(Element* image, int months);

  QDate ShownMonth() const;
};

}  // namespace velomar
