/*
 * Shows the sentences of one phrase list and plays them in order from the selected row.
 * GetVoiceData_List() takes the sentences from the cache or the server, and both ways end in
 * GetVoiceDataRetreive(), which rebuilds the rows, resets the menu and brings the panel in. The
 * menu finds the view through the scene and reads its sentences; the two refer to rows by names
 * that hold the row's index. The speed and the order of the slides belong to
 * main_voice_list_control. The voices for continuous play are fetched and held apart from the
 * sentences on show.
 */
#include "practice/sentences/sub_voice_load_control.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/effects/small_effects.h"
#include "core/media/main_sound.h"
#include "core/prefs/preferences.h"
#include "platform/ui/controls.h"
#include "practice/listening/main_voice_list_control.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kRowPrefix[] = "VoiceItem";
constexpr char kRowTag[] = "ActiveVoiceItem";
constexpr Rgb kHighlight{8, 88, 202};
constexpr double kBannerRoom = 100;
// The pause after each sentence.
constexpr double kGapAfterSentence = 2.8;

// Anchored heights of the sentence's lines, with the reading line shown and hidden.
constexpr double kHangulY = 0;
constexpr double kHangulAloneY = 50;
constexpr double kMeaningY = -80;
constexpr double kMeaningAloneY = -50;

constexpr LayoutShift kSentenceShifts[] = {{"VoiceListHeader", Shift::Up},
                                           {"ScrollView", Shift::Up + Shift::Taller},
                                           {"SubVoiceMenu", Shift::Down}};

QString RowName(int index) { return kRowPrefix + QString::number(index); }

int RowIndexOf(const QString& row_name) {
  // Undoes RowName(): "VoiceItem3" gives 3. toInt() gives 0 when no number follows, so such a name
  // stands for the first row.
  return row_name.mid(QLatin1String(kRowPrefix).size()).toInt();
}

}  // namespace

// ---- The view

void sub_voice_load_control::Start() {
  // With ads removed, the list grows by 100 and the menu's y falls by the same 100. Both changes
  // are relative, so a second run would add them again.
  if (AreAdsRemoved()) {
    Child("ScrollView").Grow(0, kBannerRoom);
    Element& menu = Child("SubVoiceMenu");
    menu.SetPosition({0, menu.Position().y() - kBannerRoom});
  }
}

void sub_voice_load_control::GetVoiceData_List(const QString& slide_detail_seq) {
  RequestSlideDetailSeq = slide_detail_seq;
  // A cache hit leaves an earlier request running. If that was for another slide, its reply is
  // still cached, but the check in GetDataServerCallBack() keeps it off the screen.
  if (IsNeedVoiceDataFromServer(slide_detail_seq)) return GetVoiceDataServer();
  Voice_Data_Dictionay_Cache = GetVoiceDataFromCache(slide_detail_seq);
  GetVoiceDataRetreive();
}

void sub_voice_load_control::GetVoiceDataServer() {
  voice_request_.Stop();
  // bind_front copies the slide's id now, so the reply is filed under the slide it was asked for
  // even when RequestSlideDetailSeq has moved on.
  voice_request_ = PostWhileLoading(
      "/slide7/get/voice", Envelope::Full({{"slide_detail_seq", RequestSlideDetailSeq}}),
      std::bind_front(&sub_voice_load_control::GetDataServerCallBack, this, RequestSlideDetailSeq));
}

void sub_voice_load_control::GetDataServerCallBack(const QString& slide_detail_seq,
                                                   const Reply& reply) {
  // A failed reply leaves the rows and the cache as they were and does not bring the panel in.
  if (!reply.IsOk()) return;
  const Rows voices = reply.List();
  // An empty list is shown but not cached, and no fetch time is recorded for it.
  if (!voices.empty()) {
    SetVoiceDataCache(slide_detail_seq, voices);
    SetVoiceDateTimeFromServer(slide_detail_seq);
  }
  // Tested only after caching, so that a late reply still serves the next visit to its slide.
  if (slide_detail_seq != RequestSlideDetailSeq) return;
  Voice_Data_Dictionay_Cache = voices;
  GetVoiceDataRetreive();
}

