/*
 * Plays the listening scene as a learner would and compares what the speaker received with the
 * voice names the app has cached. A test enters through OpenListening, ticks lists or opens the
 * sentence view, lets time pass with Wait, and then reads three sources: the requests sent, the
 * state of the two play menus and the voices played. The set of voices is known only after play
 * has fetched it, so expectations are read after the first tap on play and a wait. Canned, delayed
 * or refused answers are put in place before the tap that sends the request.
 */
#include "core/prefs/preferences.h"
#include "platform/audio/audio_source.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "practice/listening/main_voice_list_control.h"
#include "practice/sentences/sub_voice_load_control.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// Bodies sent here name the ticked lists in slide_detail_multy. Their count tells a new fetch from
// a replay of the cached set.
constexpr char kSetPath[] = "/multyslide7/get/voice";
// One button for both directions: a tap while a run is on stops it.
constexpr char kPlay[] = "MainVoiceMenu/btnPlay";
// A voice, its breath and the gap after it.
constexpr double kLongestVoiceSeconds = 8;

class Listening : public EditionJourney {
 protected:
  // The help window opens on the first visit and has to be closed before the list can be used, so
  // every test starts from here.
  void OpenListening(const Phone& phone) {
    EnterAsRegular(phone, 3);
    Tap("btnVoice");
    WaitFor("WindowVoicePopUp/btnClose");
    Tap("WindowVoicePopUp/btnClose");
  }

  // The speech that reached the speaker, in order: neither music nor clicks.
  std::vector<std::shared_ptr<const Voice>> Speech() const {
    // The pointers are shared with the speaker's record, so seconds_played and HasEnded can be
    // read from the result.
    std::vector<std::shared_ptr<const Voice>> speech;
    for (const auto& voice : app().speaker().played) {
      // Normal speed plays through Speed10 and slow speed through Speed5; both must be let in, or
      // slow runs would look silent.
      if (voice->group == MixerGroup::Speed10 || voice->group == MixerGroup::Speed5)
        speech.push_back(voice);
    }
    return speech;
  }

  // The voice files of the set that continuous play walks through, in order.
  static QStringList SetVoices() {
    // Reads the cache that play fills, so call it only after a set has been requested and has
    // arrived.
    QStringList names;
    for (const Record& voice :
         Scene::Get<sub_voice_load_control>("VoiceListView").Voice_MultyChoiceData_Dictionay_Cache)
      names << voice.Text("voice_name");
    return names;
  }

  // This is the menu's own flag, not the state of the speaker, so a gap between two voices does
  // not count as a stop.
  static bool IsPlaying() { return main_voice_list_control::Current().IsVoicePlay; }

  // Gives up without a failure when the time is over; the caller has to check IsPlaying
  // afterwards.
  void WaitUntilStopped(double at_most_seconds) {
    for (double waited = 0; IsPlaying() && waited < at_most_seconds; waited += 1) Wait(1);
  }

  static QStringList NamesOf(const std::vector<std::shared_ptr<const Voice>>& voices) {
    QStringList names;
    for (const auto& voice : voices) names << voice->clip->name;
    return names;
  }

  // A failed ASSERT leaves only this helper and the calling test goes on. The size check comes
  // first because the loop indexes both lists. Names are compared by their ending, as a clip's
  // name may have more in front of voice_name.
  static void ExpectSameVoices(const QStringList& played, const QStringList& expected) {
    ASSERT_EQ(played.size(), expected.size()) << played.join(' ').toStdString();
    for (int index = 0; index < played.size(); ++index)
      EXPECT_TRUE(played[index].endsWith(expected[index])) << played[index].toStdString();
  }

  // Rows count from 0, like the number in checkStage0.
  static QString SlideOfRow(int row) {
    return main_voice_list_control::Current().Slide_Data_local_Cache[row].Id("slide_detail_seq");
  }
};

