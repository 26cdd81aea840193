/*
 * Runs a page on which the learner completes one or two syllables by picking letters. FillAnswers
 * lays out the syllables and has the letters fetched; a tapped letter then goes through
 * Character_Seclect_Act to the slots, which store it, have the syllable composed and move the
 * pointer on. After that OfferPicks arms the confirm button with what the slots hold. A wrong
 * answer parks the letters and the confirm button until Reset_Act empties the slots and brings
 * them back.
 */
#include "quiz/compose/composition_quiz.h"

#include "core/text/hangul.h"
#include "lesson/compose/letters.h"
#include "quiz/compose/syllable_layout.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr Rgb kFilledSlot{128, 128, 128};
constexpr QPointF kParked{kParkingX, 0};
constexpr double kSyllableX = 220;
// A lone syllable takes the middle, and a little more room.
constexpr double kLoneSyllableWidening = 100;

// The slots and the elements of each syllable are named after it.
const QString kSyllables[] = {"question_first_", "question_second_"};
// Slot and syllable share an index in these two arrays, so both must keep the same order.
const QString kSlots[] = {"TargetUserChracter1", "TargetUserChracter2"};

}  // namespace

// ---- The page

void quiz_template3_play::FillAnswers(const Record& quiz) {
  slide_answer_add = quiz.Id("slide_answer_add");
  const QString second1 = quiz.Text("slide_second_char1");
  const QString second2 = quiz.Text("slide_second_char2");
  // One letter given for the second syllable is enough to make the quiz a two-syllable one.
  quiz_character_len = second1.isEmpty() && second2.isEmpty() ? 1 : 2;

  auto& block = Block();
  // The block keeps both positions because composing needs them again at each pick.
  block.slide_first_connect_pos = quiz.Text("slide_first_connect_pos");
  block.slide_second_connect_pos = quiz.Text("slide_second_connect_pos");
  auto& chooser = *Child("UserTouchBlock").Get<quiz_template3_character>();
  chooser.quiz_character_len = quiz_character_len;
  chooser.GetCharacterData_List(quiz_detail_seq);

  Element& first = Child("question_first_character");
  SetCharacterPosition(first, kSyllables[0], quiz.Text("pronounce1"),
                       quiz.Text("slide_first_char1"), quiz.Text("slide_first_char2"),
                       block.slide_first_connect_pos);
  Element& second = Child("question_second_character");
  second.SetShown(quiz_character_len == 2);
  if (quiz_character_len == 2) {
    first.SetPosition({-kSyllableX, 0});
    second.SetPosition({kSyllableX, 0});
    SetCharacterPosition(second, kSyllables[1], quiz.Text("pronounce2"), second1, second2,
                         block.slide_second_connect_pos);
  } else {
    first.SetPosition({0, 0});
    first.Grow(kLoneSyllableWidening, 0);
  }
  Self().SetText("question_first_concate", "");
  Self().SetText("question_second_concate", "");

  ConfirmInEveryMode();
  // This comes after the slots have been placed, because the pointer is put at the position that
  // the free slot has at this moment.
  block.SetInputSetting();
}

void quiz_template3_play::SetCharacterPosition(Element& syllable, const QString& prefix,
                                               const QString& reading, const QString& given1,
                                               const QString& given2,
                                               const QString& connect_position) {
  // A connect position other than "1" to "4" leaves the slot and both given letters where the view
  // has them, and both letters shown.
  const GapLayout layout = LayoutBeforePick(connect_position, given2);
  const auto place = [&](const QString& name, const std::optional<QPointF>& at) {
    if (at) syllable[name].SetPosition(*at);
  };
  syllable.SetText(prefix + "pronounce", reading);
  syllable.SetText(prefix + "char1", given1);
  syllable.SetText(prefix + "char2", given2);
  place(prefix + "pronounce", layout.reading);
  place(prefix + "char1", layout.given1);
  place(prefix + "char2", layout.given2);
  // The prefix also tells which slot belongs to this syllable.
  place(prefix == kSyllables[0] ? kSlots[0] : kSlots[1], layout.slot);
  syllable.SetShown(prefix + "char1", layout.shows_given1);
  syllable.SetShown(prefix + "char2", layout.shows_given2);
}

bool quiz_template3_play::Confirm_Check(int CharacterSelectNumber1,
                                        int CharacterSelectNumber2) const {
  // Picks are compared as numbers and their order counts: with the answers "4" and "2", picking 4
  // and then 2 is right, while 2 and then 4 is wrong.
  const bool first_is_right = CharacterSelectNumber1 == slide_answer.toInt();
  if (quiz_character_len == 1) return first_is_right;
  // An unfilled slot has number 0, and toInt gives 0 for a text that is no number. Without the
  // second test an empty slot would match such an answer.
  return first_is_right && CharacterSelectNumber2 == slide_answer_add.toInt() &&
         CharacterSelectNumber2 != 0;
}

