// The voice pages of the first stage, played by taps, with takes heard by the real recogniser.
#include <QDir>
#include <QFile>
#include <QUrl>
#include <span>

#include "core/cache/server_data_collection.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "lesson/player/page_kinds.h"
#include "lesson/player/slide_load_control.h"
#include "platform/audio/audio_capture.h"
#include "platform/device/devices.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/scene/stage.h"
#include "tests/support/journey.h"
#include "tests/support/tones.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// The steps of the first stage: the phrase lists and the video, speaking, voice practice.
constexpr int kListsAndVideo = 0;
constexpr int kSpeaking = 1;
constexpr int kVoicePractice = 2;

constexpr char kPassed[] = "/slide2/complete/success";
constexpr char kFailed[] = "/slide2/complete/fail";
constexpr char kSkipped[] = "/slide2/complete/skip";
constexpr char kSpoken[] = "/slide9/complete/info";

class VoicePages : public EditionJourney {
 protected:
  void OpenStep(int index) {
    Enter(GetParam());
    GoToStep(index);
  }

  void GoToStep(int index) {
    Tap("LevelInfoItem1/LevelImage");
    Tap("Stage_ChildInstance4");
    for (int step = 0; step < index; ++step) SwipeLeft();
    Tap(QString("Step%1/btnStart").arg(index));
    Wait(1);
  }

  Record SlideRecord(int page) const {
    const Rows slides = GetSlideDataFromCache(slide_load_control::Current().RequestStepSeq);
    return slides.at(size_t(page));
  }

  // The model voice of a page, said into the microphone during the next take.
  QString VoiceOf(int page) const { return ContentFile(SlideRecord(page).Text("voice_name1")); }

  QString Write(const QString& name, const AudioClip& clip) {
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(SaveWav(path, clip));
    return path;
  }

  // Records for `seconds` and stops; the check then runs to its end.
  void TakeOn(const QString& page, const QString& wav, double seconds = 2.5) {
    if (!wav.isEmpty()) Require(app().Say(wav));
    Tap(page + "/btnRecordStart");
    Wait(seconds);
    Tap(page + "/btnRecordStart");
    Wait(3);
  }

  // Also while the page is out of sight.
  static Element& OnPage(const QString& page, const QString& name) {
    Element* found = Scene::Object(page).Find(name);
    if (found == nullptr) throw std::runtime_error((page + " has no " + name).toStdString());
    return *found;
  }

  // A row of the summary page, whether its parts are shown or not.
  static Element& Row(int row, const QString& name) {
    Element& summary = Scene::Object("Slide3");
    return *summary["ParentObject"].Children().at(size_t(row))->Find(name);
  }

  // Taps the next button and waits for the page to glide in.
  void TurnFrom(const QString& page) {
    Tap(page + "/RightButton");
    Wait(1.5);
  }

  int Sent(const char* path) const { return int(http().BodiesSentTo(path).size()); }

  void Require(const Failure& failure) const {
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  }
};

