// The phrase list slide: everyday phrases of one slide, each to hear at two speeds.
#pragma once

#include "core/media/media.h"
#include "lesson/page/page_view.h"

namespace velomar {

// The page: its texts, picture, paging and close.
class slide_template7_play : public SlidePage {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate7Play)

 public:
  void SetDetailData(const Record& DetailData) override;
};

// The list of phrases, fetched for the page when it is filled.
class slide_template7_voice : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate7Voice)

 public:
  void GetVoiceData_List(const QString& pLevelSeq, const QString& slide_detail_seq);

  QString level_seq;
  QString RequestSlideDetailSeq;
  QString LoadedSlideDetailSeq;
  Rows Voice_Data_Dictionay_Cache;
  bool IsVoicePlayCompleted = true;

 private:
  void GetVoiceDataRetreive();
  void FillRow(Element& row, const Record& phrase, bool reading_hidden);
  void onClick_btnVoice1(const QString& voice_name, AudioSource* pAudioObject, Element* AudioButton,
                         Speed speed);
};

// A phrase of fewer units fits one line of the row; a longer one gets a taller row.
constexpr double PhraseHeightOf(qsizetype units) { return units < 16 ? 130 : 180; }

}  // namespace velomar