void quiz_template3_play::OfferPicks() {
  const auto& block = Block();
  const int first = block.CharacterNumber1;
  const int second = block.CharacterNumber2;
  // The handler keeps the numbers as they are now, so this must run again after each pick. With
  // two syllables it already runs after the first one: a pick of 3 gives "3#0", which
  // Confirm_Check calls wrong, and a second pick of 7 makes it "3#7".
  OfferToConfirm({Confirm_Check(first, second), QString("%1#%2").arg(first).arg(second)});
}

// The learner picks anew only after a reset.
void quiz_template3_play::AfterWrongAnswer() {
  Element& chooser = Child("UserTouchBlock");
  Element& confirm = Child("btnConfirm");
  // ReturnPicking has to run before the next call, or the parked places would be stored as the
  // homes.
  chooser_home_ = chooser.Position();
  confirm_home_ = confirm.Position();
  chooser.SetPosition(kParked);
  confirm.SetX(kParkingX);
}

// They return to where they stood, which on a tall screen is not where the view built them.
void quiz_template3_play::ReturnPicking() {
  // The exchange empties the stored home, so a reset without a wrong answer before it moves
  // nothing.
  if (chooser_home_) Child("UserTouchBlock").SetPosition(*std::exchange(chooser_home_, {}));
  if (confirm_home_) Child("btnConfirm").SetPosition(*std::exchange(confirm_home_, {}));
}

void quiz_template3_play::OnRequeued() { Block().Reset_Act(); }

quiz_template3_character_control& quiz_template3_play::Block() const {
  return *Child("QuizPronounceBlock").Get<quiz_template3_character_control>();
}

// ---- The letters

void quiz_template3_character::GetCharacterData_List(const QString& quiz_detail_seq) {
  RequestQuizDetailSeq = quiz_detail_seq;
  FetchLetters(*this, "/quiz3/get/character", "Q" + RequestQuizDetailSeq,
               Envelope::Full({{"quiz_detail_seq", RequestQuizDetailSeq}}),
               [this](const Rows& letters) { GetCharacterDataRetreive(letters); });
}

void quiz_template3_character::GetCharacterDataRetreive(const Rows& letters) {
  // The order of the reply gives the letters their numbers, starting at 1. That number is what
  // Confirm_Check later compares with the answer, so rows must not be sorted or skipped here.
  for (int number = 1; const Record& row : letters) {
    const Letter letter = Letter::From(row);
    for (Element* key : Self().FindAll("Character" + QString::number(number))) {
      // A letter without an image gets its text but no handler, so this code does not make it
      // pickable.
      if (!letter.image.isEmpty()) {
        key->SetShown(true);
        for (Element* icon : key->FindAll("ButtonIcon")) {
          icon->SetShown(true);
          ShowPicture(*icon, letter.image);
          // The text is copied into the handler because `letter` is gone by the time of the tap.
          icon->SetTrigger(PointerEvent::Down, this, [this, number, text = letter.text, key] {
            onClick_btnCharacter(number, text, key);
          });
        }
      }
      key->SetText(letter.text);
    }
    ++number;
  }
  Self().SetHeight(LetterRowsHeight(std::ssize(letters)));
}

void quiz_template3_character::onClick_btnCharacter(int CharacterNumber,
                                                    const QString& character_text,
                                                    Element* ButtonImage) {
  // Taps are dropped, not queued, from the first tap until its pick has reached a slot and the
  // second delay is over.
  if (IsClickSelecting) return;
  IsClickSelecting = true;
  Pulse(ButtonImage, Click::Silent);
  Run(Character_Seclect_Act(CharacterNumber, character_text));
}

// The text is taken by value: a reference could dangle, as the routine goes on after its caller
// has returned. The pick reaches its slot after one press delay, and the confirm button is armed
// after another, once the slots hold the new numbers.
Routine quiz_template3_character::Character_Seclect_Act(int CharacterNumber,
                                                        QString character_text) {
  auto& page = *Self().GetAbove<quiz_template3_play>();
  co_await Seconds(kPressDelay);
  page.Child("QuizPronounceBlock")
      .Get<quiz_template3_character_control>()
      ->Take(CharacterNumber, character_text, quiz_character_len);
  co_await Seconds(kPressDelay);
  IsClickSelecting = false;
  page.OfferPicks();
}

// ---- The slots

void quiz_template3_character_control::Take(int CharacterNumber, const QString& character_text,
                                            int syllable_count) {
  // With one syllable a new pick replaces the last one. With two, the picks fill slot 1 and then
  // slot 2, and further ones are ignored until a reset.
  if (syllable_count == 1 || TargetUserChracter1.isEmpty()) {
    SetCharacterControlResult(1, CharacterNumber, character_text);
  } else if (TargetUserChracter2.isEmpty()) {
    SetCharacterControlResult(2, CharacterNumber, character_text);
  }
}