TEST_P(Listening, TickedListsPlayInTickOrderFromFirstSyllableToLast) {
  OpenListening(GetParam());
  EXPECT_FALSE(Probe::IsTappable(At(kPlay)));
  // Row 2 is ticked before row 0 so that tick order differs from row order; the other way round, a
  // sorted request would pass as well.
  Tap("checkStage2");
  Tap("checkStage0");
  Tap(kPlay);
  Wait(1);
  ASSERT_TRUE(IsPlaying());
  const QStringList voices = SetVoices();
  ASSERT_GE(voices.size(), 4);
  const Rows bodies = http().BodiesSentTo(kSetPath);
  ASSERT_EQ(bodies.size(), 1);
  EXPECT_EQ(bodies[0].Text("slide_detail_multy"), SlideOfRow(2) + "," + SlideOfRow(0));
  // Tick boxes are locked during a run. A box that is out of sight also satisfies this.
  EXPECT_FALSE(Sees("checkStage1") && Probe::IsTappable(At("checkStage1")));

  // The bound grows with the set: four voices give at most 32 seconds.
  WaitUntilStopped(voices.size() * kLongestVoiceSeconds);
  EXPECT_FALSE(IsPlaying());
  const auto speech = Speech();
  ExpectSameVoices(NamesOf(speech), voices);
  for (const auto& voice : speech) {
    EXPECT_EQ(voice->group, MixerGroup::Speed10);
    // Each voice has sounded to its end and was not cut short by the next one.
    EXPECT_GE(voice->seconds_played, voice->clip->Seconds());
  }
  EXPECT_TRUE(Probe::IsTappable(At("checkStage1")));

  // The same set plays again without a request, from the start.
  Tap(kPlay);
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo(kSetPath).size(), 1);
  EXPECT_TRUE(Speech().back()->clip->name.endsWith(voices.front()));
}

TEST_P(Listening, RepeatSlowMuteAndStopReachTheSpeaker) {
  OpenListening(GetParam());
  Tap("checkStage0");
  Tap("MainVoiceMenu/SpeedSlow");
  EXPECT_EQ(main_voice_list_control::Current().SpeakSpeed, Speed::Slow);
  // The speed is shared: choosing it in the main menu also sets the toggle of the sentence view's
  // menu.
  EXPECT_TRUE(Scene::Object("SubVoiceMenu")["SpeedSlow"].Get<Toggle>()->IsOn());
  EXPECT_FALSE(At("MainVoiceMenu/SpeedNormal").Get<Toggle>()->IsOn());

  // Muting does not keep voices from the speaker; they arrive there with a gain of 0, which is why
  // they can still be counted.
  Tap("MainVoiceMenu/btnSpeack");
  // Repeat starts the run itself. A tap on kPlay after it would stop the run again.
  Tap("MainVoiceMenu/btnRepeat");
  Wait(1);
  ASSERT_TRUE(IsPlaying());
  const QStringList voices = SetVoices();
  const int passes = 2;
  // Waits for one voice more than two full passes, which proves that a third has begun: with four
  // voices, until nine are heard.
  for (int waited = 0; Speech().size() <= size_t(voices.size() * passes) && waited < 200; ++waited)
    Wait(1);
  const auto looped = Speech();
  ASSERT_GT(looped.size(), size_t(voices.size() * passes));
  QStringList expected;
  // Three passes are listed and then trimmed to what was heard, so nine voices are compared with
  // the first nine of twelve names.
  for (int pass = 0; pass <= passes; ++pass) expected << voices;
  ExpectSameVoices(NamesOf(looped), expected.mid(0, int(looped.size())));
  for (const auto& voice : looped) {
    EXPECT_EQ(voice->group, MixerGroup::Speed5);
    EXPECT_EQ(voice->gain, 0);
  }

  // Stop cuts the sounding voice off; nothing follows it, and repeat is off.
  Wait(0.2);
  const size_t heard = Speech().size();
  Tap(kPlay);
  EXPECT_FALSE(IsPlaying());
  EXPECT_FALSE(main_voice_list_control::Current().IsRepeatPlay);
  // Long enough for a following voice to have shown up, had the run gone on.
  Wait(kLongestVoiceSeconds);
  EXPECT_EQ(Speech().size(), heard);
  EXPECT_TRUE(Speech().back()->HasEnded());

  // Play goes on with the voice that was cut off, unless it was the last.
  const int cut = int(heard - 1) % voices.size();
  Tap("MainVoiceMenu/btnSpeack");
  Tap(kPlay);
  Wait(1);
  ASSERT_EQ(Speech().size(), heard + 1);
  // With four voices and nine heard, cut is 8 % 4 = 0 and voice 0 plays again. With twelve heard,
  // cut is 3, the last, and play starts over at 0.
  const QString resumed = voices[cut == voices.size() - 1 ? 0 : cut];
  EXPECT_TRUE(Speech().back()->clip->name.endsWith(resumed));
  EXPECT_EQ(Speech().back()->gain, 1);
  Tap(kPlay);
}