void sub_voice_load_control::GetVoiceDataRetreive() {
  Element& rows = Child("VoiceItems");
  rows.DestroyChildren();
  // Read once per build, so a changed setting shows when the rows are next built.
  const bool kana_hidden = GetKatakanaHidden() == "Y";
  for (int index = 0; index < int(Voice_Data_Dictionay_Cache.size()); ++index) {
    Element& row = rows.Instantiate("Prefab/SentenceRow");
    row.SetName(RowName(index));
    row.SetTag(kRowTag);
    FillRow(row, Voice_Data_Dictionay_Cache[index], kana_hidden);
  }
  if (auto* scroll = Child("ScrollView").Get<ScrollView>()) scroll->ScrollToTop();

  sub_play_menu_control& menu = Menu();
  menu.ShowStopped();
  if (Voice_Data_Dictionay_Cache.empty()) {
    menu.SetVoiceButtonDisable();
  } else {
    menu.SetVoiceButtonEnable();
    menu.SetCurrentVoiceItem(true, RowName(0));
  }

  const auto& list = main_voice_list_control::Current();
  Element& next = Child("btnNextSlide");
  // The size becomes an int before 1 is taken off, so an empty list gives -1 and no next slide.
  // With five slides, order 3 has a next one (3 < 4) and order 4 has none.
  const bool has_next = list.currrent_slide_order < int(list.Slide_Data_local_Cache.size()) - 1;
  next.SetShown(has_next);
  if (has_next) next.SetTrigger(PointerEvent::Up, this, [this, &next] { Click_Next_Slide(&next); });

  ShowPanel(Self());
  // Hidden here because Click_Next_Slide() shows it before the load begins.
  LoadingView::Hide();
}

void sub_voice_load_control::FillRow(Element& row, const Record& voice, bool kana_hidden) {
  Element& hangul = row["voice_hangul"];
  hangul.SetText(voice.Text("voice_hangul"));
  hangul.SetY(kana_hidden ? kHangulAloneY : kHangulY);
  // The reading line is blanked, while the lines around it move to 50 and -50 to close the gap.
  row.SetText("voice_kana", kana_hidden ? QString() : voice.Text("voice_kana"));
  Element& meaning = row["voice_japanese"];
  meaning.SetText(voice.Text("voice_japanese"));
  meaning.SetY(kana_hidden ? kMeaningAloneY : kMeaningY);
  row.SetShown("btnPlay", false);
  // The handler keeps a copy of the name, so the row must be named before FillRow() is called.
  const QString name = row.Name();
  row["btnSelectVoiceItem"].SetOnClick(this, [this, name] { SetCurrentVoiceItem(name); });
}

void sub_voice_load_control::SetCurrentVoiceItem(const QString& row_name) {
  Menu().SetCurrentVoiceItem(true, row_name);
}

void sub_voice_load_control::Click_Next_Slide(Element* image) {
  LoadingView::Show();
  auto& list = main_voice_list_control::Current();
  const int next = list.currrent_slide_order + 1;
  // Checked again at the press, as the list may have changed since the button was shown.
  if (next >= int(list.Slide_Data_local_Cache.size())) return LoadingView::Hide();
  const Record& slide = list.Slide_Data_local_Cache[next];
  list.OnClick_btnEnterSlide(next, slide.Id("slide_detail_seq"), slide.Text("slide_title"), image);
}

void sub_voice_load_control::onClick_btnBack(Element* image) {
  Pulse(image, Click::Audible);
  BannerViewControl::AdMobBannerShow();
  After(kPressDelay, [this] {
    // A sentence that is sounding is heard out.
    if (!Menu().IsVoicePlayCompleted) return;
    // A run can still be under way here: in the 2.8 seconds after a sentence IsVoicePlayCompleted
    // is already true. Leave() ends that run.
    Child("VoiceItems").DestroyChildren();
    Leave();
  });
}

void sub_voice_load_control::Leave() {
  // A reply that came after leaving would rebuild the rows and bring the panel back in.
  voice_request_.Stop();
  Menu().StopRun();
  Menu().ShowStopped();
  Self().Park();
}

// ---- The voices of several slides, for continuous play

void sub_voice_load_control::GetMultySlide_GetVoiceData(const QString& slide_detail_multy,
                                                        onComplete done, onComplete failed) {
  // An empty key means that no set is held, so it must not match an empty request. The keys are
  // compared as text: the same slides in another order count as a new set.
  if (!OldRequestMultySlideSeq.isEmpty() && slide_detail_multy == OldRequestMultySlideSeq) {
    return done();
  }
  set_request_.Stop();
  set_request_ =
      Post("/multyslide7/get/voice", Envelope::Full({{"slide_detail_multy", slide_detail_multy}}),
           [this, slide_detail_multy, done, failed](const Reply& reply) {
             GetMultySlideVoiceDataCallBack(slide_detail_multy, done, failed, reply);
           });
}

void sub_voice_load_control::GetMultySlideVoiceDataCallBack(const QString& set,
                                                            const onComplete& done,
                                                            const onComplete& failed,
                                                            const Reply& reply) {
  if (!reply.IsOk()) {
    ForgetSetVoices();
    return failed();
  }
  // The voices and their key are stored together and before done(), which can then read them. An
  // empty list from a good reply also counts as a held set.
  Voice_MultyChoiceData_Dictionay_Cache = reply.List();
  OldRequestMultySlideSeq = set;
  done();
}

