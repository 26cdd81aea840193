#include "study/entry/calendar.h"

#include <QLocale>
#include <QSet>

#include "core/cache/server_data_collection.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

constexpr MessageCode kCalendarTitle{"055"};
constexpr MessageCode kWeekdays[] = {{"017"}, {"018"}, {"019"}, {"020"}, {"021"}, {"022"}, {"023"}};

// Six weeks of seven days.
constexpr int kCellCount = 42;
constexpr double kClosedX = -30000;
constexpr char kEnglishTitle[] = "MMM. yyyy";
constexpr char kTitle[] = "yyyy/MM";
constexpr char kLogDay[] = "yyyy/MM/dd";

QLocale TitleLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

}  // namespace

MonthGrid GridOf(QDate month) {
  const QDate first(month.year(), month.month(), 1);
  // Qt counts Monday as 1.
  return {.blanks = first.dayOfWeek() - 1, .days = first.daysInMonth()};
}

QString MonthTitle(QDate month, bool english) {
  return english ? TitleLocale().toString(month, kEnglishTitle) : month.toString(kTitle);
}

QDate MonthOfTitle(const QString& title, bool english) {
  return english ? TitleLocale().toDate(title, kEnglishTitle) : QDate::fromString(title, kTitle);
}

void CalendarMgmt::Start() {
  Self().WhenMade(this, [this] { SetMonth(Time::Now().date()); });
}

void CalendarMgmt::OpenCalendar() {
  SetCalendar();
  ResetMonthCalendar();
  UserLoginLogDataLoad();
}

void CalendarMgmt::SetCalendar() {
  SetMonth(Time::Now().date());
  Self().SetText("WindowTitle", kCalendarTitle);
  for (int column = 0; column < 7; ++column) {
    Self().SetText("WeekHeader" + QString::number(column + 1), kWeekdays[column]);
  }
}

void CalendarMgmt::SetMonth(QDate month) {
  Element& title = Child("SelectedDate");
  title.SetText(MonthTitle(month, AppConst->IsEnglishEdition()));
  SelectMonth = title.Text();
}

QDate CalendarMgmt::ShownMonth() const {
  return MonthOfTitle(SelectMonth, AppConst->IsEnglishEdition());
}

void CalendarMgmt::ResetMonthCalendar() {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    Element& day = Child("Day" + QString::number(cell));
    day.SetText("");
    day.SetTint(kWhite);
    day.SetShown(false);
    day.SetShown("Login", false);
  }
  const MonthGrid grid = GridOf(ShownMonth());
  for (int day = 1; day <= grid.days; ++day) {
    Element& cell = Child("Day" + QString::number(grid.CellOf(day)));
    cell.SetText(QString::number(day));
    cell.SetShown(true);
  }
  Self().SetShown("Week6", grid.NeedsSixthWeek());
  SetCalendarData();
}

void CalendarMgmt::SetCalendarData() {
  QSet<QString> login_days;
  for (const Record& row : Server_Data_Collection->User_LoginLog_Data) {
    login_days.insert(row.Text("login_date10"));
  }
  const QDate month = ShownMonth();
  for (int cell = 1; cell <= kCellCount; ++cell) {
    Element& day = Child("Day" + QString::number(cell));
    if (day.Text().isEmpty()) continue;
    const QDate date(month.year(), month.month(), day.Text().toInt());
    if (login_days.contains(date.toString(kLogDay))) {
      for (Element* mark : day.FindAll("Login")) mark->SetShown(true);
    }
  }
}

void CalendarMgmt::UserLoginLogDataLoad() {
  if (!AppConst->SERVER_LAST_GETTIME_USERLOG_DATA.IsOlderThan(AppConst->SERVER_IDLE_MMINITUES)) {
    return;
  }
  Post("/user/get/loginlog", Envelope::Full(),
       [this](const Reply& reply) { UserLoginLogDataLoadCallBack(reply); });
}

void CalendarMgmt::UserLoginLogDataLoadCallBack(const Reply& reply) {
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk()) return;
  AppConst->SERVER_LAST_GETTIME_USERLOG_DATA.Stamp();
  Server_Data_Collection->User_LoginLog_Data = reply.List();
  SetCalendarData();
}

void CalendarMgmt::OnClick_DateBefore(Element* image) { MoveMonth(image, -1); }
void CalendarMgmt::OnClick_DateAfter(Element* image) { MoveMonth(image, 1); }

void CalendarMgmt::MoveMonth(Element* image, int months) {
  AfterPress(image, Click::Audible, [this, months] {
    const bool english = AppConst->IsEnglishEdition();
    SetMonth(MonthOfTitle(Child("SelectedDate").Text(), english).addMonths(months));
    ResetMonthCalendar();
  });
}

void CalendarMgmt::OnClick_Close() { Self().SetPosition({kClosedX, 0}); }

}  // namespace velomar
