// What the voice-practice and the speaking slides share: the take, the stored result with its
// marks, the replay button, the skip and the tutorial overlays.
#pragma once

#include "core/media/media.h"
#include "lesson/page/page_view.h"
#include "lesson/voice/voice_take.h"

namespace velomar {

class VoicePage : public SlidePage {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // The learner's latest take of a slide; empty for a record without a usable id.
  static QString OwnRecordingOf(int slide_template, const QString& slide_detail_seq);

  QString slide_detail_seq;
  QString IsCompleteSlide;
  // "1" passed, "0" failed, "3" skipped.
  QString IsVoiceSuccessOriginal;
  QString MySoundFilePath;
  QString OriginalVoiceText;

 protected:
  explicit VoicePage(const TakeRules& rules);

  // The first steps of every fill: ends a take under way, puts back what a former fill moved and
  // reads the slide's id and stored result.
  void BeginFill(const Record& slide, int slide_template);
  void ShowStoredResult();
  // The description and the picture, laid out in the room below the phrase card by ArrangeMiddle.
  // The picture is fetched once it has its place and size.
  void FillDescriptionAndPicture(const Record& slide);
  // Stacks the tip on show, the description and the picture from the phrase card down to the
  // element named by FloorOfMiddle. The picture takes what room is left, up to its own size, and
  // stays away when too little is.
  void ArrangeMiddle();
  // Once the page has its final layout.
  void LoadPicture();
  // The topmost of the controls below the room, and how far its badge rises above it.
  virtual QString FloorOfMiddle() const = 0;
  virtual double FloorRise() const { return 0; }
  void SetHearable(bool hearable);
  // Frames the phrase after a take, in the colour of its verdict.
  void FrameThePhrase(Rgb colour);

  // The report body of every result and of a skip.
  Record ReportBody() const;
  bool IsReported() const;
  // Whether a reply still belongs to what the page shows.
  bool IsSameFill(int fill) const { return fill == fill_; }
  int Fill() const { return fill_; }

  void BindSkip();
  void SetVoiceSkipSlide(Element* ButtonImage);
  // After an acknowledged skip; the skip mark is on show already.
  virtual void OnSkipped();

  // Shows overlay `shown` of "<prefix>1" and onwards, and hides the others; 0 hides all.
  void ShowTutorialStep(int shown);
  virtual QString TutorialPrefix() const = 0;
  virtual int TutorialSteps() const = 0;

  // Whether the learner sees the page; a take ends when they no longer do.
  virtual bool IsOnShow() const;
  void Update() override;
  void OnDestroy() override;

  VoiceTake take_;

 private:
  struct Built {
    QPointer<Element> element;
    QPointF at;
    QSizeF size;
    double scale = 1;
  };
  std::vector<Built> built_;
  int fill_ = 0;
  bool has_description_ = false;
  QString picture_;
  bool picture_loaded_ = false;
  double picture_height_ = 0;
};

}  // namespace velomar
