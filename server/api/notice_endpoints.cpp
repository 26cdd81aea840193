// What the server tells every learner alike: the app status, news, FAQ, event and info pages.

#include <algorithm>

#include "server/api/editions.h"
#include "server/api/endpoint.h"

namespace velomar::server {
namespace {

// A paged list of articles whose fields and requests are named after it.
struct Shelf {
  // The prefix of the JSON keys and request fields of the shelf.
  std::string_view name;
  // A pointer to a member, not to a list, so a shelf can be a compile-time constant and meet its
  // catalog only when a request comes.
  std::vector<Article> Catalog::*articles;
  std::size_t page_size;

  // For the news shelf, "_seq" gives "news_seq".
  std::string Field(std::string_view suffix) const { return std::string(name).append(suffix); }
};

// The shelves are template arguments by reference, which requires objects of static storage such
// as these.
constexpr Shelf kNews{"news", &Catalog::news, 6};
constexpr Shelf kFaq{"faq", &Catalog::faq, 10};

Json AppStatus(Call& call) {
  const Settings& settings = call.settings;
  const Catalog& catalog = call.catalog;
  const std::string home_page = settings.origin + HomePagePath(call.language);
  // Counts over the whole course, whatever the learner has bought or opened.
  const auto spoken_pages = std::ranges::count_if(
      call.course.pages(), [](const Page* page) { return IsSpoken(page->kind); });
  // Also guards the call of front() below, which needs a list that is not empty. When this is
  // false, news_seq is sent as 0.
  const bool announces_news = settings.announcements && !catalog.news.empty();

  // maintenance_yn has no setting of its own: a maintenance message that is not empty switches it
  // on. The entry for kNoAdsItem is dereferenced unchecked, so the catalog must hold that item.
  return OkWithOne({{"version", settings.app_version},
                    {"force_update_yn", YesNo(settings.force_update)},
                    {"maintenance_yn", YesNo(!settings.maintenance_message.empty())},
                    {"maintenance_message", settings.maintenance_message},
                    {"total_stage_count", call.course.stages().size()},
                    {"speak_total_count", spoken_pages},
                    {"reward_max_count", catalog.tariff.videos_per_day},
                    {"question_coin", catalog.tariff.question_price},
                    {"question_open_yn", "Y"},
                    {"noads_coin", catalog.FindItem(kNoAdsItem)->price},
                    {"news_seq", announces_news ? catalog.news.front().id : 0},
                    {"ticker_message", catalog.ticker[call.language]},
                    {"banner_image", catalog.banner_picture},
                    {"banner_url_aos", home_page},
                    {"banner_url_ios", home_page},
                    {"store_url", home_page},
                    {"facebook_homepage", home_page},
                    {"youtube_1", home_page},
                    {"youtube_99", home_page}});
}

const Article& RequestedArticle(const Call& call, const std::vector<Article>& articles,
                                const std::string& field) {
  // Searches by id and not by position. The reference returned points into the vector passed in,
  // so that must outlive it.
  const auto article = std::ranges::find(articles, call.request.Number(field), &Article::id);
  if (article == articles.end()) throw Refusal(Status::NotFound, "no such article");
  return *article;
}

// Shared by the list and the single article, so that both show the same fields; the body is left
// to ShowArticle.
Json ArticleRow(const Call& call, const Shelf& shelf, const Article& article) {
  return {{shelf.Field("_seq"), article.id},
          {shelf.Field("_title"), article.title[call.language]},
          {shelf.Field("_image"), article.picture},
          {"create_date", article.date}};
}

template <const Shelf& shelf>
Json ListArticles(Call& call) {
  const std::vector<Article>& articles = call.catalog.*shelf.articles;
  // Pages count from 0. Page 2 of the news starts at 2 * 6 = 12; with 14 articles it holds those
  // at 12 and 13. A page past the end gives an empty list, not a refusal.
  const std::size_t first = call.request.Number("paging") * shelf.page_size;
  Json rows = Json::array();
  for (std::size_t i = first; i < std::min(first + shelf.page_size, articles.size()); ++i) {
    rows.push_back(ArticleRow(call, shelf, articles[i]));
  }
  return Ok(std::move(rows));
}

template <const Shelf& shelf>
Json ShowArticle(Call& call) {
  const Article& article =
      RequestedArticle(call, call.catalog.*shelf.articles, shelf.Field("_seq"));
  Json record = ArticleRow(call, shelf, article);
  // Only the body goes through WithEscapedBreaks; the title is sent as it stands.
  record[shelf.Field("_contents")] = WithEscapedBreaks(article.body[call.language]);
  return OkWithOne(std::move(record));
}

Json EventNotice(Call& call) {
  const Article& event = call.catalog.event;
  return OkWithOne({{"event_name", event.title[call.language]},
                    {"event_message", WithEscapedBreaks(event.body[call.language])},
                    {"start_date", event.date},
                    {"end_date", event.end_date}});
}

Json InfoPage(Call& call) {
  // The info pages are no Shelf, so the request field is named outright.
  const Article& page = RequestedArticle(call, call.catalog.info_pages, "app_etc_seq");
  return OkWithOne({{"etc_name", page.title[call.language]},
                    {"etc_desc", WithEscapedBreaks(page.body[call.language])}});
}

}  // namespace

// Endpoint holds a plain function pointer, which cannot carry a shelf along. Each shelf therefore
// gets its own instance of the two article handlers. AppStatus uses nothing of the learner, and is
// the one entry here open to Anyone.
Endpoints NoticeEndpoints() {
  return {
      {"/app/get/info", Sender::Anyone, AppStatus},
      {"/app/get/etc", Sender::Token, InfoPage},
      {"/event/get/info", Sender::Token, EventNotice},
      {"/news/get/list", Sender::Token, ListArticles<kNews>},
      {"/news/get/info", Sender::Token, ShowArticle<kNews>},
      {"/faq/get/list", Sender::Token, ListArticles<kFaq>},
      {"/faq/get/info", Sender::Token, ShowArticle<kFaq>},
  };
}

}  // namespace velomar::server
