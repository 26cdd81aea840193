// The seven rankings: one list per tab, kept for two hours, and the learner's own row beside it.
#pragma once

#include "core/cache/server_data_collection.h"
#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"
#include "core/settings/app_const.h"

namespace velomar {

// What a ranking counts, and so how its figure reads.
enum class Figure { StagePercent, Days, SpeakingPercent, StudyPoints };

struct RankingTab {
  const char* path;
  // Tabs 1 to 4 send the learner's own figure, tabs 5 to 7 the period of their points.
  QString AppConstants::*own_figure;
  const char* period;
  Rows ServerDataCaches::*cache;
  FetchTime ListFetchTimes::*fetched;
  Figure figure;
  // The VIP list: its own template, no rank, no medal and no own row.
  bool is_vip;
  // The own row's kind and the slots of the learner's rank and figure.
  const char* kbn;
  QString AppConstants::*own_rank;
  QString AppConstants::*own_data;
  // Tabs 1 and 2 take the learner's rank from the reply.
  bool takes_own_rank;
};

// The tabs in the order of their buttons, from 1.
extern const RankingTab kRankingTabs[7];

// A list row's figure: percentages with one decimal and at most 100, days, or points.
QString ListFigure(Figure figure, const Record& row);
// The own row's figure by its kind: whole percentages without a cap, days, or points.
QString OwnFigure(const QString& kbn, const QString& rangking_data);
// "12.3%" of `total`; "0.0%" of a total of 0.
QString CappedPercent(qint64 part, int total);

class rangking_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(RangkingViewControl)

 public:
  Q_INVOKABLE void GetRangkingData_List(int tab, velomar::Element* ButtonImage);
  Q_INVOKABLE void OnClick_Back(velomar::Element* ButtonImage);
  Q_INVOKABLE void OnClick_Help(velomar::Element* ButtonImage);
  void OnClick_Profile(Element* ButtonImage, const QString& p_user_seq);

  // The number of the tab on show, from 1.
  int chosen() const { return chosen_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GetRangkingData_List_Start(int tab);
  bool IsNeedDataFromServer(int tab) const;
  void GetRangkingDataServer(int tab);
  void RangkingDataLoadCallBack(int tab, const Reply& reply);
  void GetRangkingDataRetreive(int tab);
  void FillRow(Element& row, const RankingTab& tab, const Record& ranked);
  void PlaceList(bool has_own_row);
  void OnClick_BackSpace();

  int chosen_ = 0;
};

// The learner's own row, outside the scrolling list.
class my_rangking_view : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyRangkingView)

 public:
  void SetMyRangking(const QString& pRangking, const QString& kbn, const QString& rangking_data);
  void OnClick_Profile(Element* ButtonImage, const QString& p_user_seq);
};

class rankinglist_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(RankinglistLayoutResize)

 public:
  rankinglist_layout_resize();
};

}  // namespace velomar
