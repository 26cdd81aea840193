// Registration, the user status, sign-in and transfer by pass code.

#include <algorithm>
#include <cctype>

#include "server/api/endpoint.h"
#include "server/store/boards.h"
#include "server/store/nickname.h"
#include "server/store/tries.h"

namespace velomar::server {
namespace {

constexpr std::string_view kPassCodeShownBefore = "2";
constexpr std::string_view kUnknownDevice = "-1";
constexpr std::string_view kAlreadyLinked = "-1";
constexpr std::string_view kWrongNameOrCode = "-1";
constexpr std::string_view kPassCodeExpired = "-2";
constexpr std::string_view kPassCodeUsed = "-3";

constexpr std::size_t kShortestKey = 16;
constexpr std::size_t kLongestKey = 128;
constexpr std::size_t kLongestProviderId = 256;

// A learner who mistypes a pass code a few times goes on at once; a device that guesses gets five
// tries a quarter of an hour, against codes that last a week.
constexpr Allowance kPassCodeTries{.failures = 5, .window = std::chrono::minutes(15)};

const std::string& DeviceKey(const Call& call) {
  return call.request.Text("user_key", kShortestKey, kLongestKey);
}

bool IsDeviceOf(const Call& call, Id learner) {
  return accounts::Holds(call.tx, learner, Credential::DeviceKey, call.request.Text("user_key"));
}

// The lobby sends these requests before the user is loaded, and so with an empty token.
void CheckTokenIfAny(const Call& call) {
  if (!call.request.Text("access_token").empty()) call.TokenHolder();
}

// `wanted`, or where another learner holds it already, the first free one of `wanted` with a number
// at its end, shortened to fit.
std::string FreeNameLike(Transaction& tx, const std::string& wanted) {
  std::string name = wanted;
  for (int number = 2; accounts::IsNameTakenByAnother(tx, 0, name); ++number) {
    const std::string ending = std::to_string(number);
    std::string_view start = wanted;
    while (!start.empty() && Utf16Length(start) + ending.size() > kLongestName) {
      std::size_t last = start.size() - 1;
      while (last > 0 && (start[last] & 0xC0) == 0x80) --last;  // back to the character's lead
      start = start.substr(0, last);
    }
    name = std::string(Trimmed(start)) + ending;
  }
  return name;
}

// The app brings a name only along with a new device key: one of its own making, for a learner who
// has not chosen one yet and whom the app will ask for one. Should another learner hold it, the
// account takes a free one like it: on a refusal the app would stop at its error screen over a name
// that the learner never chose.
Id NewAccount(const Call& call) {
  const std::string wanted = call.request.Has("user_name") ? call.RequestedName() : "Learner";
  return accounts::Create(call.tx, FreeNameLike(call.tx, wanted));
}

Json RegisterDevice(Call& call) {
  const Id learner = NewAccount(call);
  accounts::AddDevice(call.tx, learner, DeviceKey(call));
  return With(Ok({{"user_seq", std::to_string(learner)}}),
              {{"access_token", accounts::Issue(call.tx, learner, Credential::AccessToken)}});
}

Json UserStatus(const Call& call, const Learner& me, Rankings& rankings) {
  constexpr std::pair<const char*, Measure> kPeriods[] = {
      {"D", Measure::PointsToday}, {"W", Measure::PointsThisWeek}, {"M", Measure::PointsThisMonth}};
  Transaction& tx = call.tx;
  const std::int64_t coins = wallet::Balance(tx, me.id);

  Json status =
      With(DecoratedPortrait(tx, rankings, me),
           {{"user_intro", me.intro},
            {"user_level", 1},
            {"user_name_update", me.named_at == Time() ? "" : TimeText(me.named_at)},
            {"create_date", TimeText(me.created_at)},
            {"total_amount", coins},
            {"pay_amount", 0},
            {"free_amount", coins},
            {"IsLoginItem", OneZero(wallet::CreditsToday(tx, me.id, Reason::LoginBonus) == 0)},
            {"IsBuyAdmobHidden", YesNo(wallet::Owns(tx, me.id, kNoAdsItem))},
            {"IsNewQuestionAnswer", boards::HasUnseenAnswer(tx, me.id) ? 1 : 0},
            {"EventNoticeSeq", call.settings.announcements ? call.catalog.event.id : 0},
            {"ContinueLoginCount", rankings.Of(me.id, Measure::Streak).figure},
            {"firebase_user_id", me.provider_id},
            {"firebase_sns_code", me.provider},
            {"WitAiKey", accounts::Issue(tx, me.id, Credential::SpeechKey)}});
  for (const auto& [letter, period] : kPeriods) {
    const Standing standing = rankings.Of(me.id, period);
    status[std::string("UserStudyPointRanking_") + letter] = standing.rank;
    status[std::string("UserStudyPointData_") + letter] = standing.figure;
  }
  return status;
}

Json LoadUser(Call& call) {
  call.learner = call.request.Number("user_seq");
  if (!IsDeviceOf(call, call.learner)) return With(Ok(), {{"access_token", ""}});
  progress::RecordStudy(call.tx, call.learner, call.tx.today(), 0);

  Rankings rankings(call.tx);
  Learner me = call.Me();
  me.free_question = EarnsFreeQuestions(call, rankings);
  accounts::Save(call.tx, me);
  return With(OkWithOne(UserStatus(call, me, rankings)),
              {{"access_token", accounts::Issue(call.tx, me.id, Credential::AccessToken)}});
}

// Links the identity to the device's account, or to a new one when the device has none.
Id Link(Call& call, const std::string& provider, const std::string& provider_id) {
  call.learner = call.request.Number("user_seq");
  if (!IsDeviceOf(call, call.learner)) call.learner = NewAccount(call);

  Learner me = call.Me();
  if (!me.provider.empty()) throw Refusal(kAlreadyLinked, "the account has another sign-in");
  me.provider = provider;
  me.provider_id = provider_id;
  accounts::Save(call.tx, me);
  return me.id;
}

Json SignIn(Call& call) {
  CheckTokenIfAny(call);
  const std::string provider = std::to_string(call.request.Number("firebase_sns_code", 1, 4));
  const std::string& provider_id = call.request.Text("firebase_user_id", 1, kLongestProviderId);

  const std::optional<Learner> owner = accounts::FindBySignIn(call.tx, provider, provider_id);
  const Id learner = owner ? owner->id : Link(call, provider, provider_id);
  // The device keeps its own key, so no stored key ever has to be handed out.
  accounts::AddDevice(call.tx, learner, DeviceKey(call));
  return Ok({{"user_seq", std::to_string(learner)}, {"user_key", DeviceKey(call)}});
}

Json MakePassCode(Call& call) {
  if (!IsDeviceOf(call, call.learner)) throw Refusal(kUnknownDevice, "not this account's device");
  const auto [code, expires_at, shown_before] =
      accounts::MakePassCode(call.tx, call.learner, DeviceKey(call));
  Json reply = Ok({{"passcode", code}, {"expiredate", TimeText(expires_at)}});
  if (shown_before) reply["result"] = kPassCodeShownBefore;
  return reply;
}

// Wrong tries count against the device that makes them, and never against the nickname that they
// name: nicknames are shown to everyone, and holding one back would let any stranger keep its
// learner from the code that moves their own account.
std::string Guesser(const Call& call) { return "device " + call.request.Text("user_key"); }

// A device that has guessed too often waits, and meanwhile its codes are not even checked.
void CheckPassCodeTries(Call& call) {
  const auto wait = tries::WaitBefore(call.tx, Guesser(call), kPassCodeTries);
  if (wait > wait.zero()) {
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
    throw Refusal(Status::TooManyTries, "too many wrong pass codes: try again in " +
                                            std::to_string(minutes) + " minutes");
  }
}

Json UsePassCode(Call& call) {
  CheckTokenIfAny(call);
  CheckPassCodeTries(call);
  std::string code(Trimmed(call.request.Text("passcode")));
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });

  const std::optional<PassCode> pass = accounts::FindPassCode(call.tx, code);
  if (!pass || NicknameKey(accounts::Find(call.tx, pass->learner)->name) !=
                   NicknameKey(call.request.Text("user_name"))) {
    // Answered, not refused, so that the failure is kept.
    tries::RecordFailure(call.tx, Guesser(call), kPassCodeTries);
    return {{"result", kWrongNameOrCode}, {"message", "the nickname or the pass code is wrong"}};
  }
  if (pass->used) {
    // The device that used the code may ask again: had its reply been lost, no device would know
    // the account any more.
    const bool missed_the_reply =
        IsDeviceOf(call, pass->learner) && call.request.Number("user_seq") != pass->learner;
    if (!missed_the_reply) throw Refusal(kPassCodeUsed, "the pass code has been used");
  } else {
    if (pass->expires_at <= call.tx.now()) throw Refusal(kPassCodeExpired, "the pass code expired");
    accounts::MoveToDevice(call.tx, pass->learner, DeviceKey(call));
  }
  return Ok({{"user_seq", std::to_string(pass->learner)}});
}

}  // namespace

Endpoints AccountEndpoints() {
  return {
      {"/user/register/device_store", Sender::Anyone, RegisterDevice},
      {"/user/auth/info", Sender::Anyone, LoadUser},
      {"/user/firebase/auth", Sender::Anyone, SignIn},
      {"/user/make/migration", Sender::Token, MakePassCode},
      {"/user/use/migration", Sender::Anyone, UsePassCode},
  };
}

}  // namespace velomar::server