TEST_P(VoicePages, ATakeIsGradedLetterByLetterAndReportedUntilItPasses) {
  OpenStep(kVoicePractice);
  const QString page = "Slide0";
  EXPECT_TRUE(At(page + "/SlideTenplate2View_Help1").IsOpen());
  Tap("WindowVoiceHelp/btnClose");

  // The voice of 이유 heard for 우유: the first letter is wrong. It is graded as soon as the
  // answer comes, not at the end of the second in which it came.
  Require(app().Say(VoiceOf(2)));
  Tap(page + "/btnRecordStart");
  Wait(2.5);
  ASSERT_EQ(app().Tap(page + "/btnRecordStart"), "");
  app().Wait(0.5);
  EXPECT_EQ(Text(page + "/MyVoiceText"), "이유");
  Wait(2.5);
  EXPECT_TRUE(OnPage("SlideVoiceFailView", "VoiceCheckResult").Text().contains("우유"));
  ASSERT_EQ(Sent(kFailed), 1);
  const Record report = http().BodiesSentTo(kFailed).front();
  const Record expected{{"user_slide_seq", "0"},
                        {"user_seq", QString::number(GetUserSeq())},
                        {"slide_detail_seq", "83"},
                        {"step_seq", slide_load_control::Current().RequestStepSeq},
                        {"stage_seq", "4"}};
  EXPECT_EQ(report.ToString(), expected.ToString());
  EXPECT_TRUE(At(page + "/SlideTenplate2View_Help4").IsOpen());
  EXPECT_EQ(At(page + "/CompleteImage").Sprite(), "Character/voice_fail");
  EXPECT_EQ(At(page + "/slide_hangul1_Image1").Tint(), (Rgb{255, 0, 0}));

  TakeOn(page, VoiceOf(0));
  EXPECT_EQ(Text(page + "/MyVoiceText"), "우유");
  EXPECT_EQ(Sent(kPassed), 1);
  EXPECT_EQ(At(page + "/CompleteImage").Sprite(), "Character/voice_success");
  EXPECT_EQ(At(page + "/slide_hangul1_Image1").Tint(), (Rgb{0, 0, 255}));
  EXPECT_TRUE(ClientOperationHistory::IsOperation(ClientOperationHistory::kSlideReports, "83"));
  EXPECT_FALSE(Sees(page + "/voice_skip_button"));

  // Graded and toasted still, but no longer reported.
  TakeOn(page, VoiceOf(2));
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 2);

  // The summary after the three pages shows the result and the own take.
  TurnFrom(page);
  TurnFrom("Slide1");
  TurnFrom("Slide2");
  EXPECT_TRUE(Row(0, "CompleteImageIcon").IsShown());
  EXPECT_EQ(Row(0, "CompleteImageIcon").Sprite(), "Character/voice_success");
  EXPECT_TRUE(Sees("Slide3/btnMyVoice[0]"));
  EXPECT_FALSE(Row(1, "btnMyVoice").IsShown());
  const size_t played = app().speaker().played.size();
  Tap("Slide3/btnMyVoice");
  Tap("Slide3/btnVoice[1]");  // Waits for the first voice.
  EXPECT_EQ(app().speaker().played.size(), played + 1);
}

TEST_P(VoicePages, SilenceIsNotGradedAndAPageLeftMidTakeLetsTheMicrophoneGo) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");
  TakeOn("Slide0", Write("silence.wav", Tone(0, 2)));
  DismissMessage("E017");
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 0);
  EXPECT_FALSE(QFile::exists(folder_.filePath("phone/cache/audio/slide_template2_83_myvoice.wav")));

  // A reply that comes after the page has gone changes nothing.
  Require(app().Say(VoiceOf(0)));
  Tap("Slide0/btnRecordStart");
  Wait(1);
  http().Delay("/speech");
  Tap("Slide0/btnRecordStart");
  Wait(0.5);
  EXPECT_TRUE(Scene::Object("SlideVoicetestingView").IsOpen());
  Back();
  EXPECT_FALSE(Scene::Object("SlideVoicetestingView").IsOpen());
  http().Restore();
  Wait(2);
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 0);

  // Recording, then turning the page.
  Tap("Step2/btnStart");
  Tap("WindowVoiceHelp/btnClose");
  Tap("Slide0/btnRecordStart");
  Wait(1);
  EXPECT_TRUE(app().microphone().IsOpen());
  SwipeLeft();
  Wait(1.5);
  EXPECT_FALSE(app().microphone().IsOpen());
  EXPECT_TRUE(OnPage("Slide0", "MicImage").IsShown());
}

