// The speaking slide: hear a phrase and say it aloud. Any recognised text, or a take loud enough,
// counts as spoken.
#pragma once

#include "lesson/voice/voice_page.h"

namespace velomar {

class slide_template9_play : public VoicePage {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate9Play)

 public:
  slide_template9_play();

  void SetDetailData(const Record& DetailData) override;

 protected:
  QString TutorialPrefix() const override { return "SlideTenplate9View_Help"; }
  int TutorialSteps() const override { return 3; }
  QString FloorOfMiddle() const override { return "btnRecordStart"; }
  // The badge of the tutorial.
  double FloorRise() const override { return 20; }

 private:
  bool IsTutorial() const;
  void onClick_btnVoice1(const QString& voice_name, Element* ButtonImage);
  void onClick_btnMyVoiceSpeak(Element* ButtonImage);
  void UserVoiceCheckCallBack(const TakeResult& take);
  void VocieTestResult();
  void SetCompleteSlide();
  void PlaySuccessSound();
};

}  // namespace velomar
