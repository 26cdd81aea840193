// The sentence view of the listening screen: the sentences of one phrase list, played from any
// row. It also fetches the voices of the ticked lists for the screen's continuous play.
#pragma once

#include "core/controller/layout_shift.h"
#include "practice/playback/playback_menu.h"

namespace velomar {

class sub_voice_load_control;

// The view's own playback menu, on "SubVoiceMenu".
class sub_play_menu_control : public PlaybackMenu {
  Q_OBJECT
  QML_NAMED_ELEMENT(SubPlayMenuControl)

 public:
  void OnClick_btnBack() override;
  void OnClick_btnFoward() override;

  // Selects and highlights a row. A learner's tap is ignored during a run.
  void SetCurrentVoiceItem(bool IsUserSelect, const QString& row_name);
  // Shows the spinning mark on the row while a run plays.
  void SetCurrentVoiceItemPlayButtonControl(const QString& row_name);

  int SeletedItemIndex = 0;
  int CurrentItemIndex = 0;

 protected:
  void Start() override;

  Element& MenuBar() const override { return Self(); }
  void StartPlay() override;
  void EndPlay() override;
  void OnCheck_VoiceSpeed_Change(Speed speed) override;

 private:
  sub_voice_load_control& View() const;
  Routine VoiceData_Play();
};

class sub_voice_load_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(SubVoiceLoadControl)

 public:
  using onComplete = std::function<void()>;

  // Loads the sentences of a slide and slides the view in.
  void GetVoiceData_List(const QString& slide_detail_seq);
  // Loads the voices of several slides, unless they are the set held already, then runs `done`.
  // A failed request runs `failed` and holds no set.
  void GetMultySlide_GetVoiceData(const QString& slide_detail_multy, onComplete done,
                                  onComplete failed);
  // Drops the voices of the set held, so that the next set is fetched whatever it is.
  void ForgetSetVoices();

  Q_INVOKABLE void SetCurrentVoiceItem(const QString& row_name);
  Q_INVOKABLE void Click_Next_Slide(velomar::Element* image);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);
  // Parks the view and ends its run, as leaving it in any way does.
  void Leave();

  sub_play_menu_control& Menu() const { return Scene::Get<sub_play_menu_control>("SubVoiceMenu"); }

  Rows Voice_Data_Dictionay_Cache;
  Rows Voice_MultyChoiceData_Dictionay_Cache;
  QString RequestSlideDetailSeq;

 protected:
  void Start() override;

 private:
  void GetVoiceDataServer();
  void GetDataServerCallBack(const QString& slide_detail_seq, const Reply& reply);
  void GetVoiceDataRetreive();
  void FillRow(Element& row, const Record& voice, bool kana_hidden);
  void GetMultySlideVoiceDataCallBack(const QString& set, const onComplete& done,
                                      const onComplete& failed, const Reply& reply);

  // The set whose voices are held, once they have come.
  QString OldRequestMultySlideSeq;
  RunningRoutine voice_request_;
  RunningRoutine set_request_;
};

class voicelist_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(VoicelistLayoutResize)

 public:
  voicelist_layout_resize();
};

}  // namespace velomar
