// The lesson videos of a level, and the detail view that plays one in landscape.
#pragma once

#include "core/controller/layout_shift.h"
#include "practice/levels/level_picker.h"

namespace velomar {

// A forward declaration is enough here, because the class only names VideoPlayer in the reference
// that Player() returns; code that uses the player needs the full type.
class VideoPlayer;

// The description of a row: line breaks as they read, and at most 50 characters before "...".
QString ShortDescription(const QString& slide_desc1);

class movie_load_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(MovieLoadControl)

 public:
  Q_INVOKABLE void OnClick_BackKey();
  void onClick_btnMovieDetail(const QString& level_seq, const QString& slide_detail_seq,
                              int iCurrent, Element* image);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Looked up by name at each call, so the controller holds no pointer to the list view.
  Element& View() const { return Scene::Object("MovieListView"); }

  void OnChanged_LevelDropdown(int level_seq);
  void GetMovieDataServer(int level_seq);
  // Carries the level that its request was made for, so that a late reply can be told from one for
  // the level picked since.
  void GetMovieDataServerCallBack(const QString& level_seq, const Reply& reply);
  void GetMovieDataRetreive();
  void FillRow(Element& row, const Record& movie, int position);

  LevelPicker levels_{kMovieLevels};
  QString RequestLevelSeq;
  Rows Server_Movie_Dictionay_Cache;
  RunningRoutine list_request_;
};

// Shares no fields with movie_load_control: each keeps its own RequestLevelSeq and cache, and the
// level and slide reach this one as arguments of GetData_Detail().
class movie_item_load : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(MovieItemLoad)

 public:
  static movie_item_load& Current() { return Scene::Get<movie_item_load>("MovieDetailView"); }

  void GetData_Detail(const QString& level_seq, const QString& slide_detail_seq, int iCurrent);
  // The parameter type is written with its namespace because Qt's meta-object system matches type
  // names as text.
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);
  // Ends a video that is under way; false when none is.
  bool StopVideo();

 protected:
  void Start() override;

 private:
  VideoPlayer& Player() const;
  void GetDataServerCallBack(const QString& slide_detail_seq, const Reply& reply);
  void SetDetailData(const Record& movie);
  void onClick_btnPlay(const QString& slide_youtube, Element* image);
  void onClick_btnWebOpen(const QString& address, Element* image);

  QString RequestLevelSeq;
  QString RequestSlideDetailSeq;
  QString LoadedSlideDetailSeq;
  Rows Server_Data_Dictionay_Cache;
  RunningRoutine detail_request_;
  bool is_video_under_way_ = false;
};

class movielist_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(MovielistLayoutResize)

 public:
  // QML creates the type without arguments, so this constructor has to supply whatever
  // LayoutAdjuster needs.
  movielist_layout_resize();
};

class moviedetail_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(MoviedetailLayoutResize)

 public:
  moviedetail_layout_resize();
};

}  // namespace velomar