TEST_P(Listening, BackAndForwardMoveTheOnlyTickAndPlayIt) {
  OpenListening(GetParam());
  // In this scene the tag ActiveSlide is carried by the tick boxes of the lists.
  auto ticked = [] {
    QStringList rows;
    for (Element* box : Scene::FindTagged("ActiveSlide")) {
      if (box->Get<Toggle>()->IsOn()) rows << box->Name();
    }
    return rows;
  };
  Tap("checkStage0");
  // There is no row before the first, so the tick stays and no run starts.
  Tap("MainVoiceMenu/btnBack");
  EXPECT_EQ(ticked(), QStringList{"checkStage0"});
  EXPECT_FALSE(IsPlaying());

  Tap("MainVoiceMenu/btnFoward");
  EXPECT_EQ(ticked(), QStringList{"checkStage1"});
  EXPECT_TRUE(IsPlaying());
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo(kSetPath).back().Text("slide_detail_multy"), SlideOfRow(1));
  const QStringList voices = SetVoices();
  ASSERT_FALSE(Speech().empty());
  EXPECT_TRUE(Speech().back()->clip->name.endsWith(voices.front()));

  // Two ticks leave back and forward off.
  Tap(kPlay);
  // The run was stopped just before, because the boxes do not react during play.
  Tap("checkStage2");
  EXPECT_FALSE(Probe::IsTappable(At("MainVoiceMenu/btnFoward")));
  EXPECT_TRUE(Probe::IsTappable(At(kPlay)));
  // Also once the two have played and stopped.
  Tap(kPlay);
  Wait(1);
  Tap(kPlay);
  for (const char* button : {"MainVoiceMenu/btnBack", "MainVoiceMenu/btnFoward"}) {
    EXPECT_FALSE(Probe::IsTappable(At(button))) << button;
    EXPECT_NE(At(button)["Icon"].Tint(), kWhite) << button;
  }
  // A new level empties the selection.
  At("LevelDropdown").Get<Dropdown>()->SetValue(1);
  Wait(1);
  EXPECT_TRUE(ticked().isEmpty());
  EXPECT_FALSE(Probe::IsTappable(At(kPlay)));
}

