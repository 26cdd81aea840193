/*
 * Fills the main screen's header from AppConst and the learner's stored data, and handles its
 * taps. Start draws the learner's part and then the ticker; SetUserInfo stands apart so that it
 * can be repeated alone. The menu opens and closes by being moved, with IsTopMenuClicked holding
 * the state last asked for.
 */
#include "study/bars/header_menu_control.h"

#include "core/controller/tab_bar.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/device.h"
#include "study/news/articles.h"

namespace velomar {
namespace {

constexpr QPointF kMenuOpen(-150, -150);
// Closed means far off to the left: the menu block is moved, not hidden.
constexpr QPointF kMenuClosed(-20000, -150);
constexpr QSizeF kMenuSize(650, 1050);
constexpr QSizeF kJapaneseMenuSize(650, 1150);

}  // namespace

void header_menu_control::Start() {
  SetUserInfo();
  SetHeaderMenu();
}

void header_menu_control::SetUserInfo() {
  Self().SetText("btnCoin", Grouped(CommonUtility::GetUserTotalCoin().toLongLong()));
  if (!AppConst->IsProduction()) Self().SetText("UserName", CommonUtility::GetUserName());
  Self().SetShown("btnQuestion", AppConst->QUESTION_OPEN_YN == "Y");
  SetBlinking(Child("btnQuestion")["NewIcon"], AppConst->NEW_QUESTION_ANSWER == "1");

  const bool is_japanese = AppConst->IsJapaneseEdition();
  Self().SetShown("btnBlog", is_japanese);
  Self().SetShown("btnLine", is_japanese);
  Child("TopMenuBackImage").SetSize(is_japanese ? kJapaneseMenuSize : kMenuSize);
}

void header_menu_control::SetHeaderMenu() {
  // "Sale#12" shows "Sale" and opens article 12 on a tap; further parts are ignored.
  // QString::split returns at least one part here, so first() is valid even for an empty message.
  const QStringList parts = AppConst->TICKER_MESSAGE.split('#');
  Element& ticker = Child("TickerText");
  ticker.SetShown(!AppConst->TICKER_MESSAGE.isEmpty());
  ticker.SetText(parts.first());
  if (parts.size() < 2) return;
  ticker.SetTrigger(PointerEvent::Up, this,
                    [this, news = parts[1], &ticker] { onClick_NewsDetailView(news, &ticker); });
}

void header_menu_control::onClick_NewsDetailView(const QString& news_seq, Element* image) {
  LogEvent("ticker_click");
  // The number is copied into the closure, since the reference may be gone when the press delay is
  // over.
  AfterPress(image, Click::Audible, [news_seq] {
    bool is_number = false;
    const qint64 number = news_seq.trimmed().toLongLong(&is_number);
    // Text after the '#' that is not a whole number opens nothing; blanks around the number do no
    // harm.
    if (!is_number) return;
    Scene::Get<news_detail>("NewsDetailView").GetData_Detail(QString::number(number), "N");
  });
}

void header_menu_control::onClick_TopMenuView(Element* image) {
  Pulse(image, Click::Audible);
  LogEvent("topmenu_click");
  MoveTopMenu(!IsTopMenuClicked);
}

void header_menu_control::closeTopMenu() { MoveTopMenu(false); }

void header_menu_control::MoveTopMenu(bool open) {
  // The flag changes at once and the block only after the delay, so a second tap in between
  // already asks for the opposite move.
  IsTopMenuClicked = open;
  After(kPressDelay,
        [this, open] { Child("TopMenuBlock").SetPosition(open ? kMenuOpen : kMenuClosed); });
}

void header_menu_control::openBlog(Element* image) {
  AfterPress(image, Click::Audible, [] { Device::OpenAddress(AppConst->GetPage6()); });
}

void header_menu_control::openMessenger(Element* image) {
  AfterPress(image, Click::Audible, [] { Device::OpenAddress(AppConst->GetPage5()); });
}

}  // namespace velomar
