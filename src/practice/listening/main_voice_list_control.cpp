/*
 * Runs continuous listening practice: a level's phrase lists are shown as rows, the ticked ones
 * are joined into a request, and their voices play one after another. A level choice fills the
 * rows from the cache or the server, and each tick updates the selection, the joined numbers and
 * the state of the play bar. Starting play loads the voices through the sentence view and then
 * runs a routine over them; ContinueNumber carries the resume position from one run to the next.
 * Ticks and the level picker are locked while a run is under way, because the run depends on the
 * selection it began with.
 */
#include "practice/listening/main_voice_list_control.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/effects/touch_utility.h"
#include "core/media/main_sound.h"
#include "core/prefs/preferences.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/controls.h"
#include "practice/sentences/sub_voice_load_control.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kStage{"049"};
constexpr char kTickBox[] = "checkStage";
constexpr char kTickTag[] = "ActiveSlide";
constexpr Rgb kOffGrey{195, 195, 195};
constexpr double kBannerRoom = 120;
// The pause after each voice of continuous play.
constexpr double kGapAfterVoice = 2.0;
constexpr int kSpeakerPictures = 3;

constexpr LayoutShift kMainShifts[] = {{"VoiceMainHeader", Shift::Up},
                                       {"LevelBlock", Shift::Up},
                                       {"ScrollView", Shift::Up + Shift::Taller},
                                       {"MainVoiceMenu", Shift::Down}};

}  // namespace

// ---- Start

void main_voice_list_control::Awake() {
  PlaybackMenu::Awake();
  // Undone in OnDestroy, as the setting belongs to the device's screen and would otherwise outlast
  // this one.
  Screen::SetNeverSleep(true);
  TouchUtility::SetDragThreshold();
}

void main_voice_list_control::Start() {
  SetSpeed(Speed::Normal);
  IsVoicePlayCompleted = true;
  if (GetVoiceHelpPopup() != "Y") {
    Scene::Object("WindowVoicePopUp").OpenInFront();
    SetVoiceHelpPopup();
  }
  mAudioObject().SetLoop(false);
  // Without ads the list grows by 120 and the menu bar moves down by the same amount, so the two
  // still meet.
  if (AreAdsRemoved()) {
    View()["ScrollView"].Grow(0, kBannerRoom);
    MenuBar().MoveBy(0, -kBannerRoom);
  }
  SetVoiceButtonDisable();
  levels_.Load(*this, View()["LevelDropdown"], [this](int level_seq) {
    // RequestLevelSeq is empty until the first request sets it, so the first level goes straight
    // to the server and later choices go through the cache check.
    if (!RequestLevelSeq.isEmpty()) return OnChanged_LevelDropdown(level_seq);
    GetSlideType7_Data_Server(level_seq);
  });
  LogEvent("enter_voice");
}

void main_voice_list_control::OnDestroy() {
  PlaybackMenu::OnDestroy();
  Screen::SetNeverSleep(false);
}

void main_voice_list_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackKey();
}

sub_voice_load_control& main_voice_list_control::Sentences() const {
  return Scene::Get<sub_voice_load_control>("VoiceListView");
}

// ---- The list

void main_voice_list_control::GetSlideType7_Data_Server(int level_seq) {
  ContinueNumber = 0;
  RequestLevelSeq = QString::number(level_seq);
  list_request_.Stop();
  // The level is bound to the callback now, because RequestLevelSeq may name another level by the
  // time the reply arrives.
  list_request_ =
      PostWhileLoading("/voice/get/list", Envelope::Full({{"level_seq", level_seq}}),
                       std::bind_front(&main_voice_list_control::GetSlideType7VoiceDataCallBack,
                                       this, RequestLevelSeq));
}

void main_voice_list_control::GetSlideType7VoiceDataCallBack(const QString& level_seq,
                                                             const Reply& reply) {
  if (!reply.IsOk()) return;
  const Rows slides = reply.List();
  // The reply is cached under its own level before the check below, so rows for a level the
  // learner has left are kept for later but not shown.
  SetSlideVoiceDataCache(level_seq, slides);
  SetSlideVoiceDateTimeFromServer(level_seq);
  if (level_seq != RequestLevelSeq) return;
  Slide_Data_local_Cache = slides;
  GetSlideType7DataRetreive();
}

