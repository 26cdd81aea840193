#include "study/news/articles.h"

#include "core/ads/banner_view_control.h"
#include "core/media/media.h"
#include "core/prefs/preferences.h"
#include "core/text/text_functions.h"
#include "platform/device/device.h"
#include "platform/scene/run_wide.h"
#include "platform/ui/controls.h"

namespace velomar {

// What tells one shelf of articles from the other.
struct Shelf {
  const char* list_path;
  const char* detail_path;
  // The field that numbers an article, in the rows and in the detail request.
  const char* seq_key;
  int page_size;
  const char* row_template;
  Rows& (*rows)();
  Rows& (*details)();
  void (*fill_row)(Element& row, const Record& article);
  void (*open)(const QString& seq);
};

namespace {

using namespace CommonUtility;

// The tables outlive the scenes.
constinit RunWide<Rows> News_Data_Dictionay_Cache;
constinit RunWide<Rows> News_Detail_Dictionay_Cache;
constinit RunWide<Rows> Faq_Data_Dictionay_Cache;
constinit RunWide<Rows> Faq_Detail_Dictionay_Cache;

template <RunWide<Rows>& table>
Rows& TableOf() {
  return *table;
}

constexpr QSizeF kNewsPicture(800, 500);
constexpr QSizeF kFaqPicture(900, 500);
constexpr double kNewsPlate = 1850;
constexpr double kNewsPopupPlate = 1780;
constexpr double kNewsScroll = 1250;
constexpr double kNewsPopupScroll = 1050;

void FillNewsRow(Element& row, const Record& article) {
  row.SetShown("NewIcon", IsNew(article.Text("create_date")));
  row.SetText("NewsTitle", article.Text("news_title"));
  row.SetText("NewsDate", ListTime(article.Text("create_date")));
}

void FillFaqRow(Element& row, const Record& article) {
  row.SetText("FaqTitle", article.Text("faq_title"));
}

void OpenNews(const QString& seq) {
  Scene::Get<news_detail>("NewsDetailView").GetData_Detail(seq, "N");
}

void OpenFaq(const QString& seq) { Scene::Get<faq_detail>("FaqDetailView").GetData_Detail(seq); }

constexpr Shelf kNews{.list_path = "/news/get/list",
                      .detail_path = "/news/get/info",
                      .seq_key = "news_seq",
                      .page_size = 6,
                      .row_template = "Prefab/NewsRow",
                      .rows = TableOf<News_Data_Dictionay_Cache>,
                      .details = TableOf<News_Detail_Dictionay_Cache>,
                      .fill_row = FillNewsRow,
                      .open = OpenNews};

constexpr Shelf kFaq{.list_path = "/faq/get/list",
                     .detail_path = "/faq/get/info",
                     .seq_key = "faq_seq",
                     .page_size = 10,
                     .row_template = "Prefab/FaqRow",
                     .rows = TableOf<Faq_Data_Dictionay_Cache>,
                     .details = TableOf<Faq_Detail_Dictionay_Cache>,
                     .fill_row = FillFaqRow,
                     .open = OpenFaq};

constexpr LayoutShift kArticleShifts[] = {{"HeaderbackImage", Shift::Up},
                                          {"TitleText", Shift::Up},
                                          {"btnBack", Shift::Up},
                                          {"ScrollView", Shift::Up + Shift::Taller}};

}  // namespace

article_layout_resize::article_layout_resize() : LayoutAdjuster(kArticleShifts) {}

// ---- The lists

article_list::article_list(const Shelf& shelf) : paging_row(shelf.page_size), shelf_(shelf) {}
news_view_control::news_view_control() : article_list(kNews) {}
faq_view_control::faq_view_control() : article_list(kFaq) {}

Rows& article_list::Table() const { return shelf_.rows(); }

void article_list::GetData_List() {
  // A page still on its way belongs to the list as it was before.
  page_.Stop();
  GetData_Server(0);
}

void article_list::OnClick_More() {
  if (!page_.IsRunning()) GetData_Server(RequestPaging + 1);
}

void article_list::GetData_Server(int page) {
  page_ = Post(shelf_.list_path, Envelope::Full({{"paging", QString::number(page)}}),
               [this, page](const Reply& reply) { GetData_ServerCallBack(page, reply); });
}

void article_list::GetData_ServerCallBack(int page, const Reply& reply) {
  if (!reply.IsOk()) return;
  RequestPaging = page;
  Rows& table = Table();
  if (page == 0) table.clear();
  std::ranges::copy(reply.List(), std::back_inserter(table));
  GetDataRetreive();
}

void article_list::GetDataRetreive() {
  Element& content = Child("ArticleRows");
  Element& more = content["btnMore"];
  if (RequestPaging == 0) content.DestroyChildren({"btnMore"});
  const Rows& table = Table();
  more.SetShown(HasMorePages(int(table.size()), RequestPaging, paging_row));
  for (size_t position = size_t(RequestPaging * paging_row); position < table.size(); ++position) {
    const Record& article = table[position];
    const QString seq = article.Id(shelf_.seq_key);
    Element& row = content.Instantiate(shelf_.row_template);
    row.SetName(row.Name() + seq);
    shelf_.fill_row(row, article);
    const auto open = [this, seq] { onClick_btnDetail(seq); };
    row.SetOnClick(this, open);
    row["btnDetail"].SetOnClick(this, open);
  }
  more.BringToFront();
}

namespace {

void OpenList(article_list& list) {
  ShowPanel(list.Self());
  list.GetData_List();
  for (ScrollView* view : list.Self().GetAllBelow<ScrollView>()) {
    if (view->Self().Name() == "ScrollView") view->ScrollToTop();
  }
}

}  // namespace

void OpenNewsList() { OpenList(Scene::Get<news_view_control>("NewsListView")); }

void OpenFaqList() {
  // The list reaches the bottom of the screen.
  BannerViewControl::AdMobBannerHide();
  OpenList(Scene::Get<faq_view_control>("FaqListView"));
}

void article_list::onClick_btnDetail(const QString& seq) { shelf_.open(seq); }

void article_list::onClick_btnBack(Element* image) { closeAfterPress(image); }

// ---- The articles

Rows& article_detail::Table() const { return shelf_.details(); }

void article_detail::GetData(const QString& seq) {
  request_.Stop();
  if (seq == LoadedSeq) return SetDetailData();
  request_ = Post(shelf_.detail_path, Envelope::Full({{shelf_.seq_key, seq}}),
                  [this, seq](const Reply& reply) { GetData_ServerCallBack(seq, reply); });
}

void article_detail::GetData_ServerCallBack(const QString& seq, const Reply& reply) {
  const Rows article = reply.List();
  if (!reply.IsOk() || article.empty()) return;
  Table() = article;
  LoadedSeq = seq;
  SetDetailData();
}

void article_detail::SetDetailData() {
  for (const Record& article : Table()) Draw(article);
  Reveal();
}

void article_detail::ScrollToTop() { Child("ScrollView").Get<ScrollView>()->ScrollToTop(); }

news_detail::news_detail() : article_detail(kNews) {}

void news_detail::GetData_Detail(const QString& pNewsSeq, const QString& pAutoOpenYN) {
  RequestNewsSeq = pNewsSeq;
  AutoOpenYN = pAutoOpenYN;
  GetData(pNewsSeq);
}

void news_detail::Draw(const Record& article) {
  const bool is_popup = AutoOpenYN == "Y";
  Self().SetText("NewsDate", ListTime(article.Text("create_date")));
  Self().SetText("NewsTitle", article.Text("news_title"));
  Element& picture = Child("NewsImage");
  const QString picture_name = article.Text("news_image");
  picture.SetSize(picture_name.isEmpty() ? QSizeF() : kNewsPicture);
  // Hidden, it takes no room in the column either.
  picture.SetShown(!picture_name.isEmpty());
  if (!picture_name.isEmpty()) {
    Run(PhotoImageDownload(picture_name, kNewsPicture.toSize(), &picture, PictureFit::Height));
  }
  Child("NewsContents")
      .SetLinkedText(WithLineBreaks(article.Text("news_contents")),
                     [](const QString& address) { Device::OpenAddress(address); });
  Self().SetShown("btnOK", is_popup);
  Self().SetShown("NoMoreBlock", is_popup);
  Child("BackImage2").SetHeight(is_popup ? kNewsPopupPlate : kNewsPlate);
}

void news_detail::Reveal() {
  Child("ScrollView").SetHeight(AutoOpenYN == "Y" ? kNewsPopupScroll : kNewsScroll);
  ScrollToTop();
  Self().Open();
}

void news_detail::onClick_btnBack(Element* image) { closeAfterPress(image); }

void news_detail::onClick_btnClose(Element* image) {
  AfterPress(image, Click::Audible, [this] {
    Self().Park();
    if (Element* list = Scene::Find("NewsListView")) list->Park();
  });
}

void news_detail::onClick_btnNoMore(bool on) {
  if (on) SetNewsNoMore(RequestNewsSeq);
}

faq_detail::faq_detail() : article_detail(kFaq) {}

void faq_detail::GetData_Detail(const QString& FaqSeq) {
  RequestFaqSeq = FaqSeq;
  GetData(FaqSeq);
}

void faq_detail::Draw(const Record& article) {
  Self().SetText("FaqTitle", article.Text("faq_title"));
  Element& picture = Child("FaqImage");
  const QString picture_name = article.Text("faq_image");
  picture.SetSize(picture_name.isEmpty() ? QSizeF() : kFaqPicture);
  picture.SetShown(!picture_name.isEmpty());
  ShowPicture(picture, picture_name);
  Self().SetText("FaqContents", WithLineBreaks(article.Text("faq_contents")));
}

void faq_detail::Reveal() {
  ScrollToTop();
  ShowPanel(Self());
}

void faq_detail::onClick_btnBack(Element* image) {
  AfterPress(image, Click::Audible, [this] {
    Self().Park();
    Self().SetText("FaqTitle", "");
    Self().SetText("FaqContents", "");
    Child("FaqImage").ClearSprite();
    if (Element* list = Scene::Find("FaqListView")) list->Open();
  });
}

}  // namespace velomar
