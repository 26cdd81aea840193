#include "community/shared/entry_board.h"

#include "account/nickname/nickname_prompt.h"
#include "core/controller/tab_bar.h"
#include "core/effects/touch_utility.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/input.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kLatest{"M034"};
constexpr MessageCode kMine{"M035"};
constexpr double kBannerRoom = 120;
constexpr double kHiddenMarkerX = -30000;

constexpr const char* kMenuTabs[] = {"btnHome", "btnHelp", "btnMyPage", "btnWrite"};

Element& Menu() { return Scene::Object("BottomMenu"); }

// The scene's own, not the one that each post keeps for its comments.
Element& EmptyListMarker() {
  Element& scene = *Scene::Object("SceneControl").Parent();
  return DirectChild(scene, "NodataFound");
}

}  // namespace

// ---- The scene

void EntryBoard::Awake() { TouchUtility::SetDragThreshold(); }

void EntryBoard::Start() {
  // The sort buttons are the menu's first two tabs.
  Menu()["btnHome"].SetText(kLatest);
  Menu()["btnMyPage"].SetText(kMine);
  // The table outlives the scene; a new visit begins at the first page all the same.
  sort_ = kAllEntries;
  ShowListAnew(kAllEntries);
  if (AreAdsRemoved()) Scene::Object(place_.list_view)["ScrollView"].Grow(0, kBannerRoom);
  NicknamePrompt::StartIfDue(*this);
  Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnHome");
  LogEvent(place_.entry_event);
}

void EntryBoard::Update() {
  if (Input::BackKeyPressed()) OnClick_BackSpace();
}

void EntryBoard::ShowList(const QString& pSort) {
  if (pSort != sort_) Fetched().MarkStale();
  sort_ = pSort;
  if (IsStale()) return Fetch(true);
  DrawHeld();
}

void EntryBoard::ShowListAnew(const QString& pSort) {
  Fetched().MarkStale();
  ShowFromFirstPage(pSort);
}

void EntryBoard::ShowFromFirstPage(const QString& pSort) {
  Table().StartOver();
  ShowList(pSort);
}

Record EntryBoard::ListRequest(int paging) {
  const QString own = QString::number(GetUserSeq());
  return {{"user_seq", sort_ == kOwnEntries ? own : "0"},
          {"paging", QString::number(paging)},
          {"sort", sort_},
          {"access_token", AppConst->WEB_ACCESS_TOKEN},
          {"access_user_seq", own}};
}

void EntryBoard::OnDrawn() { EmptyListMarker().SetX(Table().size() == 0 ? 0 : kHiddenMarkerX); }

void EntryBoard::OnClick_Back(Element* button) {
  AfterPress(button, Click::Audible, [] { Scene::Load("5_main"); });
}

void EntryBoard::OpenOtherBoard(Element* button) {
  AfterPress(button, Click::Audible, [this] { Scene::Load(place_.other_scene); });
}

void EntryBoard::OnClick_BackSpace() {
  if (ParkTopOpen(place_.back_order) != nullptr) return;
  if (sort_ != kOwnEntries) return Scene::Load("5_Main");
  ShowFromFirstPage(kAllEntries);
  Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnHome");
}

// ---- The menu

void EntryBoardMenu::OnClick_btnHome(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    SetActiveMenu("btnHome");
    Scene::Object(form_.list_view).Open();
    Board().ShowListAnew(kAllEntries);
  });
}

void EntryBoardMenu::OnClick_btnMyPage(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    (*AppConst).*form_.news = "0";
    SetActiveMenu("btnMyPage");
    Scene::Object(form_.list_view).Open();
    Board().ShowListAnew(kOwnEntries);
  });
}

void EntryBoardMenu::OnClick_btnWrite(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    EmptyListMarker().SetX(kHiddenMarkerX);
    Scene::Object(form_.editor).Open();
    OpenNewEntry();
  });
}

void EntryBoardMenu::OnClick_btnHelp(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    Element& help = Scene::Object(form_.help_window);
    help.OpenInFront();
    // Its lines are points of a list, which read best from a common left edge.
    for (Element* text : help.FindAll("WindowsMessage2Text")) {
      text->SetText(HelpText());
      text->SetTextAlign(TextAlign::Left);
    }
  });
}

QString EntryBoardMenu::HelpText() const { return LanguageText::GetDisplayText(form_.help_text); }

void EntryBoardMenu::SetActiveMenu(const QString& menu_name) {
  EmptyListMarker().SetX(kHiddenMarkerX);
  for (const char* tab : kMenuTabs) HighlightTab(Child(tab), menu_name == tab);
  const bool has_news = (*AppConst).*form_.news == "1";
  SetBlinking(Child("NewIcon"),
              has_news && (form_.news_beside_own || menu_name != QLatin1String("btnMyPage")));
  MarkOffers();
  PlaceTabBar(Self());
}

}  // namespace velomar
