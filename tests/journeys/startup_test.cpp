/*
 * Plays the way from launch to the main scene by taps and typed text, with a test server and
 * canned replies behind the app, and judges it by what is on screen, what is stored and which
 * requests went out. Startup runs for the phones that EveryEdition() gives, while Lobby uses
 * default phones or ones it names. A launch comes first in these tests, because replies, taps and
 * stored values all belong to the running app.
 */
#include "core/cache/status_replies.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kRegister[] = "/user/register/device_store";

using Startup = EditionJourney;

TEST_P(Startup, AGuestKeepsTheAccountAcrossARestart) {
  Enter(GetParam());
  const QString nickname = GetUserName();
  EXPECT_EQ(nickname.size(), 8);
  EXPECT_TRUE(IsNewLearner());

  Enter(GetParam());
  EXPECT_EQ(GetUserName(), nickname);
  EXPECT_FALSE(IsNewLearner());
  // Covers the second start only: the first one does register, so the request record must have
  // begun afresh with the second Enter.
  EXPECT_THAT(http().BodiesSentTo(kRegister), testing::IsEmpty());
}

TEST_P(Startup, TheGatesHoldAnOldAppAndEveryAppDuringMaintenance) {
  StartServer({"--app-version", "1.0.1"});
  Launch(GetParam());
  Tap("btnAfterVersionUp");
  EXPECT_TRUE(Sees("BtnGuestSignIn"));

  // Update and maintenance apply together here, and the update gate wins: its button shows and the
  // maintenance window's btnQuit does not.
  StartServer({"--app-version", "1.0.1", "--force-update", "--maintenance", "Back at noon"});
  Launch(GetParam());
  EXPECT_FALSE(Sees("btnAfterVersionUp") || Sees("btnQuit") || Sees("BtnGuestSignIn"));
  Tap("btnVersionUp");
  EXPECT_EQ(app().opened_addresses().size(), 1);

  // With 0.9.10 the review flag is "Y", yet maintenance still holds the app.
  StartServer({"--app-version", "0.9.10", "--maintenance", "Back at noon"});
  Launch(GetParam());
  EXPECT_EQ(GetReviewVresion(), "Y");
  EXPECT_EQ(Text("WindowsTime"), "Back at noon");
  Tap("btnQuit");
  EXPECT_TRUE(app().has_quit());
}

TEST_P(Startup, APassCodeMovesTheAccountOnce) {
  Enter(GetParam());
  const int account = GetUserSeq();
  Scene::Object("WindowConfirmPopUp").Parent()->Instantiate("Prefab/UserMigrationView").Open();
  Tap("btnMakePassCode");
  Tap("WindowOkCancelPopUp/btnOK");
  const QString nickname = Text("NickNameText");
  const QString code = Text("PassCodeText");

  // The phone's name tells devices apart, so a new name starts without the first phone's account
  // and the lobby offers btnMigration.
  const auto launch = [&](const QString& device) {
    Phone phone = GetParam();
    phone.name = device;
    Launch(phone);
    Tap("btnMigration");
  };
  const auto enter = [&](const QString& name, const QString& pass_code) {
    Type("InputNickName", name);
    Type("InputPassCode", pass_code);
    Tap("btnUsePassCode");
    if (Sees("btnOK")) Tap("btnOK");
  };
  launch("second");
  // The first entry pairs a bad name with the code "1" and gets E009, so the name is judged before
  // the code. None of the three refusals may use up the real code, which is entered next.
  const std::tuple<QString, QString, const char*> refused[] = {
      {"abc ", "1", "E009"}, {nickname, "1234567", "E010"}, {"stranger", code, "E011"}};
  for (const auto& [name, pass_code, message] : refused) {
    enter(name, pass_code);
    DismissMessage(message);
  }
  enter(nickname, code);
  Tap("btnStart");
  EXPECT_EQ(GetUserSeq(), account);
  EXPECT_EQ(GetUserName(), nickname);
  for (const QString& secret : {code, GetUserGameKey(), AppConst->WEB_ACCESS_TOKEN}) {
    EXPECT_FALSE(WholeLog().contains(secret));
  }

  // The code was spent on the second device, so a third gets E012 and can still sign in as a new
  // guest.
  launch("third");
  enter(nickname, code);
  DismissMessage("E012");
  Tap("btnBack");
  Tap("BtnGuestSignIn");
  EXPECT_EQ(Scene::ActiveName(), "5_main");
  EXPECT_NE(GetUserSeq(), account);
}

INSTANTIATE_TEST_SUITE_P(, Startup, testing::ValuesIn(EveryEdition()), EditionName);

class Lobby : public Journey {
 protected:
  // Needs a window with the given sign-in button on show, and ends in the main scene.
  int SignIn(const QString& button, const QString& account) {
    Tap(button);
    Type("InputAccount", account);
    Tap("btnSignInOK");
    Tap("btnStart");
    EXPECT_EQ(Scene::ActiveName(), "5_main");
    return GetUserSeq();
  }