TEST_P(VoicePages, ATakeHasOneTimerAndALateFailureDoesNotUndoASuccess) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");

  // While the model voice plays, the record button takes no press.
  ASSERT_EQ(app().Tap("Slide0/btnVoice1"), "");
  app().Wait(0.25);
  ASSERT_EQ(app().Tap("Slide0/btnRecordStart"), "");
  Wait(0.5);
  EXPECT_FALSE(app().microphone().IsOpen());
  Wait(2);

  // A second press while the take is starting is not taken.
  app().Tap("Slide0/btnRecordStart");
  app().Wait(0.25);
  app().Tap("Slide0/btnRecordStart");
  Wait(2.5);
  EXPECT_TRUE(app().microphone().IsOpen());
  EXPECT_TRUE(Text("Slide0/StatusText").endsWith("00:02"))
      << Text("Slide0/StatusText").toStdString();
  Tap("Slide0/btnRecordStart");
  Wait(3);
  DismissMessage("E017");

  // The failure is acknowledged only after the success that followed it.
  http().Delay(kFailed);
  TakeOn("Slide0", VoiceOf(2));
  TakeOn("Slide0", VoiceOf(0));
  http().Restore();
  Wait(1);
  EXPECT_EQ(Sent(kFailed), 1);
  EXPECT_EQ(Sent(kPassed), 1);
  EXPECT_EQ(At("Slide0/CompleteImage").Sprite(), "Character/voice_success");

  // The timer counts to 10 seconds and the take is dropped when it gets there.
  ASSERT_EQ(app().Tap("Slide0/btnRecordStart"), "");
  app().Wait(0.3 + 9.9);
  EXPECT_TRUE(Text("Slide0/StatusText").endsWith("00:09"))
      << Text("Slide0/StatusText").toStdString();
  app().Wait(0.2);
  EXPECT_FALSE(app().microphone().IsOpen());
  EXPECT_NE(OnPage("Slide0", "HearIcon").Tint(), kWhite);
  DismissMessage("E018");
}

TEST_P(VoicePages, ATakeThatCannotBeSavedIsNotChecked) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");
  ASSERT_TRUE(QDir().mkpath(folder_.filePath("phone/cache/audio/slide_template2_83_myvoice.wav")));
  TakeOn("Slide0", VoiceOf(0));
  DismissMessage("E017");
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 0);
}

TEST_P(VoicePages, APhoneWithoutAMicrophoneSaysSoAndRecordsNothing) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");
  const std::shared_ptr<Microphone> microphone = std::exchange(CurrentDevices().microphone, {});
  Tap("Slide0/btnRecordStart");
  Wait(1);
  DismissMessage("E021");
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 0);
  CurrentDevices().microphone = microphone;
  // Once it is there again, a take is made as usual.
  TakeOn("Slide0", VoiceOf(0));
  EXPECT_EQ(Sent(kPassed), 1);
}

TEST_P(VoicePages, ACheckWithoutAnAnswerGivesUpInTimeAndALateAnswerChangesNothing) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");
  http().Delay("/speech");
  Require(app().Say(VoiceOf(0)));
  Tap("Slide0/btnRecordStart");
  Wait(2);
  ASSERT_EQ(app().Tap("Slide0/btnRecordStart"), "");
  // The capture runs on for 0.3 s, then the check waits 16 s.
  app().Wait(16.2);
  EXPECT_TRUE(Scene::Object("SlideVoicetestingView").IsOpen());
  app().Wait(0.2);
  EXPECT_FALSE(Scene::Object("SlideVoicetestingView").IsOpen());
  DismissMessage("E020");
  http().Restore();
  Wait(1);
  EXPECT_EQ(Sent(kFailed) + Sent(kPassed), 0);
  EXPECT_FALSE(OnPage("Slide0", "MyVoiceText").IsShown());

  // The speaking page waits 3.3 s, after 0.1 s more of capture, and then goes by loudness alone.
  Tap("Slide0/btnBack");
  Wait(1);
  Tap("Step1/btnStart");
  Wait(1);
  http().Delay("/speech");
  Require(app().Say(Write("tone.wav", Tone(300, 2))));
  Tap("Slide0/btnRecordStart");
  Wait(2);
  ASSERT_EQ(app().Tap("Slide0/btnRecordStart"), "");
  // The record button is ready again once the take is saved, while the check goes on.
  app().Wait(0.3);
  EXPECT_TRUE(Scene::Object("SlideVoicetestingView").IsOpen());
  EXPECT_TRUE(OnPage("Slide0", "MicImage").IsShown());
  EXPECT_EQ(OnPage("Slide0", "StatusText").Text(), "");
  EXPECT_EQ(OnPage("Slide0", "btnRecordStart").Sprite(), "Sound/rectangle_33");
  app().Wait(3.0);
  EXPECT_FALSE(OnPage("Slide0", "CompleteImage").IsShown());
  app().Wait(0.2);
  EXPECT_TRUE(OnPage("Slide0", "CompleteImage").IsShown());
  http().Restore();
  Wait(1);
  EXPECT_EQ(Sent(kSpoken), 1);
}

