/*
 * Runs the sentence-building page and its ten word bubbles. FillAnswers writes the record's words
 * on the bubbles and only then has them shuffled, laid out and armed, because the layout measures
 * their texts. Each tap adds a word to "UserAnswerText" and calls OfferSentence, which arms the
 * confirm button with the sentence so far and whether it is right. The text of that element is the
 * only record of what has been built, so a reset empties it, arms the bubbles again and disarms
 * the confirm button.
 */
#include "quiz/sentence/sentence_quiz.h"

#include <numeric>

#include "platform/device/device.h"

namespace velomar {
namespace {

constexpr int kBubbles = 10;
constexpr Rgb kArmed{248, 248, 220};
constexpr Rgb kTaken{200, 200, 200};
constexpr MessageCode kShowTheAnswer{"072"};
constexpr MessageCode kLastAnswer{"086"};

// Each bubble shows one word of the record.
constexpr const char* kWordKeys[kBubbles] = {
    "slide_text1",  "slide_text2",  "slide_text3",  "slide_text4", "slide_image1",
    "slide_image2", "slide_image3", "slide_image4", "pronounce1",  "pronounce2"};

QString BubbleName(int number) { return "Character" + QString::number(number); }

}  // namespace

// Rows count from 0 and go down by 180 units each. Lengths 4, 5 and 3 give widths 360, 450 and
// 270: the first bubble stands at 35, the second at 445 and ends at 895, and the third would pass
// 900, so it opens row 1 at x 35 and y 210.
BubbleRows FlowBubbles(std::span<const qsizetype> lengths) {
  constexpr double kUnitWidth = 90;
  constexpr double kLeft = 35;
  constexpr double kRight = 900;
  constexpr double kGap = 50;
  constexpr double kTopRowY = 390;
  constexpr double kRowHeight = 180;

  BubbleRows rows;
  double x = kLeft;
  for (const qsizetype length : lengths) {
    const double width = kUnitWidth * double(length);
    if (x + width > kRight) {
      ++rows.last_row;
      x = kLeft;
    }
    rows.places.push_back({x, kTopRowY - kRowHeight * rows.last_row, width});
    // An empty word moves x by nothing, not even the gap, yet it has its entry above, which keeps
    // the places in step with the caller's bubbles.
    if (width > 0) x += width + kGap;
  }
  return rows;
}

bool IsSameSentence(const QString& built, const QString& expected) {
  return QString(built).remove(' ') == QString(expected).remove(' ');
}

// ---- The page

void quiz_template6_play::FillAnswers(const Record& quiz) {
  answer_text = quiz.Text("slide_desc2");
  for (int number = 1; const char* key : kWordKeys) {
    const QString word = quiz.Text(key);
    Element& bubble = Child(BubbleName(number++));
    bubble.SetText(word);
    if (word.isEmpty()) bubble.SetShown(false);
  }

  const QString voice = quiz.Text("voice_name1");
  Self().SetShown("btnListen", !voice.isEmpty());
  const auto onClick_btnVoice1 = [this, voice](Element* button) { PlayVoice(*button, voice); };
  OnRelease("btnListen", onClick_btnVoice1);
  ConfirmInEveryMode();

  const QString last_answer = quiz.Text("slide_update_date");
  Self().SetShown("YourFailAnswerText", !last_answer.isEmpty());
  if (!last_answer.isEmpty()) {
    Self().SetText("YourFailAnswerText", kLastAnswer.Text() + " : " + last_answer);
  }

  // Without a listen button the sentence takes its place.
  constexpr double kListenButtonRoom = 100;
  if (voice.isEmpty()) {
    for (const char* name : {"UserAnswerText", "AnswerText"}) {
      for (Element* line : Self().FindAll(name)) line->MoveBy(0, kListenButtonRoom);
    }
  }
  auto& bubbles = *Child("UserTouchBlock").Get<quiz_template6_character_control>();
  bubbles.RandomSetting();
  bubbles.SetCharacterBuoonControl();

  // In review these lines first hold only a prompt; onClick_btnView puts the answer in its place.
  // In the other modes they stay hidden.
  for (Element* line : Self().FindAll("AnswerText")) {
    line->SetShown(IsReviewMode());
    if (IsReviewMode()) line->SetText(kShowTheAnswer);
  }
}

void quiz_template6_play::OfferSentence() {
  const QString built = Child("UserAnswerText").Text();
  // The built sentence ends in a blank after its last word. The comparison ignores it, but the
  // answer handed on keeps it.
  OfferToConfirm({IsSameSentence(built, answer_text), built});
}

void quiz_template6_play::onClick_btnView(Element* imgView) {
  AfterPress(imgView, Click::Silent, [this] {
    for (Element* line : Self().FindAll("AnswerText")) {
      line->SetShown(IsReviewMode());
      if (IsReviewMode()) line->SetText(answer_text);
    }
  });
}

// ---- The bubbles

void quiz_template6_character_control::RandomSetting() {
  std::vector<int> order(kBubbles);
  std::iota(order.begin(), order.end(), 1);
  for (int last = kBubbles - 1; last > 0; --last) {
    // The bound is last + 1 so that a number may also stay where it is; without that, some orders
    // could never come up.
    std::swap(order[last], order[Device::RandomBelow(last + 1)]);
  }

  std::vector<Element*> bubbles;
  std::vector<qsizetype> lengths;
  for (const int number : order) {
    for (Element* bubble : Self().FindAll(BubbleName(number))) {
      bubbles.push_back(bubble);
      lengths.push_back(bubble->Text().size());
    }
  }
  const BubbleRows rows = FlowBubbles(lengths);
  // Places and bubbles share one index, since lengths and bubbles were filled side by side in the
  // shuffled order.
  for (size_t index = 0; index < bubbles.size(); ++index) {
    const BubblePlace& place = rows.places[index];
    bubbles[index]->SetWidth(place.width);
    bubbles[index]->SetPosition({place.x, place.y});
  }

  // Fewer rows stand lower, nearer the middle of the room that five would take.
  constexpr int kMostRows = 5;
  constexpr double kLoweringPerMissingRow = 70;
  // With last_row 1, three of the five rows are missing and the block goes down by 210 units. The
  // move is relative, so a second call on the same page would lower the block again.
  Self().MoveBy(0, -kLoweringPerMissingRow * (kMostRows - 1 - rows.last_row));
}

void quiz_template6_character_control::SetCharacterBuoonControl() {
  for (int number = 1; number <= kBubbles; ++number) {
    for (Element* bubble : Self().FindAll(BubbleName(number))) {
      bubble->SetTint(kArmed);
      bubble->SetTrigger(PointerEvent::Down, this,
                         [this, bubble] { onClick_btnCharacter(bubble); });
    }
  }
}

// A word is taken once; words tapped in quick succession follow each other in that order.
void quiz_template6_character_control::onClick_btnCharacter(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Silent);
  // The trigger goes before the delay starts, or a second tap within it would add the same word
  // twice.
  ButtonImage->ClearTriggers();
  ButtonImage->SetTint(kTaken);
  After(kPressDelay, [this, word = ButtonImage->Text()] {
    auto& page = *Self().GetAbove<quiz_template6_play>();
    Element& sentence = page.Child("UserAnswerText");
    sentence.SetText(sentence.Text() + word + ' ');
    page.OfferSentence();
  });
}

void quiz_template6_character_control::OnClick_Reset(Element* btnClear) {
  AfterPress(btnClear, Click::Silent, [this] {
    SetCharacterBuoonControl();
    auto& page = *Self().GetAbove<quiz_template6_play>();
    page.Child("UserAnswerText").SetText("");
    Element& confirm = page.Child("btnConfirm");
    // The same grey as kGreyed, which is protected in QuizPage and so cannot be named from this
    // class.
    confirm.SetTint({195, 195, 195});
    // Without this the button would still submit the sentence that was offered last, although the
    // learner has just cleared it.
    confirm.ClearTriggers();
  });
}

}  // namespace velomar
