// The page after a step's voice-practice slides: each phrase with its result, its model voice and
// the learner's own take.
#pragma once

#include "core/media/media.h"
#include "lesson/page/page_view.h"

namespace velomar {

class slide_template2_total_voice : public SummaryPage {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate2TotalVoice)

 public:
  void SetHeaderData(const QString& pStepNumber, const QString& pPageNumber) override;
  void GetVoiceDataRetreive(const Rows& slides) override;

  Rows Voice_Data_Dictionay_Cache;
  bool IsVoicePlayCompleted = true;

 private:
  void FillRow(Element& row, const Record& slide, bool reading_hidden);
  void onClick_btnVoice1(const QString& voice_name, AudioSource* pAudioObject, Element* AudioButton,
                         bool is_own_take);
  void VoicePlayCompleted() { IsVoicePlayCompleted = true; }

  RunningRoutine playing_;
};

}  // namespace velomar