TEST_P(VoicePages, ABookmarkIsAddedAndRemovedAndASkipMovesOn) {
  OpenStep(kVoicePractice);
  Tap("WindowVoiceHelp/btnClose");
  TurnFrom("Slide0");
  const QString page = "Slide1";
  EXPECT_EQ(Text(page + "/btnWordAdd"), Message("007"));

  http().Answer("/myword/update/info", JsonReply(R"({"result":"-1"})"));
  Tap(page + "/btnWordAdd");
  Tap("WindowOkCancelPopUp/btnOK");
  DismissMessage("E001");
  EXPECT_EQ(Text(page + "/btnWordAdd"), Message("007"));
  http().stand_in = {};

  Tap(page + "/btnWordAdd");
  Tap("WindowOkCancelPopUp/btnOK");
  DismissMessage("M009");
  EXPECT_EQ(Text(page + "/btnWordAdd"), Message("006"));
  EXPECT_EQ(http().BodiesSentTo("/myword/update/info").back().Text("user_myword_oper"), "I");

  Tap(page + "/btnWordAdd");
  Tap("WindowOkCancelPopUp/btnOK");
  DismissMessage("M010");
  EXPECT_EQ(Text(page + "/btnWordAdd"), Message("007"));
  const Record removal = http().BodiesSentTo("/myword/delete/info").back();
  EXPECT_EQ(removal.Text("user_myword_seq"), "0");
  EXPECT_EQ(removal.Text("slide_detail_seq"), SlideRecord(1).Id("slide_detail_seq"));

  // A skip acknowledged after the learner has turned back leaves them where they are.
  http().Delay(kSkipped);
  Tap(page + "/voice_skip_button");
  Tap(page + "/LeftButton");
  Wait(1.5);
  http().Restore();
  Wait(1);
  EXPECT_EQ(slide_load_control::Current().current_slide, 0);
  EXPECT_TRUE(OnPage(page, "SkipImage").IsShown());
  TurnFrom("Slide0");
  EXPECT_FALSE(Sees(page + "/voice_skip_button"));
  EXPECT_EQ(Sent(kSkipped), 1);
  TurnFrom(page);
  EXPECT_EQ(slide_load_control::Current().current_slide, 2);

  // The summary is rebuilt by the next skip while one of its voices plays.
  http().Delay(kSkipped);
  Tap("Slide2/voice_skip_button");
  TurnFrom("Slide2");
  EXPECT_TRUE(Row(1, "SkipImageIcon").IsShown());
  EXPECT_FALSE(Row(1, "CompleteImageIcon").IsShown());
  const size_t played = app().speaker().played.size();
  ASSERT_EQ(app().Tap("Slide3/btnVoice[0]"), "");
  app().Wait(0.3);
  http().Restore();
  app().Wait(0.05);
  EXPECT_TRUE(Row(2, "SkipImageIcon").IsShown());
  ASSERT_EQ(app().Tap("Slide3/btnVoice[1]"), "");
  Wait(0.5);
  EXPECT_EQ(app().speaker().played.size(), played + 2);
}

