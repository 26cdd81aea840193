// After a few cleared stages, the stage list asks now and then for a rating, a word of feedback or
// a share. Four windows form the chain; two preferences stop or postpone it.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// 0 for none, else the number of the window that a stage clear brings up.
int ReviewWindowAfterClear(const QString& stage_complete_count, const QString& review_popup_1,
                           const QString& review_popup_4);

// Shows the window that is due after a stage clear, if one is, and only once per clear.
void SetReviewPopup();

// Form-style escaping, with "%20" for a blank as mail programs expect.
QString MyEscapeURL(const QString& text);
// The feedback mail to the support address, with the facts about the device that help to answer.
QString FeedbackMailAddress();
QString ShareMailAddress();
QString StorePageAddress();
QString ShortMessageShareAddress();
QString MessengerShareAddress();

// What the four windows share: each answer closes its window after the press, then acts.
class review_window_control : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  void Answer(Element* button, std::function<void()> action);
};

class WindowReviewPopup1Control : public review_window_control {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void OnClick_OK(velomar::Element* image);
  Q_INVOKABLE void OnClick_Cancel(velomar::Element* image);
};

// Window 2 asks for the rating and window 3 for the feedback mail; they differ in that alone.
class review_answer_control : public review_window_control {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE void OnClick_OK(velomar::Element* image);
  Q_INVOKABLE void OnClick_Later(velomar::Element* image);
  Q_INVOKABLE void OnClick_Cancel(velomar::Element* image);

 protected:
  virtual void Accept() = 0;
};

class WindowReviewPopup2Control : public review_answer_control {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Accept() override;
};

class WindowReviewPopup3Control : public review_answer_control {
  Q_OBJECT
  QML_ELEMENT

 public:
  static void SendEmail_After();

 protected:
  void Accept() override { SendEmail_After(); }
};

class WindowReviewPopup4Control : public review_window_control {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void OnClick_Twitter(velomar::Element* image);
  Q_INVOKABLE void OnClick_Line(velomar::Element* image);
  Q_INVOKABLE void OnClick_Facebook(velomar::Element* image);
  Q_INVOKABLE void OnClick_Email(velomar::Element* image);
  Q_INVOKABLE void OnClick_Cancel(velomar::Element* image);

  static void SendEmail_After();

 private:
  void Share(Element* image, std::function<void()> action);
};

}  // namespace velomar
