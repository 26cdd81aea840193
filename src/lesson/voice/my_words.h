// How the voice-practice page and the my-words list of "4_mypage" work together.
//
// That scene is a `VoiceScene { SavedWordView {} }`. To show a saved word, the list opens the view
// in front, writes `level_seq`, `stage_seq` and `step_seq` of SavedWordPage() and calls its
// SetDetailData. Parking the view is all it takes to close it.
#pragma once

#include "lesson/page/page_view.h"

namespace velomar {

inline constexpr char kSavedWordView[] = "SlideTemplate2View_Bookmark";

inline PageView& SavedWordPage() { return Scene::Get<PageView>(kSavedWordView); }

// On "BookmarkListView".
class MyWordsList {
 public:
  virtual ~MyWordsList() = default;
  // Loads the list for the level last chosen, as my page opens it.
  virtual void GetData_List() = 0;
  virtual void GeBookmarkDataServer(int level_seq) = 0;
  // Fetches the word's slide record and fills the page with it.
  virtual void onClick_btnSlideDetail(Element* ButtonImage, int pCurrrent_slide_order,
                                      const QString& slide_detail_seq) = 0;

  // The listed words, their level, and the position of the one that the page shows.
  Rows Server_Bookmark_Dictionay_Cache;
  QString RequestLevelSeq;
  int currrent_slide_order = 0;
};

// On "SceneControl".
class MyWordsHost {
 public:
  virtual ~MyWordsHost() = default;
  // Parks the page and resumes the music.
  virtual void OnClick_BookMark_Close() = 0;
};

}  // namespace velomar
