// The sentence-building quiz: the learner taps word bubbles in order, and the sentence that they
// make is compared with the expected one, blanks aside.
#pragma once

#include <span>

#include "quiz/page/quiz_page.h"

namespace velomar {

// Where a bubble stands among the others, which flow into rows from the left.
struct BubblePlace {
  double x = 0;
  double y = 0;
  double width = 0;
};
struct BubbleRows {
  std::vector<BubblePlace> places;
  int last_row = 0;
};
// `lengths` are the words' lengths in 16-bit units, in the order of the flow; 0 for no word.
BubbleRows FlowBubbles(std::span<const qsizetype> lengths);

bool IsSameSentence(const QString& built, const QString& expected);

class quiz_template6_play : public QuizPage {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate6Play)

 public:
  // Arms the confirm button with the sentence as it is built now.
  void OfferSentence();
  Q_INVOKABLE void onClick_btnView(velomar::Element* imgView);
  QString GetAnswerText() const { return answer_text; }

 protected:
  void FillAnswers(const Record& quiz) override;

 private:
  QString answer_text;
};

// The word bubbles on "UserTouchBlock".
class quiz_template6_character_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate6CharacterControl)

 public:
  // Shuffles the bubbles and flows them into rows; once per page.
  void RandomSetting();
  // Makes every bubble ready to be taken.
  void SetCharacterBuoonControl();
  Q_INVOKABLE void OnClick_Reset(velomar::Element* btnClear);

 private:
  void onClick_btnCharacter(Element* ButtonImage);
};

}  // namespace velomar