TEST_P(VoicePages, AnythingHeardOrLoudEnoughIsSpokenAndALongTakeIsKeptWhole) {
  OpenStep(kSpeaking);
  EXPECT_TRUE(At("Slide0/SlideTenplate9View_Help1").IsOpen());
  Tap("Slide0/btnVoice1");
  EXPECT_TRUE(At("Slide0/SlideTenplate9View_Help2").IsOpen());
  Wait(2);

  TakeOn("Slide0", Write("tone.wav", Tone(300, 2)), 2);
  EXPECT_TRUE(At("Slide0/CompleteImage").IsShown());
  ASSERT_EQ(Sent(kSpoken), 1);
  EXPECT_EQ(http().BodiesSentTo(kSpoken).front().Text("slide_detail_seq"), "53");
  EXPECT_TRUE(At("Slide0/SlideTenplate9View_Help3").IsOpen());

  TurnFrom("Slide0");
  TakeOn("Slide1", Write("silence.wav", Tone(0, 2)), 2);
  DismissMessage("E017");
  EXPECT_EQ(Sent(kSpoken), 1);

  // Four seconds of speech after a pause: more than the slide used to keep.
  AudioClip take = *LoadClipFile(VoiceOf(1));
  take.samples.insert(take.samples.begin(), size_t(take.frequency * 3), 0.F);
  TakeOn("Slide1", Write("long.wav", take), 3.8);
  EXPECT_EQ(Sent(kSpoken), 2);
  const Clip saved =
      LoadClipFile(folder_.filePath("phone/cache/audio/slide_template9_" +
                                    SlideRecord(1).Id("slide_detail_seq") + "_myvoice.wav"));
  ASSERT_TRUE(saved);
  EXPECT_GT(saved->Seconds(), 3.5);

  Tap("Slide1/btnRecordStart");
  Wait(6);
  DismissMessage("E018");
}

TEST_P(VoicePages, AListPlaysOneVoiceAtATimeAndTheVideoCompletesItsStep) {
  OpenStep(kListsAndVideo);
  TurnFrom("Slide0");
  TurnFrom("Slide1");
  const std::vector<Element*> rows = At("Slide2/ParentObject").Children();
  EXPECT_EQ(rows.size(), 6U);
  EXPECT_EQ(Text("Slide2/voice_hangul[0]"), "ㅏ");
  const size_t played = app().speaker().played.size();
  Tap("Slide2/btnVoice[0]");
  Tap("Slide2/btnVoiceSlow[1]");
  EXPECT_EQ(app().speaker().played.size(), played + 1);

  for (int page = 2; page < 5; ++page) TurnFrom(QString("Slide%1").arg(page));
  EXPECT_EQ(Sent("/step/complete/info"), 0);
  Tap("Slide5/btnYoutube");
  EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::LandscapeLeft);
  EXPECT_EQ(Sent("/step/complete/info"), 1);
  Back();
  EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Portrait);
  EXPECT_TRUE(Sees("Step0/btnStart"));
}

// The parts of a voice page that a learner reads or taps. None may lie over another.
constexpr const char* kVoicePageParts[] = {
    "SlideTitle",    "btnWordAdd",     "btnVoice1",           "btnVoice1Slow",
    "CompleteImage", "SkipImage",      "SlidePronounceBlock", "SlideDesc1",
    "SlideImage1",   "MyVoiceTitle",   "MyVoiceText",         "btnHelp",
    "btnHear",       "btnRecordStart", "voice_skip_button",   "BottomBackImage"};
constexpr const char* kPhraseParts[] = {"slide_pronounce1", "slide_hangul1_Image1", "slide_kana"};

