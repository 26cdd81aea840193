/*
 * When the block starts, it asks the server for the learner's stages and builds one card for each
 * in a grid of three columns. Every reply that is accepted replaces the list and rebuilds the
 * cards from nothing. A press on a card stores its stage and the way it was entered in the
 * preferences, and then loads the study scene.
 */
#include "account/mypage/mycard_setup.h"

#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "core/settings/app_const.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kNoCardsYet{"M003"};

constexpr int kColumns = 3;
constexpr double kColumnX[kColumns] = {150, 500, 850};
constexpr double kFirstRowY = -230;
constexpr double kRowStep = 350;
// Up to two rows fit the container as the view builds it.
constexpr int kCardsInFirstRows = 6;
constexpr double kRowHeight = 400;
constexpr QPointF kNoCardsPlace(0, 180);

}  // namespace

// Rows run downwards, so the height falls with the index: card 4 is in column 1 of row 1, at 500
// and -230 - 350 = -580.
QPointF MyCardPosition(int index) {
  return {kColumnX[index % kColumns], kFirstRowY - kRowStep * (index / kColumns)};
}

double MyCardContainerHeight(int count) {
  // Six cards give 0 and leave the container alone; seven give (7 / 3 + 1) * 400 = 1200, room for
  // three rows.
  return count > kCardsInFirstRows ? (count / kColumns + 1) * kRowHeight : 0;
}

void mycard_setup::GetDataServer() {
  Post("/stage/user/list", Envelope::Full(),
       std::bind_front(&mycard_setup::GetMyCardServerCallBack, this));
}

void mycard_setup::GetMyCardServerCallBack(const Reply& reply) {
  // A bad status leaves for the error scene. A reply with a good status that is still not OK
  // changes nothing, and the cards already drawn stay.
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk()) return;
  Server_MyCard_Dictionay_Cache = reply.List();
  GetMyCardDataRetreive();
}

void mycard_setup::GetMyCardDataRetreive() {
  Element& container = Child("MyCardParent");
  // Clears the cards of an earlier reply, which would otherwise lie under the new ones.
  // "NodataFound1" has to survive this, as it is looked up again below.
  container.DestroyChildren({"MyCardBlockText", "NodataFound1"});
  const Rows& cards = Server_MyCard_Dictionay_Cache;
  for (int index = 0; index < int(cards.size()); ++index) {
    const Record& stage = cards[index];
    Element& card = container.Instantiate("Prefab/MyCard");
    card.SetName("MyCard" + QString::number(index));
    card.SetText(stage.Text("stage_hotspot_name"));
    ShowPicture(card, stage.Text("stage_image_name1"));
    card.SetPosition(MyCardPosition(index));
    // The stage is copied into the handler, because the list it comes from is replaced by the next
    // reply.
    card.SetOnClick(this, [this, &card, stage] { onClick_btnStage(&card, stage); });
  }
  if (const double height = MyCardContainerHeight(int(cards.size())); height > 0)
    container.SetHeight(height);
  for (Element* body : Scene::Object("Body").FindAll("ScrollView")) {
    if (auto* scroll = body->Get<ScrollView>()) scroll->ScrollToTop();
  }
  Element& no_cards = Child("NodataFound1");
  no_cards.SetShown(cards.empty());
  if (cards.empty()) {
    no_cards.SetText(kNoCardsYet);
    no_cards.SetPosition(kNoCardsPlace);
  }
  // The number comes from the stored count of completed stages and not from the number of cards;
  // text that is no number counts as 0.
  Scene::Get<myprofile_setup>("MyProfileBlock")
      .myprofile_stage_setup(AppConst->STAGE_COMPLETE_COUNT.toInt());
}

void mycard_setup::onClick_btnStage(Element* card, const Record& stage) {
  AfterPress(card, Click::Audible, [stage] {
    SetEnterOrigin("my_card");
    SetEnterAutoContinue("Y");
    // The stage is handed over as text through the preferences, so it has to be stored before the
    // scene is loaded.
    SetMyCardStageInfo(stage.ToString());
    LoadingView::Show();
    Scene::Load("6_study");
  });
}

}  // namespace velomar
