// Every request that the app sends on a walk over its screens, a download of a picture, a voice or
// a lesson file among them, fails once, in one way per test:
// the app must not crash, report a success, add coins or lose the account, and the learner must
// still find a way on or back. VELOMAR_SWEEP_ACTIONS makes the walks longer.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/scene/scene.h"
#include "tests/robustness/random_walk.h"

namespace velomar {
namespace {

using namespace CommonUtility;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr std::uint64_t kSeed = 7;
// The walk is bounded by actions, never by time, so that a slow or busy machine makes it longer
// and never shorter. A sanitized action takes about ten times as long; seven sweeps run side by
// side.
constexpr int kActions = kSanitized ? 250 : 1500;
constexpr int kClearedStages = 7;
// Fewer would mean that the walk went nowhere.
constexpr size_t kFewestPaths = kSanitized ? 10 : 15;
constexpr size_t kFewestDownloads = kSanitized ? 3 : 5;
constexpr int kDownloadsShown = 4;
constexpr int kMostReports = 5;
constexpr int kStatusOk = 200;
// The messages that tell of a success: a bonus, a like, a purchase, a reward, a saved or removed
// word.
constexpr const char* kSuccessMessages[] = {"M001", "M002", "M007", "M008", "M009", "M010"};

// The bookmark changes take any reply with status 200 as done, without reading it.
constexpr const char* kDoneWithAnyReply[] = {"/myword/update/info", "/myword/delete/info"};

enum class Fault { Dropped, Status500, HtmlPage, Refused, MissingKeys, MistypedKeys, Late };

struct FaultCase {
  Fault fault;
  const char* name;
};

const FaultCase kFaults[] = {{Fault::Dropped, "DroppedConnection"},
                             {Fault::Status500, "Status500"},
                             {Fault::HtmlPage, "HtmlPage"},
                             {Fault::Refused, "RefusingResult"},
                             {Fault::MissingKeys, "MissingKeys"},
                             {Fault::MistypedKeys, "MistypedKeys"},
                             {Fault::Late, "LateReply"}};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

QString PathOf(const HttpRequest& request) { return QUrl(request.url).path(); }

bool IsDownload(const QString& path) { return path.section('/', -1).contains('.'); }

// Each value of another type than the app expects.
QJsonValue Mistyped(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String: return 12345;
    case QJsonValue::Double:
    case QJsonValue::Bool: return "x";
    case QJsonValue::Array: {
      QJsonArray rows;
      for (const QJsonValue& row : value.toArray())
        rows.append(row.isObject() ? Mistyped(row) : QJsonValue("x"));
      return rows;
    }
    case QJsonValue::Object: {
      QJsonObject object = value.toObject();
      for (auto field = object.begin(); field != object.end(); ++field) *field = Mistyped(*field);
      return object;
    }
    default: return QJsonArray();
  }
}

// The reply's envelope is kept and its content is broken: emptied, or every value mistyped.
void Break(HttpResponse& response, Fault fault) {
  QJsonObject reply = QJsonDocument::fromJson(response.body).object();
  for (auto field = reply.begin(); field != reply.end();) {
    if (field.key() == "result") {
      ++field;
    } else if (fault == Fault::MissingKeys) {
      field = reply.erase(field);
    } else {
      *field = Mistyped(*field);
      ++field;
    }
  }
  response.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

std::optional<HttpResponse> StandInFor(Fault fault) {
  switch (fault) {
    case Fault::Dropped: return DroppedConnection();
    case Fault::Status500:
      return JsonReply("<html><body><h1>500 Internal Server Error</h1></body></html>", 500);
    case Fault::HtmlPage:
      return JsonReply("<!DOCTYPE html><html><body>Please sign in to the network</body></html>");
    case Fault::Refused: return JsonReply(R"({"result":"-1"})");
    default: return std::nullopt;
  }
}

// What a failure must leave as it was.
struct Account {
  static Account Now() {
    return {GetUserSeq(), GetUserGameKey(), !AppConst->WEB_ACCESS_TOKEN.isEmpty(),
            GetUserTotalCoin().toInt()};
  }
  int user_seq;
  QString key;
  bool has_token;
  int coins;
};

class FaultSweep : public RandomWalk, public testing::WithParamInterface<FaultCase> {
 protected:
  // Fails the first request to each path, and remembers the paths failed during an action.
  void BreakFirstRequests() {
    const Fault fault = GetParam().fault;
    http().stand_in = [this, fault](const HttpRequest& request) -> std::optional<HttpResponse> {
      const QString path = PathOf(request);
      if (broken_.contains(path)) return {};
      if (fault == Fault::Late) {
        // One reply is held at a time, until the learner has moved on.
        if (!may_hold_ || !late_path_.isEmpty()) return {};
        late_path_ = path;
        http().Delay(path);
      }
      broken_.insert(path);
      broken_now_ << path;
      return StandInFor(fault);
    };
    http().alteration = [this, fault](const HttpRequest& request, HttpResponse& response) {
      if ((fault == Fault::MissingKeys || fault == Fault::MistypedKeys) &&
          broken_now_.contains(PathOf(request)))
        Break(response, fault);
    };
  }

  // Empty when the app coped with the failure.
  QString Harm(const Account& before) {
    const Account after = Account::Now();
    const bool had_account = before.user_seq != 0;
    if (had_account && (after.user_seq != before.user_seq || after.key != before.key))
      return QString("The account changed from %1 to %2").arg(before.user_seq).arg(after.user_seq);
    if (before.has_token && !after.has_token) return "The access token was lost";
    if (const int held = ServerCoins(after.user_seq); after.coins > held)
      return QString("The app shows %1 coins, and the server holds %2").arg(after.coins).arg(held);
    // A reply with its content broken still says "OK", and the server did what it was asked.
    const std::optional<HttpResponse> stand_in = StandInFor(GetParam().fault);
    const bool done_with_any_reply = std::ranges::any_of(kDoneWithAnyReply, [&](const char* path) {
      return broken_now_.size() == 1 && broken_now_.front().endsWith(path);
    });
    const bool failed =
        stand_in.has_value() && !(done_with_any_reply && stand_in->status == kStatusOk);
    Element* message = app().Find("WindowConfirmPopUp/WindowsMessage");
    for (const char* code : kSuccessMessages) {
      if (!failed) break;
      if (message != nullptr && message->IsOpen() && !Message(code).isEmpty() &&
          message->Text() == Message(code))
        return QString("It reported a success (%1)").arg(code);
    }
    if (IsLoading() && !http().IsBusy()) return "The loading view stayed up";
    return {};
  }

  // A button leads on, or the back key does something: it closes a window, goes back, or asks
  // before the app quits. The lobby stops for good when the app's status cannot be had.
  QString WayOutTrouble() {
    if (Scene::ActiveName() == "1_lobby" || !TappableElements().empty()) return {};
    const auto before = app().NamedElements();
    const QString scene = Scene::ActiveName();
    Do("back");
    Do("wait 1");
    if (app().has_quit()) {
      Relaunch();
      return {};
    }
    const auto after = app().NamedElements();
    const auto paths = [](const auto& elements) {
      QStringList list;
      for (const auto& [path, element] : elements) list << path;
      return list;
    };
    return Scene::ActiveName() == scene && paths(before) == paths(after)
               ? "Nothing could be tapped, and the back key did nothing"
               : QString();
  }

  void Launched() override { BreakFirstRequests(); }
  QString ReplayHint() const override {
    return QString("VELOMAR_SWEEP_ACTIONS=%1 --gtest_filter=*FaultSweep*/%2")
        .arg(actions())
        .arg(GetParam().name);
  }

  int ServerCoins(int user_seq) {
    for (const QString& line : Staff({"learners"}).split('\n')) {
      if (line.section('\t', 0, 0).toInt() == user_seq)
        return line.section('\t', 2).section(' ', 0, 0).toInt();
    }
    return 0;
  }

  std::set<QString> broken_;
  QStringList broken_now_;
  QString late_path_;
  bool may_hold_ = false;
};

TEST_P(FaultSweep, EveryRequestFailsWithoutHarm) {
  const auto most_actions = qEnvironmentVariableIntValue("VELOMAR_SWEEP_ACTIONS");
  phone_ = EveryEdition()[size_t(GetParam().fault) % EveryEdition().size()];
  Seed(kSeed);
  // With the news and the event notice, which open by themselves.
  StartServer({});
  // A learner with coins and open stages sees more screens.
  EnterAsRegular(phone_, kClearedStages);
  Relaunch();

  QElapsedTimer clock;
  clock.start();
  int reports = 0;
  while (actions() < (most_actions > 0 ? most_actions : kActions) && reports < kMostReports) {
    const Account before = Account::Now();
    const int launches = launches_;
    broken_now_.clear();
    may_hold_ = true;
    Step();
    may_hold_ = false;
    QString trouble = Trouble();
    if (trouble.isEmpty() && !broken_now_.isEmpty()) {
      if (!late_path_.isEmpty()) {
        // The learner moves on before the reply arrives.
        Do("back");
        Step();
        http().ReleaseDelayed();
        late_path_.clear();
      }
      Do("wait 2");
      trouble = Trouble();
      // Unless the app quit and had to start again.
      if (trouble.isEmpty() && launches == launches_) trouble = Harm(before);
      if (trouble.isEmpty() && launches == launches_) trouble = WayOutTrouble();
      if (!trouble.isEmpty())
        trouble =
            QString("After %1 on %2: %3").arg(GetParam().name, broken_now_.join(", "), trouble);
    }
    if (!trouble.isEmpty()) {
      Report(trouble);
      ++reports;
      Relaunch();
    }
  }
  // A download's path names its file, so the requests to the app server are told apart from them.
  QStringList requests, downloads;
  for (const QString& path : broken_) (IsDownload(path) ? downloads : requests) << path;
  std::cout << GetParam().name << " in " << actions() << " actions and " << clock.elapsed() / 1000
            << " s broke " << requests.size()
            << " request paths: " << requests.join(' ').toStdString() << "\nand "
            << downloads.size() << " downloads, such as "
            << downloads.mid(0, kDownloadsShown).join(' ').toStdString() << '\n';
  EXPECT_GE(requests.size(), kFewestPaths);
  EXPECT_GE(downloads.size(), kFewestDownloads);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velomar
