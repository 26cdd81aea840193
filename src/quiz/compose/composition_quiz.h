// The composition quiz: one or two syllables, each with a letter missing. Each letter that the
// learner picks fills the next free slot, and the syllable that it makes is shown at once.
#pragma once

#include "quiz/page/quiz_page.h"

namespace velomar {

class quiz_template3_character_control;

class quiz_template3_play : public QuizPage {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate3Play)

 public:
  quiz_template3_play()
      : QuizPage({.next_waits_for_answer_lock = false, .answer_lock_seconds = 0}) {}

  // Arms the confirm button with the slots as they are filled now.
  void OfferPicks();
  // Brings the letters and the confirm button back after a wrong answer.
  void ReturnPicking();

 protected:
  void FillAnswers(const Record& quiz) override;
  void AfterWrongAnswer() override;
  void OnRequeued() override;

 private:
  void SetCharacterPosition(Element& syllable, const QString& prefix, const QString& reading,
                            const QString& given1, const QString& given2,
                            const QString& connect_position);
  bool Confirm_Check(int CharacterSelectNumber1, int CharacterSelectNumber2) const;
  quiz_template3_character_control& Block() const;

  int quiz_character_len = 1;
  QString slide_answer_add;
  // Where the letters and the confirm button stood before a wrong answer took them away.
  std::optional<QPointF> chooser_home_;
  std::optional<QPointF> confirm_home_;
};

// The letters to pick from, on "UserTouchBlock".
class quiz_template3_character : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate3Character)

 public:
  void GetCharacterData_List(const QString& quiz_detail_seq);

  int quiz_character_len = 1;

 private:
  void GetCharacterDataRetreive(const Rows& letters);
  void onClick_btnCharacter(int CharacterNumber, const QString& character_text,
                            Element* ButtonImage);
  Routine Character_Seclect_Act(int CharacterNumber, QString character_text);

  QString RequestQuizDetailSeq;
  // A pick is under way; the next one waits for its end.
  bool IsClickSelecting = false;
};

// The answer slots, on "QuizPronounceBlock".
class quiz_template3_character_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate3CharacterControl)

 public:
  // The slot that the pick fills, or none when both are full.
  void Take(int CharacterNumber, const QString& character_text, int syllable_count);
  void SetInputSetting();
  Q_INVOKABLE void OnClick_Reset(velomar::Element* btnClear);
  void Reset_Act();

  QString TargetUserChracter1;
  QString TargetUserChracter2;
  int CharacterNumber1 = 0;
  int CharacterNumber2 = 0;
  QString slide_first_connect_pos;
  QString slide_second_connect_pos;

 private:
  void SetCharacterControlResult(int slot, int CharacterNumber, const QString& character_text);
};

// Composes one syllable from its given letters and the pick, and sets its letters in their places.
class quiz_template3_character_setting : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate3CharacterSetting)

 public:
  // `prefix` is "question_first_" or "question_second_"; `slot` is the slot's name.
  void SetCharacterPosition(const QString& prefix, const QString& slot,
                            const QString& slide_connect_pos, const QString& character_text);
};

}  // namespace velomar
