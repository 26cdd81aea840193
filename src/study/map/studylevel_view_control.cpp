#include "study/map/studylevel_view_control.h"

#include "core/media/main_sound.h"
#include "core/popups/windows.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "lesson/player/neighbours.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "study/bars/bottom_menu_control.h"
#include "study/entry/calendar.h"
#include "study/entry/entry_popups.h"
#include "study/map/level_list.h"
#include "study/map/new_learner_guide.h"
#include "study/news/articles.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kQuitTitle{"041"};
constexpr MessageCode kAskToQuit{"Q011"};

constexpr int kSlotCount = 11;
constexpr int kFirstSlotOffRoad = 8;
constexpr char kFirstLevel[] = "1";
constexpr char kDailyLevel[] = "102";
constexpr Rgb kLocked{200, 200, 200};
constexpr int kHoursBetweenCheerups = 23;
constexpr int kHoursBeforeFirstCheerup = 1;
constexpr char kCalendarDayFormat[] = "yyyyMMdd";

constexpr LayoutShift kMainShifts[] = {{"HeaderMenu", Shift::Up},
                                       {"LevelScrollView", Shift::Taller + Shift::Wider},
                                       {"SubMenu", Shift::Down},
                                       {"Main_Header", Shift::Wider},
                                       {"RoadBack", Shift::Wider}};

// The windows that the back key closes, the one on top first.
QStringList PopupList() {
  return QStringList{"WindowEventPopUp",      "NewsDetailView",      "NewsListView",
                     "WindowMyItemPopUp",     "WindowCalendarBlock", "WindowOkCancelPopUp",
                     "WindowLoginBonusPopUp", "WindowConfirmPopUp",  "WindowMyStageStatus",
                     "WindowSSOLoginPopUp"} +
         ShopWindows();
}

Element& Slot(int number) { return Scene::Object("LevelInfoItem" + QString::number(number)); }

// The first count other than 0 stays for the rest of the run.
void NoteNewItems(const Record& level) {
  const auto note = [&](QString& count, const char* key) {
    if (count.toInt() == 0) count = level.Id(key);
  };
  note(AppConst->NEW_DAILY_OPEN_COUNT, "NewOpenDailyCount");
  note(AppConst->NEW_MOVIE_OPEN_COUNT, "NewOpenMovieCount");
  note(AppConst->NEW_LISTEN_OPEN_COUNT, "NewOpenListenCount");
}

void OpenCheerupIfDue() {
  if (!IsMoreThanHoursAgo(ParseDateTime(GetCheerupPopupTime()), kHoursBetweenCheerups) ||
      !IsMoreThanHoursAgo(AppConst->USER_CREATE_DATE, kHoursBeforeFirstCheerup)) {
    return;
  }
  auto& cheerup = Scene::Get<StageCheerup>("WindowMyStageStatus");
  cheerup.CheerupSetup(false, AppConst->STAGE_COMPLETE_COUNT.toInt());
  cheerup.CheerupAppear(false);
  SetCheerupPopupTime(Time::Now().toString(kStoredTimeFormat));
}

void OpenLoginBonusIfWaiting() {
  if (GetLoginBonusEnable() != "1") return;
  auto& bonus = Scene::Get<login_item_control>("WindowLoginBonusPopUp");
  bonus.GetLoginItem_Server();
  bonus.Self().BringToFront();
}

void OpenEventNoticeIfNew() {
  const QString notice = GetEventNoticeNew();
  if (notice == "0" || notice == GetEventNoticeNoMore()) return;
  auto& window = Scene::Get<event_view_control>("WindowEventPopUp");
  window.GetDataServer();
  window.Self().Open();
}

// At most once in a run, and never again for a news item that the learner turned off.
void OpenNewsIfNew() {
  const QString news = AppConst->NEWS_SEQ;
  if (news.isEmpty() || news == "0" || AppConst->NEWS_OPEN_YN == "Y" || GetNewsNoMore() == news) {
    return;
  }
  Scene::Get<news_detail>("NewsDetailView").GetData_Detail(news, "Y");
  AppConst->NEWS_OPEN_YN = "Y";
}

void OpenCalendar() {
  auto& calendar = Scene::Get<CalendarMgmt>("WindowCalendarBlock");
  calendar.OpenCalendar();
  ShowPanel(calendar.Self());
}

void OpenMyPageAt(const QString& entry_mode) {
  SetSettingInfoEnter(entry_mode);
  Scene::Load("4_mypage");
}

}  // namespace

std::vector<int> SlotsOf(const Rows& levels) {
  std::vector<int> numbers;
  bool has_left_road = false;
  for (int level_count = 0; const Record& level : levels) {
    const bool leaves_road =
        level.Text("level_road_yn") != "Y" && !std::exchange(has_left_road, true);
    level_count = leaves_road ? kFirstSlotOffRoad : level_count + 1;
    numbers.push_back(level_count);
  }
  return numbers;
}

void studylevel_view_control::Start() {
  MainSound::MainSound_Play();
  LoadLevels(*this, [this](const Rows& levels) { GetDataRetreive(levels); });
  IsNewLearner() ? LogEvent("enter_new_user") : OpenEntryPopups();
  LogEvent("enter_main");
}

void studylevel_view_control::OpenEntryPopups() {
  OpenLoginBonusIfWaiting();
  OpenEventNoticeIfNew();
  OpenCheerupIfDue();
  OpenNewsIfNew();
  // Once a day, by itself.
  const QString today = Time::Now().toString(kCalendarDayFormat);
  if (GetCalendarPopupDate() != today) {
    SetCalendarPopupDate(today);
    After(kPressDelay, OpenCalendar);
  }
}

