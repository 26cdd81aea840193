/*
 * Fills and runs what spoken slides have in common, for a derived page that names the tutorial
 * overlays and the floor of the layout. A fill starts with BeginFill, which sets the fields that
 * the marks, the replay file and the reports read; description and picture are then measured and
 * arranged, and the picture is fetched last. A fill counter ties a skip reply to the slide that
 * asked for it. Update ends a take once the page is out of sight.
 */
#include "lesson/voice/voice_page.h"

#include "core/cache/server_data_collection.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "lesson/player/slide_load_control.h"
#include "lesson/voice/voice_rules.h"
#include "platform/storage/files.h"

namespace velomar {
namespace {

using namespace ClientOperationHistory;

constexpr char kSkipped[] = "3";
constexpr char kPassed[] = "1";
constexpr Rgb kHearable = kWhite;
constexpr Rgb kNothingToHear{27, 42, 74};
// Doubles as the sign of a tip on show: ArrangeMiddle compares an overlay's position with exactly
// this point.
constexpr QPointF kOverlayShown{1, 1};
constexpr QPointF kOverlayHidden{kParkingX, 0};
constexpr QSizeF kNoDescription{800, 50};
constexpr double kRoomGap = 24;
constexpr double kDescriptionPadding = 40;
// A picture smaller than this would be no more than a speck.
constexpr double kSmallestPicture = 100;

// What a fill may move or resize, and a later fill must find where the view had it.
const QStringList kMovable = {"slide_pronounce1",    "slide_hangul1", "slide_kana",
                              "SlideImage1",         "SlideDesc1",    "ArrowImage",
                              "MyVoiceText",         "MyVoiceTitle",  "slide_hangul1_Image1",
                              "slide_hangul1_Image2"};

}  // namespace

// Builds the name from the parsed number, so "0042" of template 2 ends in
// slide_template2_42_myvoice.wav. The digit test is needed beside the parse, which would accept a
// sign or surrounding spaces; the parse in turn refuses a number too large for 64 bits.
QString VoicePage::OwnRecordingOf(int slide_template, const QString& slide_detail_seq) {
  // Digits alone: the id becomes part of a path.
  const bool is_digits = !slide_detail_seq.isEmpty() &&
                         std::ranges::all_of(slide_detail_seq, [](QChar c) { return c.isDigit(); });
  bool is_number = false;
  const qint64 id = slide_detail_seq.toLongLong(&is_number);
  if (!is_digits || !is_number || id <= 0) return {};
  return Folders::TemporaryCache() +
         QString("/audio/slide_template%1_%2_myvoice.wav").arg(slide_template).arg(id);
}

VoicePage::VoicePage(const TakeRules& rules) : take_(*this, rules) {
  take_.on_dropped = [this] { SetHearable(false); };
}

void VoicePage::BeginFill(const Record& slide, int slide_template) {
  // Ended first, while the fields and the file still belong to the slide that was being recorded.
  take_.Abandon();
  // From here on, replies to requests of the former slide fail IsSameFill.
  ++fill_;
  // Recorded at the first fill alone: by the next one, ArrangeMiddle and FrameThePhrase may have
  // moved or resized these elements.
  if (built_.empty()) {
    for (const QString& name : kMovable) {
      for (Element* element : Self().FindAll(name)) {
        built_.push_back({element, element->Position(), element->Size(), element->Scale()});
      }
    }
  }
  for (const Built& built : built_) {
    if (!built.element) continue;
    built.element->SetPosition(built.at);
    built.element->SetSize(built.size);
    built.element->SetScale(built.scale);
  }
  slide_detail_seq = slide.Id("slide_detail_seq");
  IsCompleteSlide = slide.Text("IsCompleteSlide");
  IsVoiceSuccessOriginal = slide.Id("IsVoiceSuccessSlide");
  OriginalVoiceText = slide.Text("slide_text1");
  MySoundFilePath = OwnRecordingOf(slide_template, slide_detail_seq);
  take_.SetFile(MySoundFilePath);
}

// An incomplete slide shows neither mark. A complete one shows the skip mark for "3", otherwise
// the result mark, with the success picture for "1" and the fail picture for anything else.
void VoicePage::ShowStoredResult() {
  const bool complete = IsCompleteSlide == "1";
  const bool skipped = IsVoiceSuccessOriginal == kSkipped;
  Element& mark = Child("CompleteImage");
  mark.SetShown(complete && !skipped);
  mark.SetSprite(IsVoiceSuccessOriginal == kPassed ? "Character/voice_success"
                                                   : "Character/voice_fail");
  Self().SetShown("SkipImage", complete && skipped);
}

void VoicePage::FillDescriptionAndPicture(const Record& slide) {
  const QString description = slide.Text("slide_desc1");
  FillDescription("SlideDesc1", description);
  has_description_ = !description.isEmpty();
  if (description.isEmpty()) Child("SlideDesc1").SetSize(kNoDescription);

  picture_ = slide.Text("slide_image1");
  picture_loaded_ = false;
  Element& image = Child("SlideImage1");
  // BeginFill has put the view's own size back, so this is the full height. It stays the upper
  // limit for each later arrangement of this fill.
  picture_height_ = image.Size().height();
  image.SetShown(!picture_.isEmpty());
  if (picture_.isEmpty()) image.SetSize({0, 0});
}

// Positions are centres and y grows upwards; `y` is the top of the room still free. A card at 300
// with a height of 200 leaves y = 300 - 100 - 24 = 176. A tip 100 high is then centred at 126, and
// y drops to 176 - 124 = 52 for what follows.
void VoicePage::ArrangeMiddle() {
  const auto top_of = [](const Element& element) {
    return element.Position().y() + element.Size().height() / 2;
  };
  const Element& card = Child("SlidePronounceBlock");
  double y = card.Position().y() - card.Size().height() / 2 - kRoomGap;
  const double floor = top_of(Child(FloorOfMiddle())) + FloorRise() + kRoomGap;

  // A tip's note hangs in a layer of its own, which a tall screen may have shifted.
  bool tip_shown = false;
  for (int step = 1; step <= TutorialSteps(); ++step) {
    Element* tip = Self().Find(TutorialPrefix() + QString::number(step));
    Element* note = tip ? tip->Find("TipNote") : nullptr;
    if (note == nullptr || tip->Position() != kOverlayShown) continue;
    // The note's position is relative to its layer, so the offsets of tip and layer are taken off
    // to land it at the page's y.
    const double layer_y = tip->Position().y() + note->Parent()->Position().y();
    const double height = note->Size().height();
    note->SetPosition({0, y - height / 2 - layer_y});
    y -= height + kRoomGap;
    tip_shown = true;
  }

  // While a tip speaks, a description that finds no room below it waits.
  Element& description = Child("SlideDesc1");
  if (has_description_) {
    const double height = description.TextElement()->Size().height() + 2 * kDescriptionPadding;
    description.SetShown(!tip_shown || y - height >= floor);
    if (description.IsShown()) {
      description.SetSize({description.Size().width(), height});
      description.SetY(y - height / 2);
      y -= height + kRoomGap;
    }
  }

  if (picture_.isEmpty()) return;
  Element& image = Child("SlideImage1");
  // Measured against the full height, not the present one, so that a picture shrunk beside a tip
  // grows back when the tip goes.
  const double height = std::min(picture_height_, y - floor);
  image.SetShown(height >= kSmallestPicture);
  if (!image.IsShown()) return;
  const QSizeF size = image.Size();
  // Keeps the shape: 600 by 400 in a room of 300 becomes 450 by 300. A picture without height
  // becomes a square.
  const double width = size.height() > 0 ? size.width() * height / size.height() : height;
  image.SetSize({width, height});
  image.SetY((y + floor) / 2);
}

void VoicePage::LoadPicture() {
  // One request per fill; FillDescriptionAndPicture resets the flag. The arrangement runs again
  // after the download because the size may have changed.
  if (picture_.isEmpty() || std::exchange(picture_loaded_, true)) return;
  Element& image = Child("SlideImage1");
  // The picture comes in the width of its own shape.
  Run(CommonUtility::PhotoImageDownload(picture_, image.Size().toSize(), &image, PictureFit::Height,
                                        Guard([this] { ArrangeMiddle(); })));
}
void VoicePage::SetHearable(bool hearable) {
  Element& button = Child("btnHear");
  button["HearIcon"].SetTint(hearable ? kHearable : kNothingToHear);
  button.SetInteractable(hearable);
}

// Only the outer box takes the colour. The inner one is 10 smaller each way, which leaves a border
// of 5 on each side when the two share a centre.
void VoicePage::FrameThePhrase(Rgb colour) {
  const QSizeF text = Child("slide_hangul1").Size();
  Element& outer = Child("slide_hangul1_Image1");
  outer.SetSize(text + kPhraseFrameMargin);
  outer.SetTint(colour);
  Child("slide_hangul1_Image2").SetSize(text + kPhraseFrameMargin - QSizeF(10, 10));
}

// Carries no verdict: the sender states it by the address it posts to.
Record VoicePage::ReportBody() const {
  return {{"user_slide_seq", "0"},
          {"user_seq", QString::number(CommonUtility::GetUserSeq())},
          {"slide_detail_seq", slide_detail_seq},
          {"step_seq", step_seq},
          {"stage_seq", stage_seq}};
}

bool VoicePage::IsReported() const { return IsOperation(kSlideReports, slide_detail_seq); }

void VoicePage::BindSkip() {
  Self().SetShown("voice_skip_button", IsCompleteSlide != "1");
  OnRelease("voice_skip_button", [this](Element* button) { SetVoiceSkipSlide(button); });
}

void VoicePage::SetVoiceSkipSlide(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Silent, [this] {
    // Checked after the press has played out, just before sending, so a slide already in the
    // history sends no skip.
    if (IsReported()) return;
    const auto VoiceSkipSlideCallBack = [this, fill = fill_](const Reply& reply) {
      if (!reply.IsOk() || !IsSameFill(fill)) return;
      IsCompleteSlide = "1";
      Self().SetShown("CompleteImage", false);
      Self().SetShown("SkipImage", true);
      Self().SetShown("voice_skip_button", false);
      CommonUtility::SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
      OnSkipped();
    };
    Post("/slide2/complete/skip", ReportBody(), Guard(VoiceSkipSlideCallBack));
  });
}

void VoicePage::OnSkipped() {
  // The reply may come after the learner has moved on; only the page in front may turn to the next
  // slide.
  if (IsCurrent()) slide_load_control::Current().Next_Slide_Move();
}

void VoicePage::ShowTutorialStep(int shown) {
  for (int step = 1; step <= TutorialSteps(); ++step) {
    if (Element* overlay = Self().Find(TutorialPrefix() + QString::number(step))) {
      overlay->SetPosition(step == shown ? kOverlayShown : kOverlayHidden);
    }
  }
  // A tip takes room from the description and the picture, so a change of tip lays them out
  // afresh.
  ArrangeMiddle();
}

bool VoicePage::IsOnShow() const {
  return IsCurrent() && slide_load_control::Current().Self().IsOpen();
}

void VoicePage::Update() {
  // Leaving the page sends no signal to the take, so the page's visibility is checked here at each
  // update.
  if (take_.IsUnderWay() && !IsOnShow()) take_.Abandon();
}

void VoicePage::OnDestroy() { take_.Abandon(); }

}  // namespace velomar
