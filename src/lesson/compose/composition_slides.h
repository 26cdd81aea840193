// The composition slides: the learner chooses a letter and sees the syllable that it makes with the
// one or two letters that the slide gives. Four templates share this page; the table of kinds says
// where they differ.
#pragma once

#include "lesson/compose/letters.h"
#include "lesson/page/page_view.h"

namespace velomar {

struct CompositionKind {
  // The part of the syllable that the learner chooses.
  SyllablePart chosen = SyllablePart::Medial;
  // The slide gives an initial and a medial, each with its reading.
  bool gives_two_letters = false;
  // An explanation and its picture stand below the letters.
  bool explains = false;
  // The block is laid out beside or below by the chosen letter, and waits for one tap at a time.
  bool moves_parts = false;
};

inline constexpr CompositionKind kPlaceVowel{.moves_parts = true};
inline constexpr CompositionKind kChooseFinal{
    .chosen = SyllablePart::Final, .gives_two_letters = true, .explains = true};
inline constexpr CompositionKind kChooseVowel{.explains = true};
inline constexpr CompositionKind kChooseInitial{.chosen = SyllablePart::Initial, .explains = true};

// Where the parts of a moving block stand, with the vowel beside the consonant or below it.
struct PartPlace {
  const char* name;
  QPointF beside;
  QPointF below;
};
inline constexpr PartPlace kMovingBlockPlaces[] = {{"slide_pronounce1", {-300, 100}, {-180, 180}},
                                                   {"slide_hangul1", {-300, 0}, {-180, 90}},
                                                   {"PlusImage", {-160, 0}, {-180, -20}},
                                                   {"TargetUserChracter", {-90, 0}, {-180, -160}},
                                                   {"EqualImage", {70, 0}, {30, 0}},
                                                   {"ResultCharacter", {280, 0}, {250, 0}},
                                                   {"result_pronounce", {280, 170}, {250, 180}}};
// The syllable's voice button stands this far from the syllable.
inline constexpr QPointF kVoiceBelowSyllable{0, -180};

// The composition block on "SlidePronounceBlock": the chosen letter, the syllable and its voice.
class SyllableBlock : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // `onComplete` runs once the choice is shown, while its voice may still play.
  void SetCharacterControlResult(const Letter& letter, const std::function<void()>& onComplete);

 protected:
  explicit SyllableBlock(const CompositionKind& kind) : kind_(kind) {}

 private:
  void SetHorizontalPosition() { Arrange(&PartPlace::beside); }
  void SetVerticallPosition() { Arrange(&PartPlace::below); }
  void Arrange(QPointF PartPlace::*layout);
  void onClick_btnVoice1(const QString& character_voice_name, Element* ButtonImage);

  CompositionKind kind_;
  QString character_seq;
};

// The letter chooser on "UserTouchBlock": one row per letter, with its picture, reading and help.
class SlideLetterChooser : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void GetCharacterData_List(const QString& slide_detail_seq);

 protected:
  explicit SlideLetterChooser(const CompositionKind& kind) : kind_(kind) {}
  // A help window that this page opened goes with the page, which the back key may close under it.
  void OnDestroy() override;

 private:
  void GetCharacterDataRetreive(const Rows& letters);
  void FillRow(Element& row, const Letter& letter);
  void onClick_btnCharacter(const Letter& letter, Element* ButtonImage);
  void onClick_btnDesc(const QString& character_desc);

  CompositionKind kind_;
  QString RequestSlideDetailSeq;
  // Closed while a tap on a letter is being shown.
  bool IsVoiceComplete = true;
  bool has_opened_help_ = false;
};

class CompositionSlide : public SlidePage {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void SetDetailData(const Record& DetailData) override;

 protected:
  explicit CompositionSlide(const CompositionKind& kind) : kind_(kind) {}

 private:
  CompositionKind kind_;
};

// ---- The four templates

class slide_template4_play : public CompositionSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate4Play)
 public:
  slide_template4_play() : CompositionSlide(kPlaceVowel) {}
};
class slide_template4_character : public SlideLetterChooser {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate4Character)
 public:
  slide_template4_character() : SlideLetterChooser(kPlaceVowel) {}
};
class slide_template4_character_control : public SyllableBlock {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate4CharacterControl)
 public:
  slide_template4_character_control() : SyllableBlock(kPlaceVowel) {}
};

class slide_template5_play : public CompositionSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate5Play)
 public:
  slide_template5_play() : CompositionSlide(kChooseFinal) {}
};
class slide_template5_character : public SlideLetterChooser {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate5Character)
 public:
  slide_template5_character() : SlideLetterChooser(kChooseFinal) {}
};
class slide_template5_character_control : public SyllableBlock {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate5CharacterControl)
 public:
  slide_template5_character_control() : SyllableBlock(kChooseFinal) {}
};

class slide_template6_play : public CompositionSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate6Play)
 public:
  slide_template6_play() : CompositionSlide(kChooseVowel) {}
};
class slide_template6_character : public SlideLetterChooser {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate6Character)
 public:
  slide_template6_character() : SlideLetterChooser(kChooseVowel) {}
};
class slide_template6_character_control : public SyllableBlock {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate6CharacterControl)
 public:
  slide_template6_character_control() : SyllableBlock(kChooseVowel) {}
};

class slide_template8_play : public CompositionSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate8Play)
 public:
  slide_template8_play() : CompositionSlide(kChooseInitial) {}
};
class slide_template8_character : public SlideLetterChooser {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate8Character)
 public:
  slide_template8_character() : SlideLetterChooser(kChooseInitial) {}
};
class slide_template8_character_control : public SyllableBlock {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate8CharacterControl)
 public:
  slide_template8_character_control() : SyllableBlock(kChooseInitial) {}
};

}  // namespace velomar