void main_voice_list_control::OnChanged_LevelDropdown(int level_seq) {
  if (IsVoicePlay) return;
  if (Toggle* all = View()["checkStageAll"].Get<Toggle>()) all->SetOn(false);
  EmptySelection();
  const QString key = QString::number(level_seq);
  if (IsNeedSlideVoiceDataFromServer(key)) return GetSlideType7_Data_Server(level_seq);
  // A request still under way belongs to an earlier choice, and these cached rows replace what it
  // was fetching.
  list_request_.Stop();
  RequestLevelSeq = key;
  Slide_Data_local_Cache = GetSlideVoiceDataFromCache(key);
  GetSlideType7DataRetreive();
}

void main_voice_list_control::GetSlideType7DataRetreive() {
  Element& rows = View()["VoiceSlideRows"];
  rows.DestroyChildren();
  // The ticks went with the destroyed rows, so the selection has to be emptied too, or play would
  // use rows that are no longer there.
  EmptySelection();
  if (auto* scroll = View()["ScrollView"].Get<ScrollView>()) scroll->ScrollToTop();
  for (int position = 0; position < int(Slide_Data_local_Cache.size()); ++position) {
    Element& row = rows.Instantiate("Prefab/VoiceSlideRow");
    row.SetName("SlideVoiceItem" + RequestLevelSeq + QString::number(position));
    FillRow(row, Slide_Data_local_Cache[position], position);
  }
  // The notice is moved rather than hidden: x 0 brings it into view for an empty list, and
  // kParkingX takes it out.
  View()["NodataFound"].SetPosition({Slide_Data_local_Cache.empty() ? 0 : kParkingX, 0});
}

void main_voice_list_control::FillRow(Element& row, const Record& slide, int position) {
  auto& select = row.Ensure<main_slide_select_control>();
  select.row = position;
  select.slide_detail_seq = slide.Number("slide_detail_seq");

  row.SetText("level_name", slide.Text("level_name"));
  row.SetText("stage_no", kStage + " " + slide.Id("stage_sort"));
  row.SetText("stage_name", slide.Text("stage_name"));
  row.SetText("slide_title", slide.Text("slide_title"));
  row.SetText("slide_desc", slide.Text("slide_desc1"));
  // The row number makes each box's name unique, "checkStage4" for position 4. MoveTickTo finds a
  // box by this full name and TickBoxes by its prefix.
  row["checkStage"].SetName(kTickBox + QString::number(position));
  row.SetShown("NewImage", slide.Text("new_open") == "Y");
  row["btnVoice"].SetOnClick(this, [this, position, slide, &row] {
    OnClick_btnEnterSlide(position, slide.Id("slide_detail_seq"), slide.Text("slide_title"), &row);
  });
}

// ---- Ticks

void main_slide_select_control::OnCheck_Slide(bool on) {
  main_voice_list_control::Current().OnCheck_Slide(row, slide_detail_seq, on);
}

void main_voice_list_control::OnCheck_Slide(int row, int slide_detail_seq, bool on) {
  on ? Select_Slide_Dictionay_Cache.Tick(row, slide_detail_seq)
     : Select_Slide_Dictionay_Cache.Untick(slide_detail_seq);
  // The last untick goes through EmptySelection, so the joined numbers, the index and the buttons
  // are reset together.
  if (Select_Slide_Dictionay_Cache.IsEmpty()) return EmptySelection();
  RequestMultySlideSeq = Select_Slide_Dictionay_Cache.Joined();
  // Back and forward follow the pick that the bar is enabled for.
  const std::optional<int> only = Select_Slide_Dictionay_Cache.OnlyRow();
  // With row 2 ticked the index is 2; ticking row 5 as well makes it -1, and unticking row 2 then
  // makes it 5.
  CurrentSlideIndex = only.value_or(-1);
  SetVoiceButtonEnable();
  if (!only) SetVoiceButtonDisable_MoveButton();
}

