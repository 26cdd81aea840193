// The listening practice screen: the phrase lists of a level, ticked and played one after another.
#pragma once

#include "core/controller/layout_shift.h"
#include "practice/levels/level_picker.h"
#include "practice/listening/tick_order.h"
#include "practice/playback/playback_menu.h"

namespace velomar {

class sub_voice_load_control;

class main_voice_list_control : public PlaybackMenu {
  Q_OBJECT
  QML_NAMED_ELEMENT(MainVoiceListControl)

 public:
  static main_voice_list_control& Current() {
    return Scene::Get<main_voice_list_control>("SceneControl");
  }

  void OnCheck_Slide(int row, int slide_detail_seq, bool on);
  Q_INVOKABLE void Toggle_CheckAll();
  Q_INVOKABLE void OnClick_BackKey();

  void OnClick_btnBack() override;
  void OnClick_btnFoward() override;

  // Opens the sentence view of a row; nothing during continuous play.
  void OnClick_btnEnterSlide(int row, const QString& slide_detail_seq, const QString& slide_title,
                             Element* image);
  // Sets the speed of both views.
  void SetSpeed(Speed speed);

  // Read by the sentence view.
  Speed SpeakSpeed = Speed::Normal;
  int currrent_slide_order = 0;
  Rows Slide_Data_local_Cache;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Element& MenuBar() const override { return View()["MainVoiceMenu"]; }
  bool CanMove() const override { return CurrentSlideIndex >= 0; }
  void StartPlay() override { VoiceData_Load(); }
  void EndPlay() override;
  void OnCheck_VoiceSpeed_Change(Speed speed) override { SetSpeed(speed); }

 private:
  Element& View() const { return Scene::Object("VoiceMainView"); }
  sub_voice_load_control& Sentences() const;

  void GetSlideType7_Data_Server(int level_seq);
  void GetSlideType7VoiceDataCallBack(const QString& level_seq, const Reply& reply);
  void OnChanged_LevelDropdown(int level_seq);
  void GetSlideType7DataRetreive();
  void FillRow(Element& row, const Record& slide, int position);

  void EmptySelection();
  void Toggle_Enable(bool on);
  std::vector<Element*> TickBoxes() const;
  void MoveTickTo(int row);

  void VoiceData_Load();
  void VoiceData_Play_Start();
  Routine VoiceData_Play();
  void Study_Start(QString slide_detail_seq, QString slide_title);

  LevelPicker levels_{kListeningLevels};
  TickOrder Select_Slide_Dictionay_Cache;
  QString RequestLevelSeq;
  QString RequestMultySlideSeq;
  QString OldRequestMultySlideSeq;
  int ContinueNumber = 0;
  int CurrentSlideIndex = 0;
  // The voice that the run is at, or -1 between runs.
  int playing_voice_ = -1;
  int voice_count_ = 0;
  RunningRoutine list_request_;
};

// One row of the list: hands its tick box's changes to the screen.
class main_slide_select_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(MainSlideSelectControl)

 public:
  Q_INVOKABLE void OnCheck_Slide(bool on);

  int row = 0;
  int slide_detail_seq = 0;
};

class voicemain_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(VoicemainLayoutResize)

 public:
  voicemain_layout_resize();
};

// Shows one of the three speaker pictures, by chance.
class main_speaker_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(MainSpeakerControl)

 protected:
  void Start() override;
};

}  // namespace velomar
