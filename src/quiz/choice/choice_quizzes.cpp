/*
 * Fills a page of four answer boxes from a quiz record and turns a tap on a box into an Answer.
 * Outside test mode the tap is submitted at once. In test mode it only marks the box and hands the
 * answer to the confirm button, so the learner can still choose another. The Kind that a subclass
 * passes in decides whether boxes have pictures, adapt to what they hold, or come with a listen
 * button.
 */
#include "quiz/choice/choice_quizzes.h"

#include "core/controller/layout_shift.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

constexpr int kBoxes = std::tuple_size_v<Choices>;
constexpr int kLongestTextBesidePicture = 14;
constexpr Rgb kSelected{248, 248, 210};

// How far each box moves on a tall screen.
constexpr double kGridShifts[kBoxes] = {1.0 / 2, 1.0 / 2, -1.0 / 2, -1.0 / 2};
constexpr double kColumnShifts[kBoxes] = {1.0 / 2, 1.0 / 6, -1.0 / 6, -1.0 / 2};

Choices ChoicesOf(const Record& quiz) {
  Choices choices;
  for (int number = 1; Choice & choice : choices) {
    const QByteArray suffix = QByteArray::number(number++);
    choice = {quiz.Text("slide_image" + suffix), quiz.Text("slide_text" + suffix)};
  }
  return choices;
}

}  // namespace

Choices WithStockPictures(Choices choices) {
  if (std::ranges::none_of(choices, &QString::isEmpty, &Choice::picture)) return choices;
  // The limit is inclusive: four texts of up to 14 characters get answer1.jpg to answer4.jpg,
  // while a single text of 15 clears all four pictures, even those that the quiz supplied.
  const bool needs_room = std::ranges::any_of(
      choices, [](const Choice& choice) { return choice.text.size() > kLongestTextBesidePicture; });
  for (int number = 1; Choice & choice : choices) {
    choice.picture = needs_room ? QString() : QString("quiz/answer%1.jpg").arg(number++);
  }
  return choices;
}

void ChoiceQuiz::FillAnswers(const Record& quiz) {
  const Choices choices = kind_.adapts_boxes ? WithStockPictures(ChoicesOf(quiz)) : ChoicesOf(quiz);
  // 0 matches no box, as the boxes count from 1, so nothing is greyed outside review mode or when
  // the field holds no number.
  const int last_wrong_answer = IsReviewMode() ? quiz.Text("slide_update_date").toInt() : 0;
  for (int number = 1; number <= kBoxes; ++number) {
    const Choice& choice = choices[number - 1];
    Part("AnswerText", number).SetShown(!choice.text.isEmpty());
    Part("AnswerText", number).SetText(WithLineBreaks(choice.text));
    if (kind_.has_pictures) {
      Part("AnswerImage", number).SetShown(!choice.picture.isEmpty());
      ShowPicture(Part("AnswerImage", number), choice.picture);
    }
    if (kind_.adapts_boxes) AdaptBox(number, choice);
    if (number == last_wrong_answer) Part("SelectBox", number).SetTint(kGreyed);
    ApplyShift(Part("SelectBox", number),
               {.up = (kind_.has_pictures ? kGridShifts : kColumnShifts)[number - 1]});
  }

  if (!kind_.has_listen_button) return;
  const QString voice = quiz.Text("voice_name1");
  Self().SetShown("btnListen", !voice.isEmpty());
  // The voice name is copied into the handler, which runs after this method has returned.
  const auto onClick_btnVoice1 = [this, voice](Element* button) { PlayVoice(*button, voice); };
  OnRelease("btnListen", onClick_btnVoice1);
}

// The view is built for a picture above a text.
void ChoiceQuiz::AdaptBox(int number, const Choice& choice) {
  constexpr double kLowBoxHeight = 450;
  constexpr double kLowSecondRowY = -400;
  constexpr double kLoneTextHeight = 350;
  if (!choice.picture.isEmpty() && !choice.text.isEmpty()) return;
  Part("SelectBox", number).SetHeight(kLowBoxHeight);
  // Boxes 3 and 4 make up the lower row and need a new y to go with the reduced height.
  if (number > kBoxes / 2) Part("SelectBox", number).SetY(kLowSecondRowY);
  Part("AnswerImage", number).SetPosition({0, 0});
  Part("AnswerText", number).SetPosition({0, 0});
  Part("AnswerText", number).SetHeight(kLoneTextHeight);
}

void ChoiceQuiz::onClick_SelectBox(int answer) {
  if (!TakesAnswers()) return;
  const QString user_answer = QString::number(answer);
  const Answer chosen{user_answer == slide_answer, user_answer};
  if (!IsTestMode()) return Submit(&Part("SelectBox", answer), chosen);

  Pulse(&Part("SelectBox", answer), Click::Silent);
  for (int number = 1; number <= kBoxes; ++number) {
    // All four are tinted again so that the mark on an earlier choice goes away.
    Part("SelectBox", number).SetTint(number == answer ? kSelected : kWhite);
  }
  OfferToConfirm(chosen);
}

}  // namespace velomar