// Resets the screen's record of the ticks, not the tick boxes themselves; callers deal with those.
void main_voice_list_control::EmptySelection() {
  Select_Slide_Dictionay_Cache.Clear();
  RequestMultySlideSeq.clear();
  CurrentSlideIndex = -1;
  SetVoiceButtonDisable();
}

void main_voice_list_control::Toggle_CheckAll() {
  const Toggle* all = View()["checkStageAll"].Get<Toggle>();
  if (!all) return;
  // Rows ticked beforehand keep their places in the playing order, since TickOrder ignores a
  // second tick of the same slide.
  for (Element* box : TickBoxes()) {
    if (Toggle* toggle = box->Get<Toggle>()) toggle->SetOn(all->IsOn());
  }
}

std::vector<Element*> main_voice_list_control::TickBoxes() const {
  std::vector<Element*> boxes;
  for (Element* element : View()["VoiceSlideRows"].Subtree()) {
    // The name is matched by part because FillRow appends the row number; the Toggle test leaves
    // out other elements whose names contain the same text.
    if (element->Name().contains(kTickBox) && element->Get<Toggle>()) boxes.push_back(element);
  }
  return boxes;
}

void main_voice_list_control::Toggle_Enable(bool on) {
  std::vector<Element*> boxes = TickBoxes();
  boxes.push_back(&View()["checkStageAll"]);
  for (Element* box : boxes) {
    box->SetInteractable(on);
    (*box)["Background"].SetTint(on ? kWhite : kOffGrey);
  }
  levels_.SetEnabled(on);
}

// ---- Back and forward move the only tick to the neighbouring row and play it

void main_voice_list_control::OnClick_btnBack() {
  // Covers both the first row and -1, which stands for no tick or several.
  if (CurrentSlideIndex <= 0) return;
  Pulse(&Button("btnBack"), Click::Silent);
  MoveTickTo(CurrentSlideIndex - 1);
}

void main_voice_list_control::OnClick_btnFoward() {
  if (CurrentSlideIndex < 0 || CurrentSlideIndex >= int(Slide_Data_local_Cache.size()) - 1) return;
  Pulse(&Button("btnFoward"), Click::Silent);
  MoveTickTo(CurrentSlideIndex + 1);
}

// The target row comes in as an argument because CurrentSlideIndex turns to -1 on the way, while
// the old and the new box are both ticked. Play is stopped first, so the tick changes don't happen
// under a running routine.
void main_voice_list_control::MoveTickTo(int row) {
  if (IsVoicePlay) OnClick_btnStop(&Button("btnPlay"));
  Sentences().ForgetSetVoices();
  const QString chosen = kTickBox + QString::number(row);
  // The new tick first, so that the selection is never empty on the way.
  for (const bool on : {true, false}) {
    for (Element* tagged : Scene::FindTagged(kTickTag)) {
      Toggle* toggle = tagged->Get<Toggle>();
      // For row 3 the first pass turns on only "checkStage3", and the second turns off every other
      // tagged toggle.
      if (toggle && (tagged->Name() == chosen) == on) toggle->SetOn(on);
    }
  }
  OnClick_btnPlay(&Button("btnPlay"));
}

// ---- Continuous play

void main_voice_list_control::VoiceData_Load() {
  // The same joined numbers resume at ContinueNumber, while a changed pick starts at voice 0.
  // Order counts: "12,15" and "15,12" are different picks, as their voices play in a different
  // order.
  if (RequestMultySlideSeq != OldRequestMultySlideSeq) {
    ContinueNumber = 0;
    OldRequestMultySlideSeq = RequestMultySlideSeq;
  }
  Sentences().GetMultySlide_GetVoiceData(RequestMultySlideSeq,
                                         Guard([this] { VoiceData_Play_Start(); }), Guard([this] {
                                           if (IsVoicePlay) OnClick_btnStop(&Button("btnPlay"));
                                         }));
}

