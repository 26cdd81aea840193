// The news and the FAQ: each a list that pages through the server's articles, and a view of one
// article. The two sides differ only in the settings of their shelf.
#pragma once

#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"

namespace velomar {

struct Shelf;

// Whether a list is due its "more" button: while the rows held fill every page asked for.
constexpr bool HasMorePages(int rows_held, int page, int page_size) {
  return rows_held >= (page + 1) * page_size;
}

class article_list : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Asks for the first page anew.
  void GetData_List();
  // Asks for the page after the one shown; nothing while a page loads.
  Q_INVOKABLE void OnClick_More();
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);

  const int paging_row;
  // The page shown last.
  int RequestPaging = 0;

 protected:
  explicit article_list(const Shelf& shelf);

 private:
  void GetData_Server(int page);
  void GetData_ServerCallBack(int page, const Reply& reply);
  void GetDataRetreive();
  Rows& Table() const;
  void onClick_btnDetail(const QString& seq);

  const Shelf& shelf_;
  RunningRoutine page_;
};

class news_view_control : public article_list {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewsViewControl)

 public:
  news_view_control();
};

class faq_view_control : public article_list {
  Q_OBJECT
  QML_NAMED_ELEMENT(FaqViewControl)

 public:
  faq_view_control();
};

// One article. The one loaded last in this scene is drawn again without a request.
class article_detail : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  explicit article_detail(const Shelf& shelf) : shelf_(shelf) {}

  void GetData(const QString& seq);
  virtual void Draw(const Record& article) = 0;
  // Brings the drawn article on screen.
  virtual void Reveal() = 0;
  void ScrollToTop();

  QString LoadedSeq;

 private:
  void GetData_ServerCallBack(const QString& seq, const Reply& reply);
  void SetDetailData();
  Rows& Table() const;

  const Shelf& shelf_;
  RunningRoutine request_;
};

class news_detail : public article_detail {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewsDetail)

 public:
  news_detail();

  // `pAutoOpenYN` is "Y" when the main screen opens the article by itself.
  void GetData_Detail(const QString& pNewsSeq, const QString& pAutoOpenYN);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);
  Q_INVOKABLE void onClick_btnOK(velomar::Element* image) { onClick_btnBack(image); }
  Q_INVOKABLE void onClick_btnClose(velomar::Element* image);
  Q_INVOKABLE void onClick_btnNoMore(bool on);

  QString RequestNewsSeq;
  QString AutoOpenYN = "N";

 protected:
  void Draw(const Record& article) override;
  void Reveal() override;
};

// Each shows its list from the first page, scrolled to the top: the news for the main screen's
// menu, the FAQ for the settings page.
void OpenNewsList();
void OpenFaqList();

class faq_detail : public article_detail {
  Q_OBJECT
  QML_NAMED_ELEMENT(FaqDetail)

 public:
  faq_detail();

  void GetData_Detail(const QString& FaqSeq);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);

  QString RequestFaqSeq;

 protected:
  void Draw(const Record& article) override;
  void Reveal() override;
};

// Fits the lists and the FAQ's answer to a tall screen: the header and the article below it move
// up by the offset, and the article grows to the bottom of the screen.
class article_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(ArticleLayoutResize)

 public:
  article_layout_resize();
};

}  // namespace velomar
