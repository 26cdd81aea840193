/*
 * Fills one row per slide with its result mark, phrase, reading and meaning, and wires the row's
 * two play buttons. GetVoiceDataRetreive throws the old rows away and has FillRow build new ones;
 * a press on either button later lands in onClick_btnVoice1. IsVoicePlayCompleted is shared by all
 * rows: it is false while a voice is under way, and presses are then ignored.
 */
#include "lesson/voice/voice_summary.h"

#include <QFile>

#include "core/media/media.h"
#include "core/prefs/preferences.h"
#include "lesson/voice/voice_page.h"
#include "lesson/voice/voice_rules.h"

namespace velomar {
namespace {

constexpr MessageCode kSummaryTitle{"067"};
constexpr int kTemplate = 2;
constexpr char kRowTemplate[] = "Prefab/VoiceSummaryRow";
// As the row's view hangs the phrase.
constexpr double kPhraseDrop = 110;

}  // namespace

void slide_template2_total_voice::SetHeaderData(const QString& pStepNumber,
                                                const QString& pPageNumber) {
  step_number = pStepNumber;
  FillSlideFrame(pPageNumber, kSummaryTitle);
  FitToScreen();
}

void slide_template2_total_voice::GetVoiceDataRetreive(const Rows& slides) {
  // The rows go, and with them the voice that one of them plays.
  playing_.Stop();
  // Without this, a voice cut off above could leave the flag false, and onClick_btnVoice1 would
  // ignore presses on the new rows.
  IsVoicePlayCompleted = true;
  Voice_Data_Dictionay_Cache = slides;
  const bool reading_hidden = CommonUtility::GetKatakanaHidden() == "Y";
  Element& rows = Child("ParentObject");
  rows.DestroyChildren();
  for (const Record& slide : Voice_Data_Dictionay_Cache) {
    FillRow(rows.Instantiate(kRowTemplate), slide, reading_hidden);
  }
}

void slide_template2_total_voice::FillRow(Element& row, const Record& slide, bool reading_hidden) {
  const QString result = slide.Id("IsVoiceSuccessSlide");
  const bool complete = slide.Text("IsCompleteSlide") == "1";
  Element& mark = row["CompleteImageIcon"];
  // Result 1 shows the success sprite, 0 the fail sprite and 3 the skip icon, and only on a
  // completed slide; for other results both icons stay hidden.
  mark.SetShown(complete && (result == "1" || result == "0"));
  mark.SetSprite(result == "1" ? "Character/voice_success" : "Character/voice_fail");
  row.SetShown("SkipImageIcon", complete && result == "3");

  Element& hangul = row["voice_hangul"];
  hangul.SetText(slide.Text("slide_text1"));
  const RowLines lines =
      RowLinesOf(row.Size().height(), kPhraseDrop, hangul.Size().height(), reading_hidden);
  hangul.SetY(lines.phrase_y);
  row.SetShown("voice_kana", !reading_hidden);
  row.SetText("voice_kana", slide.Text("pronounce1"));
  row.SetText("voice_japanese", slide.Text("slide_text3"));
  row["voice_japanese"].SetY(lines.meaning_y);

  auto* source = &row.Ensure<AudioSource>();
  const QString voice = slide.Text("voice_name1");
  Element& model = row["btnVoice"];
  model.SetShown(!voice.isEmpty());
  // The handler copies the voice name but points at the row's source and button, so it must not
  // outlive the row. Both buttons play through that one source.
  model.SetTrigger(PointerEvent::Up, this, [this, voice, source, button = &model] {
    onClick_btnVoice1(voice, source, button, false);
  });
  const QString own = VoicePage::OwnRecordingOf(kTemplate, slide.Id("slide_detail_seq"));
  Element& mine = row["btnMyVoice"];
  // The file is looked for once, here; a take saved later shows after the next fill.
  mine.SetShown(!own.isEmpty() && QFile::exists(own));
  mine.SetTrigger(PointerEvent::Up, this, [this, own, source, button = &mine] {
    onClick_btnVoice1(own, source, button, true);
  });
}

void slide_template2_total_voice::onClick_btnVoice1(const QString& voice_name,
                                                    AudioSource* pAudioObject, Element* AudioButton,
                                                    bool is_own_take) {
  if (!IsVoicePlayCompleted) return;
  IsVoicePlayCompleted = false;
  Pulse(AudioButton->Find("Icon"), Click::Silent);
  auto done = Guard([this] { VoicePlayCompleted(); });
  playing_ =
      Run(is_own_take
              ? CommonUtility::MyVoiceDownloadSpeack(voice_name, pAudioObject, AudioButton, done)
              : CommonUtility::AudioSourceDownload(voice_name, pAudioObject, AudioButton, done));
}

}  // namespace velomar