TEST_P(Listening, TheSentenceViewPlaysFromTheChosenRowAndStopsWhenLeft) {
  OpenListening(GetParam());
  Tap("SlideVoiceItem10/btnVoice");
  WaitFor("VoiceItem2/btnSelectVoiceItem");
  Tap("VoiceItem2/btnSelectVoiceItem");
  // Marks the end of the earlier speech, so that Speech()[before] is the first voice of this run.
  const size_t before = Speech().size();
  Tap("SubVoiceMenu/btnPlay");
  Wait(0.5);
  ASSERT_GT(Speech().size(), before);
  const Rows& sentences =
      Scene::Get<sub_voice_load_control>("VoiceListView").Voice_Data_Dictionay_Cache;
  EXPECT_TRUE(Speech()[before]->clip->name.endsWith(sentences[2].Text("voice_name")));
  EXPECT_TRUE(At("VoiceItem2/btnPlay").IsShown());

  // A row tapped during a run changes nothing; repeat plays the row again and again.
  auto& menu = Scene::Get<sub_play_menu_control>("SubVoiceMenu");
  Tap("VoiceItem0/btnSelectVoiceItem");
  // SeletedItemIndex is the row chosen by the learner, while CurrentItemIndex, used below, is the
  // row the run has reached.
  EXPECT_EQ(menu.SeletedItemIndex, 2);
  Tap("SubVoiceMenu/btnRepeat");
  // Read after repeat is on, since from then on the run stays on this row.
  const QString repeated = sentences[menu.CurrentItemIndex].Text("voice_name");
  const size_t from = Speech().size();
  Wait(3 * kLongestVoiceSeconds);
  ASSERT_GE(Speech().size(), from + 2);
  for (size_t index = from; index < Speech().size(); ++index)
    EXPECT_TRUE(Speech()[index]->clip->name.endsWith(repeated));

  // The back key leaves the view and ends the run there.
  Back();
  EXPECT_FALSE(Sees("VoiceListView/VoiceListViewTitle"));
  const size_t heard = Speech().size();
  Wait(kLongestVoiceSeconds);
  EXPECT_EQ(Speech().size(), heard);
  EXPECT_TRUE(Speech().back()->HasEnded());
  EXPECT_FALSE(Scene::Get<sub_play_menu_control>("SubVoiceMenu").IsVoicePlay);

  // The last list has no next-list button; the one before it opens it.
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
}

TEST_P(Listening, AFailedSetStopsTheMenuAndARefusedListLeavesNoLoadingView) {
  OpenListening(GetParam());
  http().Answer(kSetPath, JsonReply(R"({"result":"-1"})"));
  Tap("checkStage0");
  Tap(kPlay);
  Wait(1);
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(Speech().empty());
  // Takes the canned answer away before the second case sets its own.
  http().stand_in = {};

  http().Answer("/voice/get/list", JsonReply(R"({"result":"-1"})"));
  At("LevelDropdown").Get<Dropdown>()->SetValue(1);
  Wait(1);
  EXPECT_FALSE(Sees("LoadingView"));
  EXPECT_TRUE(Sees("checkStage0"));
}

TEST_P(Listening, StopCancelsAVoiceStillOnItsWayAndTheBackKeyWaitsForTheStop) {
  OpenListening(GetParam());
  // Holds back the sound files only, so the run has begun but nothing can sound yet.
  http().Delay(".wav");
  Tap("checkStage0");
  Tap(kPlay);
  Wait(1);
  Back();
  // The back key is ignored while the run is on; it works further down, after the stop.
  EXPECT_EQ(Scene::ActiveName(), "7_voice");
  Tap(kPlay);
  // The held files may arrive now, after the stop, and must stay silent.
  http().Restore();
  Wait(kLongestVoiceSeconds);
  EXPECT_TRUE(Speech().empty());
  EXPECT_FALSE(IsPlaying());

  // The screen stays awake here only; the help came on the first visit only.
  EXPECT_TRUE(Screen::NeverSleeps());
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
  EXPECT_FALSE(Screen::NeverSleeps());
  CloseGreetings();
  Tap("btnVoice");
  WaitFor("checkStage0");
  EXPECT_FALSE(Sees("WindowVoicePopUp/btnClose"));
}