void main_voice_list_control::VoiceData_Play_Start() {
  // Play may have been stopped while the voices were loading; in that case no run begins.
  if (!IsVoicePlay) return;
  run_.Stop();
  run_ = Run(VoiceData_Play());
}

Routine main_voice_list_control::VoiceData_Play() {
  Toggle_Enable(false);
  MainSound::MainSound_Pause();
  // Held by the routine itself, so the indexes stay valid across its waits even if the sentence
  // view loads other voices.
  const Rows voices = Sentences().Voice_MultyChoiceData_Dictionay_Cache;
  voice_count_ = int(voices.size());
  bool played = false;
  do {
    // Every pass starts where the run began.
    played = false;
    // With five voices and ContinueNumber 2, a repeating run plays 2, 3, 4 and then 2, 3, 4 again.
    for (int index = ContinueNumber; index < voice_count_; ++index) {
      const QString voice_name = voices[index].Text("voice_name");
      if (voice_name.isEmpty()) continue;
      played = true;
      playing_voice_ = index;
      co_await PlayVoice(voice_name, SpeakSpeed);
      co_await Seconds(kGapAfterVoice);
    }
  } while (IsRepeatPlay && played);
  // Cleared before the stop so that EndPlay leaves ContinueNumber at 0. Otherwise, with a nameless
  // fifth voice, a finished run would be set to resume at index 3.
  playing_voice_ = -1;
  ContinueNumber = 0;
  OnClick_btnStop(&Button("btnPlay"));
}

void main_voice_list_control::EndPlay() {
  // A stopped run resumes at the voice it was at, unless that was the last one.
  if (playing_voice_ >= 0) ContinueNumber = playing_voice_ < voice_count_ - 1 ? playing_voice_ : 0;
  playing_voice_ = -1;
  Toggle_Enable(true);
}

// ---- Speed

void main_voice_list_control::SetSpeed(Speed speed) {
  // The routine reads SpeakSpeed as it starts each voice, so a change during a run reaches the
  // next voice at the latest.
  SpeakSpeed = speed;
  VoiceSpeed_Change_Sync(speed);
  Sentences().Menu().VoiceSpeed_Change_Sync(speed);
}

// ---- The sentence view

void main_voice_list_control::OnClick_btnEnterSlide(int row, const QString& slide_detail_seq,
                                                    const QString& slide_title, Element* image) {
  if (IsVoicePlay) return;
  if (image) Pulse(image, Click::Silent);
  currrent_slide_order = row;
  Sentences().Leave();
  // The delay leaves time for the press effect. The strings are captured by value because the
  // arguments don't outlive this call.
  After(kPressDelay,
        [this, slide_detail_seq, slide_title] { Study_Start(slide_detail_seq, slide_title); });
}

void main_voice_list_control::Study_Start(QString slide_detail_seq, QString slide_title) {
  Scene::Object("VoiceListView").SetText("VoiceListViewTitle", slide_title);
  Sentences().GetVoiceData_List(slide_detail_seq);
}

// ---- Back key

void main_voice_list_control::OnClick_BackKey() {
  if (IsVoicePlay) return;
  // One press closes at most one panel, and only a press with neither open leaves for the main
  // screen. Closing the sentence view also has to leave it and bring the banner back.
  Element* closed = ParkTopOpen({"WindowVoicePopUp", "VoiceListView"});
  if (closed && closed->Name() == "VoiceListView") {
    Sentences().Leave();
    BannerViewControl::AdMobBannerShow();
  }
  if (!closed) Scene::Load("5_Main");
}

// ---- Tall screens and the speaker

voicemain_layout_resize::voicemain_layout_resize() : LayoutAdjuster(kMainShifts) {}

void main_speaker_control::Start() {
  // Random values 0 to 2 become the picture suffixes 1 to 3.
  const int chosen = 1 + Device::RandomBelow(kSpeakerPictures);
  for (Element* picture : Self().Subtree()) {
    if (picture->Name().contains("Main_Speak")) picture->SetShown(false);
  }
  Self().SetShown("Main_Speak" + QString::number(chosen), true);
}

}  // namespace velomar
