// The voice-practice slide: a phrase to hear at two speeds, record, have graded letter by letter,
// replay, save to my words or skip. The saved-word view of my page is the same page.
#pragma once

#include "lesson/voice/voice_page.h"

namespace velomar {

class slide_template2_play : public VoicePage {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate2Play)

 public:
  slide_template2_play();

  void SetDetailData(const Record& DetailData) override;

  int user_myword_seq = 0;
  bool IsVoiceSuccess = false;

 protected:
  void Start() override;
  QString TutorialPrefix() const override { return "SlideTenplate2View_Help"; }
  int TutorialSteps() const override { return 5; }
  QString FloorOfMiddle() const override { return "MyVoiceTitle"; }
  bool IsOnShow() const override;
  void OnSkipped() override;

 private:
  enum class Bookmark { Off, OnInLesson, OnInMyWords };

  bool IsSavedWordView() const;
  bool IsTutorial() const;
  bool IsRecordingSpeaking() const { return take_.IsCapturing() || is_playing_; }
  void FillPhrase(const Record& slide);
  void HideWhatWasHeard();
  void BindButtons();

  void onClick_btnVoice1(const QString& voice_name, Element* ButtonImage, Speed speed);
  void onClick_btnMyVoiceSpeak(Element* ButtonImage);
  void RecordStartMyVoice(Element* ButtonImage);
  void Audio_Listen_Complete() { is_playing_ = false; }

  void UserVoiceCheckCallBack(const TakeResult& take);
  void VocieTestResult(bool IsValid, const QString& CheckedYourVoice);
  void SendResult(bool passed);

  void SetBookmark(Bookmark state);
  void onClick_btnWordAdd(Element* ButtonImage);
  void onClick_btnWordDelete(Element* ButtonImage);
  void MyWordAddCallBack(const Reply& reply);
  void MyWordDeleteCallBack(const Reply& reply);

  void OnClick_Help(Element* ButtonImage);
  void onClick_btnBackBookMark(Element* ButtonImage);
  void Click_Next_Slide(Element* ButtonImage);

  bool is_playing_ = false;
};

}  // namespace velomar