// Pages with phrases and descriptions longer than the first stage has.
class RoomyVoicePages : public VoicePages {
 protected:
  struct Phrase {
    const char* hangul;
    const char* reading;
    const char* description;
  };

  void OpenWith(const std::vector<Phrase>& phrases) {
    Enter(GetParam());
    http().alteration = [phrases](const HttpRequest& request, HttpResponse& response) {
      if (!QUrl(request.url).path().endsWith("/slide/get/list")) return;
      Record reply = Record::Parse(QString::fromUtf8(response.body));
      Rows slides = reply.List("data");
      size_t next = 0;
      for (Record& slide : slides) {
        if (!PageKind(slide).IsVoicePractice() || next == phrases.size()) continue;
        const Phrase& phrase = phrases[next++];
        slide.Set("slide_text1", phrase.hangul)
            .Set("pronounce1", phrase.reading)
            .Set("slide_desc1", phrase.description);
      }
      reply.Set("data", slides);
      response.body = reply.ToString().toUtf8();
    };
    GoToStep(kVoicePractice);
  }

  static QRectF RectOf(Element& element) { return Probe::VisibleRect(element); }

  // Every pair of the named parts below `page` that overlap on screen.
  static QStringList Overlaps(const QString& page, std::span<const char* const> names) {
    std::vector<std::pair<QString, QRectF>> shown;
    for (const char* name : names) {
      Element* part = Scene::Object(page).Find(name);
      if (part == nullptr || !part->IsShown()) continue;
      const QRectF rect = RectOf(*part);
      if (!rect.isEmpty()) shown.emplace_back(name, rect);
    }
    QStringList overlaps;
    for (size_t a = 0; a < shown.size(); ++a) {
      for (size_t b = a + 1; b < shown.size(); ++b) {
        if (shown[a].second.intersects(shown[b].second))
          overlaps << shown[a].first + " and " + shown[b].first;
      }
    }
    return overlaps;
  }

  // Whether the hand's finger points at the control: a short way on from the tip of the raised
  // finger of its picture, in the direction that the hand's turn gives it, lies on the control.
  static bool PointsAt(Element& hand, const QRectF& control) {
    constexpr double kFingertipX = 100.0 / 256;
    constexpr double kFingertipY = 28.0 / 256;
    constexpr double kReach = 60;
    const Node& node = hand.node();
    const QPointF tip(kFingertipX * node.width(), kFingertipY * node.height());
    const auto on_screen = [&](QPointF point) {
      return node.mapToItem(&Stage::Current().screen_node(), point);
    };
    const QPointF from = on_screen(tip);
    const QPointF step = on_screen(tip - QPointF(0, 1)) - from;
    for (double way = 0; way <= kReach; ++way) {
      if (control.contains(from + way * step)) return true;
    }
    return false;
  }

  // What the tip on show covers: its note may cover nothing, its hand only the control that it
  // points at, and never a badge; and its finger must point at that control.
  static QStringList TipCovers(const QString& page, int step, const QString& target) {
    Element& tip = Scene::Object(page)["SlideTenplate2View_Help" + QString::number(step)];
    QStringList covered;
    if (!tip.IsOpen()) return {"nothing: tip " + QString::number(step) + " is not on show"};
    const QRectF note = RectOf(tip["TipNote"]);
    const QRectF hand = RectOf(tip["TipHand"]);
    if (!PointsAt(tip["TipHand"], RectOf(Scene::Object(page)[target])))
      covered << "the hand points beside " + target;
    for (const char* name : kVoicePageParts) {
      Element& part = Scene::Object(page)[name];
      const QRectF rect = part.IsShown() ? RectOf(part) : QRectF();
      if (rect.intersects(note)) covered << QString("the note covers ") + name;
      if (rect.intersects(hand) && name != target) covered << QString("the hand covers ") + name;
    }
    for (Element* badge : Scene::Object(page).FindAll("NumberText")) {
      if (RectOf(*badge).intersects(hand) || RectOf(*badge).intersects(note))
        covered << "the tip covers badge " + badge->Text();
    }
    return covered;
  }
};

