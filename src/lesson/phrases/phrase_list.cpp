/*
 * Fills the phrase slide and builds one row for each phrase, sized to its text. The page passes
 * its slide's id to the voice component, which posts for the phrases, keeps the rows of the reply
 * and builds the list from them. The buttons of all rows share one flag, so a single voice plays
 * at a time.
 */
#include "lesson/phrases/phrase_list.h"

#include "core/controller/controller.h"
#include "core/media/media.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "lesson/voice/voice_rules.h"

namespace velomar {
namespace {

constexpr char kRowTemplate[] = "Prefab/PhraseRow";
// The part of the phrase's height that the row already has room for.
constexpr double kRoomInRow = 90;
// As the row's view hangs the phrase.
constexpr double kPhraseDrop = 100;

}  // namespace

void slide_template7_play::SetDetailData(const Record& DetailData) {
  FillSlideFrame(DetailData);
  FillDescription("SlideDesc1", DetailData.Text("slide_desc1"));
  FillPicture("SlideImage1", DetailData.Text("slide_image1"));
  Self().Ensure<slide_template7_voice>().GetVoiceData_List(level_seq,
                                                           DetailData.Id("slide_detail_seq"));
  FitToScreen();
}

void slide_template7_voice::GetVoiceData_List(const QString& pLevelSeq,
                                              const QString& slide_detail_seq) {
  level_seq = pLevelSeq;
  RequestSlideDetailSeq = slide_detail_seq;
  // Asked again for the same slide, the component builds from the rows it keeps and sends no
  // request.
  if (RequestSlideDetailSeq == LoadedSlideDetailSeq) return GetVoiceDataRetreive();
  LoadedSlideDetailSeq = RequestSlideDetailSeq;
  const auto GetVoiceDataServerCallBack = [this](const Reply& reply) {
    if (!reply.IsOk()) return;
    Voice_Data_Dictionay_Cache = reply.List();
    GetVoiceDataRetreive();
  };
  Run(ServerAPIComm::Post(AppConst->GetAppServerURL() + "/slide7/get/voice",
                          Envelope::Full({{"slide_detail_seq", RequestSlideDetailSeq}}).ToString(),
                          Guard(GetVoiceDataServerCallBack)));
}

void slide_template7_voice::GetVoiceDataRetreive() {
  // Read once for the whole list, so that all its rows agree on whether the reading shows.
  const bool reading_hidden = CommonUtility::GetKatakanaHidden() == "Y";
  Element& rows = Child("ParentObject");
  for (const Record& phrase : Voice_Data_Dictionay_Cache) {
    FillRow(rows.Instantiate(kRowTemplate), phrase, reading_hidden);
  }
}

void slide_template7_voice::FillRow(Element& row, const Record& phrase, bool reading_hidden) {
  const QString text = phrase.Text("voice_hangul");
  // The size counts UTF-16 units, spaces included: 15 units give a height of 130, and 16 give 180.
  const double height = PhraseHeightOf(text.size());
  Element& hangul = row["voice_hangul"];
  hangul.SetText(text);
  hangul.SetHeight(height);
  // A height of 130 leaves 40 over the room in the row, and 180 leaves 90.
  const double extra = height - kRoomInRow;
  // The lines are placed for the row's final height, although the row itself grows only at the
  // end. Growing it earlier would count `extra` twice here.
  const RowLines lines =
      RowLinesOf(row.Size().height() + extra, kPhraseDrop, height, reading_hidden);
  hangul.SetY(lines.phrase_y);
  row.SetShown("voice_kana", !reading_hidden);
  row.SetText("voice_kana", phrase.Text("voice_kana"));
  row["voice_japanese"].SetY(lines.meaning_y);
  row.SetText("voice_japanese", phrase.Text("voice_japanese"));

  // Both buttons of a row play through this one source, at different speeds.
  auto* source = &row.Ensure<AudioSource>();
  const QString voice = phrase.Text("voice_name");
  for (const auto& [name, speed] :
       {std::pair{"btnVoice", Speed::Normal}, std::pair{"btnVoiceSlow", Speed::Slow}}) {
    Element& button = row[name];
    button.SetShown(!voice.isEmpty());
    // The handler outlives this call, so it copies the voice name and the speed, and holds plain
    // pointers to the source and the button.
    button.SetTrigger(PointerEvent::Up, this, [this, voice, source, speed, pressed = &button] {
      onClick_btnVoice1(voice, source, pressed, speed);
    });
  }
  // The backgrounds and the row must grow by the same amount that the lines were placed with.
  for (Element* back : row.FindAll("BackImage")) back->Grow(0, extra);
  row.Grow(0, extra);
}

void slide_template7_voice::onClick_btnVoice1(const QString& voice_name, AudioSource* pAudioObject,
                                              Element* AudioButton, Speed speed) {
  // Taps on any row are dropped while a voice is under way. Only the completion callback below
  // opens the flag again, so it has to run for the buttons to answer once more.
  if (!IsVoicePlayCompleted) return;
  IsVoicePlayCompleted = false;
  Pulse(AudioButton->Find("Icon"), Click::Silent);
  Run(CommonUtility::AudioSourceDownload(voice_name, pAudioObject, AudioButton,
                                         Guard([this] { IsVoicePlayCompleted = true; }), speed));
}

}  // namespace velomar