  // Reloads the scene without a new launch, so canned replies and the stored account stay in
  // force. The wait gives the status reply time to arrive.
  void ReturnToLobby() {
    Scene::Load("1_lobby");
    Wait(0.5);
  }
};

TEST_F(Lobby, AnIdentityLeadsToItsAccountOnAnotherDevice) {
  Enter();
  const int account = GetUserSeq();
  Scene::Object("WindowConfirmPopUp").Parent()->Instantiate("Prefab/AccountLinkWindow").Open();
  Wait(0.1);
  EXPECT_EQ(SignIn("BtnGoogleSignIn", "mina"), account);
  EXPECT_EQ(GetFirebaseSnsCode(), "1");

  Launch({.name = "second"});
  EXPECT_EQ(SignIn("BtnGoogleSignIn", "mina"), account);
  Launch({.platform = PlatformKind::Ios, .name = "third"});
  EXPECT_FALSE(Sees("BtnTwitterSignIn"));
  // The same name under another provider is another identity, hence another account.
  EXPECT_NE(SignIn("BtnAppleSignIn", "mina"), account);
}

TEST_F(Lobby, ABadAppStatusStopsItUprightWithAMessage) {
  Launch();
  Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
  // A short plain error body is shown as it is, while an HTML page or a body of 200,000 bytes
  // gives way to the general message E001.
  const std::pair<HttpResponse, QString> cases[] = {
      {DroppedConnection(), "A network error has occurred."},
      {JsonReply(R"({"result":"-1"})"), Message("E001")},
      {JsonReply(R"({"result":"OK","data":[]})"), Message("E001")},
      {JsonReply("Service Unavailable", 503), "Service Unavailable"},
      {JsonReply("<html><body><h1>502 Bad Gateway</h1></body></html>", 502), Message("E001")},
      {JsonReply(QByteArray(200'000, 'x'), 500), Message("E001")}};
  for (const auto& [reply, message] : cases) {
    http().Answer("/app/get/info", reply);
    ReturnToLobby();
    EXPECT_EQ(Text("WindowsMessage"), message);
    Tap("btnClose");
    EXPECT_FALSE(Sees("btnStart") || Sees("BtnGuestSignIn") || Sees("Connection"));
  }
  EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Portrait);
}

TEST_F(Lobby, AFailedUserLoadOrRegistrationLeavesTheAccountAlone) {
  Enter();
  const QString key = GetUserGameKey();
  ReturnToLobby();
  http().Answer(kRegister, JsonReply(R"({"result":"-1"})"));
  // Only the last reply, a well-formed empty list, means that the user is unknown and leads to a
  // registration, which fails here. The four malformed ones must not register anyone, and the
  // stored key outlives them all.
  for (const char* reply :
       {"<html>", "{}", R"({"data":{}})", R"({"data":[7]})", R"({"data":[]})"}) {
    http().Answer(UserStatus::kPath, JsonReply(reply));
    Tap("btnStart");
    EXPECT_EQ(Scene::ActiveName(), "9_error");
    EXPECT_EQ(GetUserGameKey(), key);
    Tap("btnReload");
  }
  EXPECT_EQ(http().BodiesSentTo(kRegister).size(), 2);  // The first start, and the empty list.
}

TEST_F(Lobby, AnImpatientLearnerWhomTheServerForgetsIsRegisteredOnce) {
  Launch();
  http().Answer(UserStatus::kPath, JsonReply(R"({"data":[]})"));
  // Taps through app() directly to keep the gap at 0.22 s; the second result is ignored because
  // that tap need not be taken.
  app().Tap("BtnGuestSignIn");
  Wait(0.22);
  app().Tap("BtnGuestSignIn");
  Wait(2);
  EXPECT_EQ(http().BodiesSentTo(kRegister).size(), 1);
  EXPECT_EQ(http().BodiesSentTo(UserStatus::kPath).size(), 1);
  EXPECT_EQ(Scene::ActiveName(), "9_error");
}

TEST_F(Lobby, TheHeartbeatStartsOverAfterAPauseAndOneMusicPlayerPlaysOn) {
  Enter();
  const auto beats = [&] { return http().BodiesSentTo("/studypoint/update/info"); };
  Wait(20);
  app().SetPaused(true);
  app().SetPaused(false);
  // 20 + 179 = 199 s after entering, but 179 s after the pause. A heartbeat that had kept its old
  // count of about 180 s would have been sent by now; the next 2 s bring the first one.
  Wait(179);
  EXPECT_TRUE(beats().empty());
  Wait(2);
  ASSERT_EQ(beats().size(), 1);
  EXPECT_EQ(beats()[0].Number("user_seq"), GetUserSeq());
  // Counts the looping voices among all those played, so music started again on resuming would
  // make it 2.
  EXPECT_EQ(std::ranges::count(app().speaker().played, true, &Voice::loops), 1);
}

}  // namespace
}  // namespace velomar