void quiz_template3_character_control::SetCharacterControlResult(int slot, int CharacterNumber,
                                                                 const QString& character_text) {
  (slot == 1 ? TargetUserChracter1 : TargetUserChracter2) = character_text;
  (slot == 1 ? CharacterNumber1 : CharacterNumber2) = CharacterNumber;
  const QString& name = kSlots[slot - 1];
  // The slot needs its text before the syllable is composed, because composing moves only letters
  // whose text is not empty.
  Child(name).SetText(character_text);
  const QString& syllable = kSyllables[slot - 1];
  Child(syllable + "character")
      .Get<quiz_template3_character_setting>()
      ->SetCharacterPosition(syllable, name,
                             slot == 1 ? slide_first_connect_pos : slide_second_connect_pos,
                             character_text);
  // Runs last, since it reads the stored texts to find the next free slot and its position after
  // composing may have moved it.
  SetInputSetting();
}

// The free slot with the pointer is the one that the next pick fills.
void quiz_template3_character_control::SetInputSetting() {
  Element& first = Child(kSlots[0]);
  Element& second = Child(kSlots[1]);
  const bool first_is_free = TargetUserChracter1.isEmpty();
  const bool second_is_free = TargetUserChracter2.isEmpty();
  first.SetTint(first_is_free ? kWhite : kFilledSlot);
  if (first_is_free) first.ClearSprite();
  // The second slot is white only while it is the next to fill. It is grey before the first pick
  // as well as after its own.
  second.SetTint(!first_is_free && second_is_free ? kWhite : kFilledSlot);
  if (second_is_free) second.ClearSprite();
  // A pointer that is not needed is parked, not hidden.
  Child("DirectionImage1").SetPosition(first_is_free ? first.Position() : kParked);
  Child("DirectionImage2")
      .SetPosition(!first_is_free && second_is_free ? second.Position() : kParked);
}

void quiz_template3_character_control::OnClick_Reset(Element* btnClear) {
  Pulse(btnClear, Click::Silent);
  Reset_Act();
}

// The work waits for the press delay, so the slots still hold their picks when this method
// returns.
void quiz_template3_character_control::Reset_Act() {
  After(kPressDelay, [this] {
    // These are emptied before SetInputSetting, which takes an empty text as a free slot and so
    // points at slot 1 again.
    TargetUserChracter1 = TargetUserChracter2 = "";
    CharacterNumber1 = CharacterNumber2 = 0;
    SetInputSetting();
    auto& page = *Self().GetAbove<quiz_template3_play>();
    page.ReturnPicking();
    Element& confirm = page.Child("btnConfirm");
    confirm.SetTint({195, 195, 195});
    // Takes away the armed handler, which still carries the old picks and could otherwise submit
    // them with the slots empty.
    confirm.ClearTriggers();
    for (const QString& syllable : kSyllables) page.Self().SetText(syllable + "concate", "");
    for (const QString& slot : kSlots) page.Self().SetText(slot, "");
  });
}

// ---- Composing

void quiz_template3_character_setting::SetCharacterPosition(const QString& prefix,
                                                            const QString& slot,
                                                            const QString& slide_connect_pos,
                                                            const QString& character_text) {
  Element& given1 = Child(prefix + "char1");
  Element& given2 = Child(prefix + "char2");
  // Whether a second letter is given matters most at position "2", where it decides if the pick is
  // the medial or the final.
  const std::optional<SyllableRoles> roles = RolesAt(slide_connect_pos, !given2.Text().isEmpty());
  // An unknown position composes nothing; the pick stays stored in its slot all the same.
  if (!roles) return;

  const auto element_of = [&](Gapped letter) -> Element& {
    return letter == Gapped::Given1 ? given1 : letter == Gapped::Given2 ? given2 : Child(slot);
  };
  const auto text_of = [&](std::optional<Gapped> letter) {
    if (!letter) return QString();
    // The pick comes from the argument, the given letters from what their elements show.
    return *letter == Gapped::Picked ? character_text : element_of(*letter).Text();
  };
  const QString syllable =
      HangulConcate(text_of(roles->initial), text_of(roles->medial), text_of(roles->final));
  // When the letters make no syllable, the text shown before and the places of the letters stay as
  // they are.
  if (syllable.isEmpty()) return;
  Self().SetText(prefix + "concate", syllable);

  int initial = 0, medial = 0, final = 0;
  // The composed syllable is taken apart again because its medial decides whether the letters
  // stand side by side or one above the other. A final of 0 counts as none.
  GetChracterNumber(syllable[0], initial, medial, final);
  const SyllablePlaces places = PlacesOf(IsCenterCharacter(medial), final != 0);
  const std::pair<std::optional<Gapped>, QPointF> placed[] = {{roles->initial, places.initial},
                                                              {roles->medial, places.medial},
                                                              {roles->final, places.final}};
  for (const auto& [letter, at] : placed) {
    // Without a final, its place is just the default (0, 0); the test on `letter` keeps that from
    // being used.
    if (letter && !element_of(*letter).Text().isEmpty()) element_of(*letter).SetPosition(at);
  }
}

}  // namespace velomar
