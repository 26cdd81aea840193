// The contract between the slide player and the pages that it builds.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// What the player needs to know of a page while paging.
class slide_info : public Component {
 public:
  enum Verdict { kUnanswered = 0, kRight = 1, kWrong = 2 };

  QString slide_type_name;
  // The page's place in the row, from 1.
  int slide_number = 0;
  int IsAnswerCorrect = kUnanswered;
  // Answered wrong, and waiting to be put at the end of the step again.
  bool IsFirstFail = false;
  bool IsLastQuizSlide = false;
};

// The controller on the root of every slide and quiz template.
class PageView : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void SetDetailData(const Record& DetailData) = 0;
  // The page has been put at the end of the step, to be answered once more.
  virtual void OnRequeued() {}

  slide_info& Info() const { return Self().Ensure<slide_info>(); }
  // Whether the player stands on this page.
  bool IsCurrent() const;

  // Written by the player before the page is filled.
  QString step_number;
  int step_data_index = 0;
  int total_slide_count = 0;
  int this_slide_count = 0;
  QString level_seq;
  QString stage_seq;
  QString step_seq;

 protected:
  // Draws the page dots and binds "btnBack".
  void FillFrame();
  void onClick_btnClose(Element* ButtonImage);
  // Calls `handler` with the named element when the pointer is released over it.
  void OnRelease(const QString& name, std::function<void(Element*)> handler);
  // Plays a record's voice through the button's own source, with the playing mark.
  void PlayVoice(Element& button, const QString& voice_name);
};

// A page of SlideFrame.qml, with a number, a title and the paging buttons.
class SlidePage : public PageView {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  // The first and the last step of every SetDetailData.
  void FillSlideFrame(const QString& page_number, const QString& title);
  void FillSlideFrame(const Record& slide) {
    FillSlideFrame(slide.Id("slide_sort"), slide.Text("slide_title"));
  }
  void FitToScreen();

  // Each hides its element when the record has nothing for it.
  void FillDescription(const QString& name, const QString& text);
  void FillPicture(const QString& name, const QString& picture);

  virtual void btn_Next_Click(Element* ButtonImage);
  virtual void btn_Prev_Click(Element* ButtonImage);
};

// The page after a step's voice-practice slides. It is filled from all their records, not from one.
class SummaryPage : public SlidePage {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void SetDetailData(const Record& /*DetailData*/) final {}
  virtual void SetHeaderData(const QString& pStepNumber, const QString& pPageNumber) = 0;
  virtual void GetVoiceDataRetreive(const Rows& slides) = 0;
};

}  // namespace velomar
