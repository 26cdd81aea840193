// The slide player on "SlideTopView": builds the pages of one step and moves the learner through
// them. It also answers the back key for the whole study scene.
#pragma once

#include "core/controller/controller.h"
#include "core/effects/touch_utility.h"

namespace velomar {

class PageView;

class slide_load_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideLoadControl)

 public:
  // The player of the study scene.
  static slide_load_control& Current() { return Scene::Get<slide_load_control>("SlideTopView"); }

  // With a fresh cache the pages are built inside this call, before IsLastStep is written.
  void GetStartSlideData_List(const QString& level_seq, const QString& stage_seq,
                              const QString& step_seq, const QString& pCurrent_step_name);

  // Each says whether the player moved.
  bool Next_Slide_Move();
  bool Prev_Slide_Move();
  // Several readers may see one gesture; it turns one page at most.
  void TurnByGesture(Swipe swipe);

  void Step_Auto_Compalete_Call();
  // `pResult` is "1" recognised, "0" not recognised or "3" skipped.
  void SlideTYpe2TotalRefresh(const QString& pSlide_detail_seq, const QString& pResult);
  // Opens the end-of-stage cheer-up. It runs on the player, so closing the lesson cannot cut it
  // off.
  void StageComlpleteStatusAppear(bool IsFirstClear);

  void onClick_btnClose(Element* ButtonImage) { onClick_btnBack(ButtonImage, false); }
  void onClick_btnBack(Element* ButtonImage, bool IsNextButtonClicked);
  void OnClick_NextStep(bool IsNextButtonClicked);
  // Ends the lesson at once, without showing any other view.
  void Dismiss();

  // Written by the step hand-over.
  int step_data_index = 0;
  QString step_number;
  QString step_seq;
  QString step_name;
  QString step_desc;
  bool IsQuizStepCompelete = false;
  bool IsRankingQuiz = false;
  bool IsLastStep = false;

  // Written by the mid-lesson cheer-up too.
  bool IsSwipeEnable = true;
  bool IsCheerupPopup = false;

  // For the pages and the views around them to read.
  QString RequestLevelSeq;
  QString RequestStageSeq;
  QString RequestStepSeq;
  QString current_step_name;
  int current_slide = 0;
  QString current_slide_name;
  bool IsSlideActiveMode = false;
  bool IsAutoClearStep = true;

 protected:
  void Update() override;

 private:
  void GetSlideDataServer();
  void GetSlideDataServerCallBack(const QString& step, const Reply& reply);
  Routine Slide_Action_Start(Rows slides);
  void ResetForStep(const Rows& slides);
  PageView& AddPage(const QString& view_template, const QString& kind, int total);
  void PlaceStepCompleteView(double x);
  void DestroyPages();

  bool IsCheerupDue() const;
  void RequeueFailedPages();
  void MoveTo(int index);

  Routine StageCheerupRoutine(bool IsFirstClear);
  Routine BackKey_Action(bool IsNextButtonClicked);
  void ReturnToStepView();
  void OnClick_BackKey2();

  Element& StepCompleteView() const { return Child("StepCompleteView"); }

  bool IsQuizStep = false;
  bool IsSwipeEnableOriginal = true;
  // The mid-lesson cheer-up has come in this run of the step, and its closing move is still due.
  bool IsSlideIntermediate = false;
  bool IsSlideIntermediateAdStart = false;
  // The kind of each page before the step-complete view, and how many there were when it was built.
  QStringList SlideMasterDic;
  int SlideMasterDic_Count = 0;
  // The step's voice-practice records, which share their fields with those in the slide cache.
  Rows SlideType2_Data_Dictionay_Cache;

  RunningRoutine build_;
  qint64 last_gesture_frame_ = -1;
};

}  // namespace velomar