// ---- The map

void studylevel_view_control::GetDataRetreive(const Rows& levels) {
  for (int number = 1; number <= kSlotCount; ++number) SetLevelDataInit(Slot(number));
  const std::vector<int> numbers = SlotsOf(levels);
  for (size_t i = 0; i < levels.size(); ++i) {
    if (numbers[i] <= kSlotCount) SetLevelData(Slot(numbers[i]), levels[i]);
  }
  ShowGuideToNewLearner();
  Scene::Get<bottom_menu_control>("BottomMenu").SetNewIcon();
}

void studylevel_view_control::SetLevelDataInit(Element& slot) {
  slot.SetText("LevelName", "");
  slot.SetText("StageCount", "");
  slot["LevelImage"].SetTint(kLocked);
  slot.SetShown("NewCount", false);
}

void studylevel_view_control::SetLevelData(Element& slot, const Record& level) {
  const QString open = level.Text("level_open_yn");
  const QString picture = level.Text("level_image_name1");
  Element& image = slot["LevelImage"];
  slot.SetText("LevelName", level.Text("level_name") + '_' + level.Text("city_name"));
  slot.SetText("StageCount", level.Id("stage_count"));
  ShowPicture(image, picture);
  if (open == "N") slot["LevelName"].SetTextColor(kLocked);
  if (open != "Y") return;

  NoteNewItems(level);
  slot.SetShown("NewCount", level.Id("NewOpenStageCount") != "0");
  slot.SetText("NewCount", level.Id("NewOpenStageCount"));
  if (picture.isEmpty()) return;
  image.SetTint(kWhite);
  image.SetOnClick(this, [this, level, &image] { onClick_btnEnterLevel(level, &image); });
}

void studylevel_view_control::onClick_btnEnterLevel(const Record& level, Element* image) {
  // The last stage is remembered only within its level.
  if (Record::Parse(GetEnterLevelInfo()).Id("level_seq") != level.Id("level_seq"))
    SetEnterStageInfo("");
  LogEvent("enter_study_" + level.Text("level_name"));
  SetEnterLevelInfo(level.ToString());
  AfterPress(image, Click::Audible, [] {
    LoadingView::Show();
    Scene::Load("6_study");
  });
}

void studylevel_view_control::onClick_btnContinue() {
  Pulse(Scene::Find("btnContinue"), Click::Audible);
  LogEvent("enter_hikitsuki_gakushu");
  SetEnterAutoContinue("Y");
  const Record last = Record::Parse(GetEnterLevelInfo());
  if (const auto level = last.IsObject() ? last : CachedLevel(kFirstLevel))
    onClick_btnEnterLevel(*level, nullptr);
}

void studylevel_view_control::onClick_btnEveryStudy() {
  Pulse(Scene::Find("btnDailyVelomar"), Click::Audible);
  if (const auto level = CachedLevel(kDailyLevel)) onClick_btnEnterLevel(*level, nullptr);
  LogEvent("enter_everyday_velomar");
}

// ---- The menu buttons

void studylevel_view_control::PressMenuButton(const char* button, const char* event,
                                              std::function<void()> action) {
  if (event != nullptr) LogEvent(event);
  AfterPress(Scene::Object("HeaderMenu").Find(button), Click::Audible, std::move(action));
}

void studylevel_view_control::OnClick_Money() {
  PressMenuButton("btnCoin", "enter_money", OpenCoinShop);
}

void studylevel_view_control::OnClick_News() {
  PressMenuButton("btnNews", "enter_osirase", OpenNewsList);
}

void studylevel_view_control::OnClick_ItemBox() {
  PressMenuButton("btnItemBox", nullptr, [] {
    Scene::Get<MyItemsWindow>("WindowMyItemPopUp").GetYopjon_LogData_load(nullptr);
    ShowPanel("WindowMyItemPopUp");
  });
}

void studylevel_view_control::OnClick_LoginLogCalendar() {
  PressMenuButton("btnCalendarBox", "enter_calendar", OpenCalendar);
}

void studylevel_view_control::OnClick_Question() {
  PressMenuButton("btnQuestion", nullptr, [] { Scene::Load("2_question"); });
}

void studylevel_view_control::OnClick_Board() {
  PressMenuButton("btnBoard", nullptr, [] { Scene::Load("10_board"); });
}

void studylevel_view_control::OnClick_btnSetting() {
  PressMenuButton("btnSetting", "enter_setting", [] { OpenMyPageAt("S"); });
}

void studylevel_view_control::OnClick_btnBook() {
  PressMenuButton("btnBookMark", "enter_bookmark", [] { OpenMyPageAt("B"); });
}

void studylevel_view_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackKey();
}

void studylevel_view_control::OnClick_BackKey() {
  if (!IsNewLearner() && ParkTopOpen(PopupList()) != nullptr) return;
  const auto Application_Quit = Device::Quit;
  Ask({kQuitTitle, kAskToQuit}, Application_Quit);
}

void level_road_control::Start() {
  Self().SetShown("btnDailyVelomar", AppConst->IsJapaneseEdition());
  Self().SetShown("NewDailyVelomar", AppConst->NEW_DAILY_OPEN_COUNT.toInt() > 0);
}

main_layout_resize::main_layout_resize() : LayoutAdjuster(kMainShifts) {}

}  // namespace velomar