void sub_voice_load_control::ForgetSetVoices() {
  Voice_MultyChoiceData_Dictionay_Cache.clear();
  OldRequestMultySlideSeq.clear();
}

// ---- The menu

sub_voice_load_control& sub_play_menu_control::View() const {
  return Scene::Get<sub_voice_load_control>("VoiceListView");
}

void sub_play_menu_control::Start() {
  IsVoicePlayCompleted = true;
  // Repeat is the run playing the same index again; a looping source would not come to an end by
  // itself and would hold up PlayVoice().
  mAudioObject().SetLoop(false);
  SeletedItemIndex = 0;
}

void sub_play_menu_control::SetCurrentVoiceItem(bool IsUserSelect, const QString& row_name) {
  if (IsVoicePlay && IsUserSelect) return;
  // The run calls this for each row it reaches, so the starting point moves along: stopped at row
  // 3, the next play begins at row 3.
  SeletedItemIndex = CurrentItemIndex = RowIndexOf(row_name);
  for (Element* row : Scene::FindTagged(kRowTag)) {
    const bool chosen = row->Name() == row_name;
    for (Element* mark : row->FindAll("PlayBackImage")) {
      mark->SetShown(chosen);
      mark->SetTint(chosen ? kHighlight : kWhite);
    }
    if (chosen && IsVoicePlay) {
      if (auto* scroll = View().Child("ScrollView").Get<ScrollView>()) scroll->Reveal(*row);
    }
  }
}

// Goes through all rows, so the mark of the row before is cleared as well. With IsVoicePlay false
// no row matches and every mark stops, which is what EndPlay() relies on.
void sub_play_menu_control::SetCurrentVoiceItemPlayButtonControl(const QString& row_name) {
  for (Element* row : Scene::FindTagged(kRowTag)) {
    const bool spins = IsVoicePlay && row->Name() == row_name;
    Element& mark = (*row)["btnPlay"];
    mark.SetShown(spins);
    auto& spin = mark.Ensure<RotateEffect>();
    spins ? spin.StartRotate() : spin.StopRotate();
  }
}

void sub_play_menu_control::OnClick_btnBack() {
  Pulse(&Button("btnBack"), Click::Silent);
  if (CurrentItemIndex <= 0) return;
  // Moves the point where the next play starts. A run counts with an index of its own, and
  // OnClick_btnPlay() greys this button while one plays.
  SetCurrentVoiceItem(false, RowName(CurrentItemIndex - 1));
  mAudioObject().Stop();
}

void sub_play_menu_control::OnClick_btnFoward() {
  Pulse(&Button("btnFoward"), Click::Silent);
  if (CurrentItemIndex >= int(View().Voice_Data_Dictionay_Cache.size()) - 1) return;
  SetCurrentVoiceItem(false, RowName(CurrentItemIndex + 1));
  mAudioObject().Stop();
}

void sub_play_menu_control::StartPlay() {
  run_.Stop();
  run_ = Run(VoiceData_Play());
}

Routine sub_play_menu_control::VoiceData_Play() {
  MainSound::MainSound_Pause();
  // A copy, because the view can load another list while the run is suspended, and the index must
  // stay within the list it began with.
  const Rows sentences = View().Voice_Data_Dictionay_Cache;
  for (int index = SeletedItemIndex; index < int(sentences.size());) {
    CurrentItemIndex = index;
    SetCurrentVoiceItem(false, RowName(index));
    SetCurrentVoiceItemPlayButtonControl(RowName(index));
    const QString voice_name = sentences[index].Text("voice_name");
    // A sentence without a voice is passed over even with repeat on; staying on it would loop
    // forever without ever awaiting.
    if (voice_name.isEmpty()) {
      ++index;
      continue;
    }
    // The speed is read for each sentence, so a change is heard from the next one on.
    co_await PlayVoice(voice_name, main_voice_list_control::Current().SpeakSpeed);
    co_await Seconds(kGapAfterSentence);
    // Read after the sound and the pause, so repeat pressed during the pause still brings back the
    // sentence just heard.
    if (!IsRepeatPlay) ++index;
  }
  // The end of the list acts as a press on stop, which resets the look, turns repeat off and
  // resumes the music.
  OnClick_btnStop(&Button("btnPlay"));
}

void sub_play_menu_control::EndPlay() {
  SetCurrentVoiceItemPlayButtonControl(RowName(CurrentItemIndex));
}

void sub_play_menu_control::OnCheck_VoiceSpeed_Change(Speed speed) {
  main_voice_list_control::Current().SetSpeed(speed);
}

voicelist_layout_resize::voicelist_layout_resize() : LayoutAdjuster(kSentenceShifts) {}

}  // namespace velomar