TEST_P(RoomyVoicePages, PartsOfAVoicePageLieApartBeforeAndAfterATake) {
  OpenWith({{"안녕하세요!", "annyeonghaseyo",
             "What you say to greet anyone at any time of day, a friend or someone you have just "
             "met.\nBow a little as you say it."},
            {"커피 한 잔 주세요.", "keopi han jan juseyo",
             "Ordering at a cafe counter.\nThe counter word 잔 is for cups and glasses."}});
  Tap("WindowVoiceHelp/btnClose");
  // "What we heard" stands from the start.
  EXPECT_TRUE(Sees("Slide0/MyVoiceTitle"));
  EXPECT_EQ(Text("Slide0/MyVoiceTitle"), Message("027"));
  EXPECT_THAT(Overlaps("Slide0", kVoicePageParts), testing::IsEmpty());
  EXPECT_THAT(TipCovers("Slide0", 1, "btnVoice1"), testing::IsEmpty());
  Tap("Slide0/btnHelp");
  Tap("WindowVoiceHelp/btnClose");
  EXPECT_THAT(TipCovers("Slide0", 2, "btnHear"), testing::IsEmpty());
  Tap("Slide0/btnVoice1");
  Wait(2);
  EXPECT_THAT(TipCovers("Slide0", 3, "btnRecordStart"), testing::IsEmpty());
  TakeOn("Slide0", VoiceOf(0));
  EXPECT_THAT(Overlaps("Slide0", kVoicePageParts), testing::IsEmpty());
  EXPECT_THAT(Overlaps("Slide0", kPhraseParts), testing::IsEmpty());
  EXPECT_THAT(TipCovers("Slide0", 4, "btnHear"), testing::IsEmpty());
  Tap("Slide0/btnHear");
  Wait(2);
  EXPECT_THAT(TipCovers("Slide0", 5, "btnWordAdd"), testing::IsEmpty());
  TurnFrom("Slide0");
  TakeOn("Slide1", VoiceOf(0));
  EXPECT_THAT(Overlaps("Slide1", kVoicePageParts), testing::IsEmpty());
  EXPECT_THAT(Overlaps("Slide1", kPhraseParts), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RoomyVoicePages, testing::ValuesIn(EveryEdition()), EditionName);

// With readings hidden, a row's phrase and meaning leave as much room above them as below.
TEST_P(VoicePages, WithoutReadingsListRowsStandInTheMiddle) {
  const auto expect_centred = [](Element& row) {
    const QRectF card = Probe::VisibleRect(row);
    const QRectF phrase = Probe::VisibleRect(*row.Find("voice_hangul"));
    const QRectF meaning = Probe::VisibleRect(*row.Find("voice_japanese"));
    EXPECT_FALSE(row.Find("voice_kana")->IsShown());
    EXPECT_NEAR(phrase.top() - card.top(), card.bottom() - meaning.bottom(), 2)
        << row.Find("voice_hangul")->Text().toStdString();
  };
  Enter(GetParam());
  SetKatakanaHidden("Y");
  GoToStep(kListsAndVideo);
  TurnFrom("Slide0");
  TurnFrom("Slide1");
  expect_centred(*At("Slide2/ParentObject").Children().at(0));

  Tap("Slide2/btnBack");
  Wait(1);
  SwipeLeft();
  SwipeLeft();
  Tap("Step2/btnStart");
  Wait(1);
  Tap("WindowVoiceHelp/btnClose");
  for (const char* page : {"Slide0", "Slide1", "Slide2"}) TurnFrom(page);
  expect_centred(*Scene::Object("Slide3")["ParentObject"].Children().at(0));
}

INSTANTIATE_TEST_SUITE_P(, VoicePages, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
