/*
 * Draws the tab bar and switches scenes, both from the one table that pairs each button with its
 * scene. A tab is lit when its scene is the active one, so a new tab needs a row there as well as
 * its own click handler.
 */
#include "study/bars/bottom_menu_control.h"

#include "core/controller/tab_bar.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

struct Tab {
  const char* name;
  const char* scene;
  bool shows_loading_view = true;
};

constexpr Tab kTabs[] = {{"btnStudy", "5_main"},
                         {"btnVoice", "7_voice"},
                         {"btnMovie", "8_movie"},
                         {"btnMypage", "4_mypage"},
                         {"btnRanking", "3_ranking", false}};

}  // namespace

void bottom_menu_control::Redraw() {
  SetActiveMenu(Scene::ActiveName());
  SetNewIcon();
}

void bottom_menu_control::SetActiveMenu(const QString& scene_name) {
  Self().SetShown("BlockImage", CommonUtility::IsNewLearner());
  for (const Tab& tab : kTabs) HighlightTab(Child(tab.name), scene_name == tab.scene);
  PlaceTabBar(Self());
}

void bottom_menu_control::SetNewIcon() {
  // The counts are held as text; toInt gives 0 for one that is empty or not a number, which hides
  // the mark.
  Self().SetShown("NewVoiceSlide", AppConst->NEW_LISTEN_OPEN_COUNT.toInt() > 0);
  Self().SetShown("NewMovieSlide", AppConst->NEW_MOVIE_OPEN_COUNT.toInt() > 0);
}

void bottom_menu_control::Switch(std::string_view tab_name) {
  // The name must be in kTabs, because the search result is used without a check.
  const Tab& tab = *std::ranges::find(kTabs, tab_name, &Tab::name);
  if (tab.shows_loading_view) LoadingView::Show();
  AfterPress(&Child(tab.name), Click::Audible, [&tab] { Scene::Load(tab.scene); });
}

}  // namespace velomar
