/*
 * Runs the slides on which the learner taps a letter to complete a Hangul syllable.
 * CompositionSlide fills the fixed parts and gives the slide's id to SlideLetterChooser, which
 * fetches the letters and fills its numbered rows. A tap passes the letter to the SyllableBlocks
 * beside the chooser, and they compose the syllable, show it and start its voice. The given
 * letters reach a block only through the page's text elements, so the page must be filled first.
 * The flags in kind_ select what differs between the slides.
 */
#include "lesson/compose/composition_slides.h"

#include "core/media/media.h"
#include "core/popups/popup_controls.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

constexpr MessageCode kTapALetter{"076"};

QString Bracketed(const QString& reading) { return "[ " + reading + " ]"; }

// The text of a given letter, which the page has written into the block.
QString GivenLetter(Element& block, const QString& name) {
  Element* letter = block.Find(name);
  return letter ? letter->Text() : QString();
}

}  // namespace

// ---- The page

void CompositionSlide::SetDetailData(const Record& DetailData) {
  FillSlideFrame(DetailData);
  Self().SetText("slide_pronounce1", Bracketed(DetailData.Text("pronounce1")));
  Self().SetText("slide_hangul1", DetailData.Text("slide_text1"));
  if (kind_.gives_two_letters) {
    Self().SetText("slide_pronounce2", DetailData.Text("pronounce2"));
    Self().SetText("slide_hangul2", DetailData.Text("slide_text2"));
  }
  if (kind_.explains) {
    FillDescription("SlideDesc1", DetailData.Text("slide_desc1"));
    FillPicture("SlideImage1", DetailData.Text("slide_image1"));
  }

  const QString voice = DetailData.Text("voice_name1");
  Self().SetShown("btnVoice1", !voice.isEmpty());
  const auto onClick_btnVoice1 = [this, voice](Element* button) { PlayVoice(*button, voice); };
  OnRelease("btnVoice1", onClick_btnVoice1);

  // Clears what an earlier choice may have left. The voice button stays hidden until
  // SetCharacterControlResult has a syllable to speak.
  Self().SetText("result_pronounce", "");
  Self().SetShown("btnCharacterVoice", false);
  for (Element* hint : Self().FindAll("ButtonDescText")) hint->SetText(kTapALetter);
  Child("UserTouchBlock")
      .Get<SlideLetterChooser>()
      ->GetCharacterData_List(DetailData.Id("slide_detail_seq"));
  FitToScreen();
}

// ---- The letter chooser

void SlideLetterChooser::GetCharacterData_List(const QString& slide_detail_seq) {
  RequestSlideDetailSeq = slide_detail_seq;
  FetchLetters(*this, "/slide/get/character", RequestSlideDetailSeq,
               Envelope::Full({{"slide_detail_seq", RequestSlideDetailSeq}}),
               [this](const Rows& letters) { GetCharacterDataRetreive(letters); });
}

void SlideLetterChooser::GetCharacterDataRetreive(const Rows& letters) {
  // The first letter goes to the elements named Character1, the second to Character2 and so on.
  // The number also rises for a letter without an image, so the later ones keep their places.
  for (int number = 1; const Record& row : letters) {
    const Letter letter = Letter::From(row);
    for (Element* element : Self().FindAll("Character" + QString::number(number))) {
      if (!letter.image.isEmpty()) {
        FillRow(*element, letter);
      } else if (!kind_.moves_parts) {
        element->SetShown(false);
      }
    }
    ++number;
  }
}

void SlideLetterChooser::FillRow(Element& row, const Letter& letter) {
  row.SetShown(true);
  for (Element* icon : row.FindAll("ButtonIcon")) {
    icon->SetShown(true);
    ShowPicture(*icon, letter.image);
    // The letter is captured by value because the caller's copy lasts for one pass of its loop,
    // while the tap comes later.
    icon->SetTrigger(PointerEvent::Down, this,
                     [this, letter, &row] { onClick_btnCharacter(letter, &row); });
  }
  const QString help = WithLineBreaks(letter.desc);
  for (Element* star : row.FindAll("StarIcon")) {
    star->SetShown(!help.isEmpty());
    if (!help.isEmpty()) {
      star->SetTrigger(PointerEvent::Down, this, [this, help] { onClick_btnDesc(help); });
    }
  }
  row.SetText(Bracketed(letter.character_pronounce));
}

