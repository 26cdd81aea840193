// The my-words list of my page: the saved words of a level, their voices and the learner's own
// recordings, and the way into the voice-practice page for each.
#pragma once

#include "lesson/voice/my_words.h"
#include "practice/levels/level_picker.h"

namespace velomar {

class AudioSource;

class bookmark_data_load : public Controller, public MyWordsList {
  Q_OBJECT
  QML_NAMED_ELEMENT(BookmarkDataLoad)

 public:
  void GetData_List() override;
  void GeBookmarkDataServer(int level_seq) override;
  void onClick_btnSlideDetail(Element* ButtonImage, int pCurrrent_slide_order,
                              const QString& slide_detail_seq) override;
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);

  bool IsVoicePlayCompleted = true;

 protected:
  void Start() override;

 private:
  void GetBookmarkDataServerCallBack(const QString& level_seq, const Reply& reply);
  void GetMovieDataRetreive();
  void FillRow(Element& row, const Record& word, int position, bool kana_hidden);
  void onClick_btnVoice1(const QString& voice_name, Element* button);
  void onClick_btnMyVoice(const QString& path, Element* button);
  void VoicePlayCompleted() { IsVoicePlayCompleted = true; }
  void GetSlideDetailDataServerCallBack(const Reply& reply);
  void SetSlideDetailView(const Record& DetailData);
  void Back_Action();

  AudioSource& Voices() const;

  LevelPicker levels_{kMyWordsLevels};
  RunningRoutine list_request_;
  RunningRoutine voice_;
  RunningRoutine detail_request_;
};

}  // namespace velomar