TEST_P(Listening, TheNextListTakesOverTheSentenceViewAndEndsItsRun) {
  OpenListening(GetParam());
  // Has to be set before the view opens. Without the kana line the two remaining texts sit at 50
  // and -50.
  SetKatakanaHidden("Y");
  Tap("SlideVoiceItem10/btnVoice");
  WaitFor("VoiceItem0/btnSelectVoiceItem");
  EXPECT_EQ(Text("VoiceItem0/voice_kana"), "");
  EXPECT_EQ(At("VoiceItem0/voice_hangul").Position().y(), 50);
  EXPECT_EQ(At("VoiceItem0/voice_japanese").Position().y(), -50);
  Tap("SubVoiceMenu/btnPlay");
  Wait(0.5);
  ASSERT_FALSE(Speech().empty());

  Tap("btnNextSlide");
  // Counted right after the tap, so any voice that starts later shows up as a difference.
  const size_t heard = Speech().size();
  WaitFor("VoiceItem0/btnSelectVoiceItem");
  EXPECT_EQ(Text("VoiceListViewTitle"),
            main_voice_list_control::Current().Slide_Data_local_Cache[1].Text("slide_title"));
  EXPECT_FALSE(Scene::Get<sub_play_menu_control>("SubVoiceMenu").IsVoicePlay);
  Wait(kLongestVoiceSeconds);
  EXPECT_EQ(Speech().size(), heard);

  // On the first row back does nothing; a row tapped while stopped is where play begins.
  Tap("SubVoiceMenu/btnBack");
  EXPECT_EQ(Scene::Get<sub_play_menu_control>("SubVoiceMenu").SeletedItemIndex, 0);
  Tap("SubVoiceMenu/btnFoward");
  EXPECT_EQ(Scene::Get<sub_play_menu_control>("SubVoiceMenu").SeletedItemIndex, 1);
  EXPECT_TRUE(Scene::Object("VoiceItem1")["PlayBackImage"].IsShown());
  EXPECT_FALSE(Scene::Object("VoiceItem0")["PlayBackImage"].IsShown());
}

TEST_P(Listening, ALevelWithoutListsSaysSoAndOffersEveryLevelLast) {
  OpenListening(GetParam());
  auto& levels = *At("LevelDropdown").Get<Dropdown>();
  EXPECT_EQ(levels.Options().back(), Message("056"));
  http().Answer("/voice/get/list", JsonReply(R"({"result":"OK","data":[]})"));
  // The last option stands for every level, and the request carries level_seq 0 for it, not the
  // option's index.
  levels.SetValue(int(levels.Options().size()) - 1);
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo("/voice/get/list").back().Number("level_seq"), 0);
  EXPECT_TRUE(Sees("NodataFound"));
  EXPECT_FALSE(Sees("checkStage0"));
  EXPECT_FALSE(Probe::IsTappable(At(kPlay)));
}

TEST_P(Listening, SelectAllTicksEveryListInRowOrderAndUntickingAllTurnsTheMenuOff) {
  OpenListening(GetParam());
  Tap("checkStageAll");
  const Rows& slides = main_voice_list_control::Current().Slide_Data_local_Cache;
  QStringList every;
  for (const Record& slide : slides) every << slide.Id("slide_detail_seq");
  Tap(kPlay);
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo(kSetPath).back().Text("slide_detail_multy"), every.join(','));
  EXPECT_FALSE(Probe::IsTappable(At("MainVoiceMenu/btnFoward")));
  // Stops the run first, as the tick boxes are locked while it lasts.
  Tap(kPlay);
  Tap("checkStageAll");
  EXPECT_FALSE(Probe::IsTappable(At(kPlay)));
}

TEST_P(Listening, LeavingByATabDuringPlayGivesTheMusicBack) {
  OpenListening(GetParam());
  Tap("checkStage0");
  Tap(kPlay);
  Wait(1);
  ASSERT_TRUE(IsPlaying());
  // The run silences the music. The tab is then tapped without stopping first, so leaving the
  // scene has to bring the music back.
  EXPECT_FALSE(Scene::Get<AudioSource>("MainSound").IsPlaying());
  Tap("btnMypage");
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "4_mypage");
  EXPECT_TRUE(Scene::Get<AudioSource>("MainSound").IsPlaying());
}

// Runs each test once for each phone that EveryEdition returns, with EditionName supplying the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(, Listening, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