void SlideLetterChooser::onClick_btnCharacter(const Letter& letter, Element* ButtonImage) {
  // Where parts move, a tap is dropped until a block has reported back from the one before. At
  // least one SyllableBlock must therefore be found below, or the flag stays false and later taps
  // do nothing.
  if (kind_.moves_parts && !IsVoiceComplete) return;
  IsVoiceComplete = false;
  Pulse(ButtonImage, Click::Silent);
  const auto VoiceComplete = Guard([this] { IsVoiceComplete = true; });
  for (Element* block : Self().Parent()->FindAll("SlidePronounceBlock")) {
    if (auto* shown = block->Get<SyllableBlock>()) {
      shown->SetCharacterControlResult(letter, VoiceComplete);
    }
  }
}

void SlideLetterChooser::onClick_btnDesc(const QString& character_desc) {
  auto& window = Scene::Get<window_popup_control>("WindowCharacterPopUp");
  window.SetDetailData(
      {.title = LanguageText::GetDisplayText("WindowCharacterPopUp_WindowTitleText"),
       .message = character_desc,
       .icon_type = false},
      false);
  window.Self().OpenInFront();
  // Tells OnDestroy that the window may still show this chooser's help. Without the flag it would
  // also close the shared window when something else had opened it.
  has_opened_help_ = true;
}

void SlideLetterChooser::OnDestroy() {
  if (!has_opened_help_) return;
  // When the whole scene goes, the window goes with it, and the next scene may have none.
  Element* window = Scene::Find("WindowCharacterPopUp");
  if (window != nullptr && window->IsOpen()) window->Park();
}

// ---- The composition block

void SyllableBlock::SetCharacterControlResult(const Letter& letter,
                                              const std::function<void()>& onComplete) {
  character_seq = letter.seq;
  // Only "1" selects the horizontal layout; any other value, an empty one included, gives the
  // vertical one.
  if (kind_.moves_parts) {
    letter.connect_position == "1" ? SetHorizontalPosition() : SetVerticallPosition();
  }

  Element& target = Child("TargetUserChracter");
  ShowPicture(target, letter.image);
  target.SetText(Bracketed(letter.character_pronounce));
  const QString given1 = GivenLetter(Self(), "slide_hangul1");
  const QString given2 = kind_.gives_two_letters ? GivenLetter(Self(), "slide_hangul2") : QString();
  // The given letters are read back from the block's texts, and a missing element counts as an
  // empty letter. The second is read only on slides that give two.
  const QString syllable = ComposeSyllable(kind_.chosen, given1, given2, letter.text);

  Element& result = Child("ResultCharacter");
  result.SetText(syllable);
  Self().SetText("result_pronounce", Bracketed(letter.result_pronounce));
  Element& voice = Child("btnCharacterVoice");
  voice.SetShown(true);
  // Uses the syllable's current position, so it must follow the layout step above, which can move
  // parts.
  voice.SetPosition(result.Position() + kVoiceBelowSyllable);
  // Plays at once, without a button and so without its press effect. The trigger below passes the
  // button, so a later press shows the effect and repeats the voice.
  onClick_btnVoice1(letter.character_voice_name, nullptr);
  voice.SetTrigger(PointerEvent::Up, this, [this, name = letter.character_voice_name, &voice] {
    onClick_btnVoice1(name, &voice);
  });
  // Reports that the result is shown and the voice has been started; it does not wait for the
  // voice to end.
  if (onComplete) onComplete();
}

// `layout` points to the member of PartPlace that holds the wanted positions, so one table and one
// loop serve more than one layout. The direction image is placed last because it copies the
// position that the loop may just have given to TargetUserChracter.
void SyllableBlock::Arrange(QPointF PartPlace::*layout) {
  for (const PartPlace& part : kMovingBlockPlaces) Child(part.name).SetPosition(part.*layout);
  Child("DirectionImage").SetPosition(Child("TargetUserChracter").Position());
}

void SyllableBlock::onClick_btnVoice1(const QString& character_voice_name, Element* ButtonImage) {
  Element& button = Child("btnCharacterVoice");
  if (ButtonImage) Pulse(ButtonImage->Find("Icon"), Click::Silent);
  // Checked after the pulse, so a press without a voice still gets its visible answer but starts
  // no download.
  if (character_voice_name.isEmpty()) return;
  Run(CommonUtility::AudioSourceDownload(character_voice_name, &button.Ensure<AudioSource>(),
                                         &button));
}

}  // namespace velomar
