// The quizzes in which the learner picks one of four boxes.
#pragma once

#include <array>

#include "quiz/page/quiz_page.h"

namespace velomar {

struct Choice {
  QString picture;
  QString text;
};
using Choices = std::array<Choice, 4>;

// When a picture is missing, all four give way: to stock pictures, or to nothing if a text is long.
Choices WithStockPictures(Choices choices);

class ChoiceQuiz : public QuizPage {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE void onClick_SelectBox(int answer);

 protected:
  struct Kind {
    // Two rows of two with pictures, or else one column of texts.
    bool has_pictures = false;
    // Stock pictures stand in, and the boxes shrink to what they hold.
    bool adapts_boxes = false;
    bool has_listen_button = false;
    QuizRules rules;
  };

  explicit ChoiceQuiz(const Kind& kind) : QuizPage(kind.rules), kind_(kind) {}
  void FillAnswers(const Record& quiz) override;

 private:
  Element& Part(const char* name, int number) const {
    return Child(name + QString::number(number));
  }
  void AdaptBox(int number, const Choice& choice);

  Kind kind_;
};

class quiz_template1_play : public ChoiceQuiz {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate1Play)

 public:
  quiz_template1_play() : ChoiceQuiz({.has_pictures = true, .adapts_boxes = true}) {}
};

class quiz_template2_play : public ChoiceQuiz {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate2Play)

 public:
  quiz_template2_play()
      : ChoiceQuiz(
            {.has_pictures = true,
             .has_listen_button = true,
             .rules = {.any_result_ends_test_reports = true, .next_waits_for_centring = false}}) {}
};

class quiz_template4_play : public ChoiceQuiz {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate4Play)

 public:
  quiz_template4_play() : ChoiceQuiz({}) {}
};

class quiz_template5_play : public ChoiceQuiz {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizTemplate5Play)

 public:
  quiz_template5_play() : ChoiceQuiz({.has_listen_button = true}) {}
};

}  // namespace velomar
