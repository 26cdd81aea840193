/*
 * Tests what the app keeps between requests and launches: time stamps, the user's status,
 * preferences, the history of operations and the language file. A typical case changes state
 * through the app's own functions, moves the clock or restarts, and then reads the state back
 * through the getters or straight from the files in folder_. Because Restart brings the app up on
 * the same folder, whatever is still there afterwards must have come from disk.
 */
#include <QDir>
#include <QElapsedTimer>

#include "core/cache/server_data_collection.h"
#include "core/cache/status_replies.h"
#include "core/media/media_cache.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "core/text/language_text.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "tests/support/journey.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using namespace CommonUtility;
using Data = Sandbox;

TEST_F(Data, TheRoadStampsItsAddressAndRestartsAfterAnIdlePause) {
  QStringList replies;
  const auto post = [&] {
    Owner().Run(ServerAPIComm::Post("http://127.0.0.1:1/path?a=b", "{}", [&](const Reply& reply) {
      replies << QString::number(reply.status()) + ' ' + reply.text();
    }));
    Frames();
  };
  AppConst->SERVER_LAST_GETTIME.Stamp();
  app_->MoveClock(120);
  // No server answers on this port, so the reply is made locally, with status 500 and a fixed
  // text. At exactly 120 minutes the pause does not count as idle yet, and the scene stays.
  post();
  EXPECT_EQ(replies, QStringList{"500 A network error has occurred."});
  // The address has a query already, so the stamp of fourteen digits is joined with "&" and comes
  // last.
  EXPECT_THAT(app_->http().sent[0].url.toStdString(), testing::ContainsRegex("a=b&t=[0-9]{14}$"));
  EXPECT_EQ(Scene::ActiveName(), "sandbox");

  app_->MoveClock(121);
  // Past the limit the request is still sent, which makes two bodies, and the lobby is loaded as
  // well.
  post();
  EXPECT_EQ(app_->http().BodiesSentTo("/path").size(), 2);
  EXPECT_EQ(Scene::ActiveName(), "1_lobby");
}

TEST_F(Data, AListIsFreshForAnHourOrUntilItsLevelOrAccountChanges) {
  for (const char* level : {"3", "4"}) SetStageDateTimeFromServer(level);
  app_->MoveClock(60);
  // Drops the stamp of level 3 alone. Level 4 is exactly 60 minutes old here and still counts as
  // fresh.
  SetStageClearServerTimeClear("3");
  EXPECT_TRUE(IsNeedStageDataFromServer("3"));
  EXPECT_FALSE(IsNeedStageDataFromServer("4"));
  // The little time that passes in these frames takes level 4 over the hour.
  Frames();
  EXPECT_TRUE(IsNeedStageDataFromServer("4"));

  SetSlideDateTimeFromServer("1");
  AppConst->SERVER_LAST_GETTIME_YOPJON_LOG.Stamp();
  // Changing the account must also undo the stamp made just above, so that it reads as older than
  // an hour at once.
  UserMigrationDataClear("key", "2");
  EXPECT_TRUE(IsNeedSlideDataFromServer("1"));
  EXPECT_TRUE(AppConst->SERVER_LAST_GETTIME_YOPJON_LOG.IsOlderThan(60));
  // Counts the keys instead of naming them, so one more key that outlives the change of account
  // breaks the test.
  EXPECT_EQ(Prefs::Keys().size(), 2);
}

TEST_F(Data, TheUserStatusKeepsAllDigitsAndDecidesTheTicket) {
  AppConst->TOTAL_STATGE_COUNT = 100;
  // With 100 levels in total, 40 cleared and rank 4 give no ticket. Rank 3 gives one, rank 0 does
  // too, and so does clearing all 100 whatever the rank.
  const std::tuple<int, int, const char*> cases[] = {
      {40, 4, "N"}, {40, 3, "Y"}, {40, 0, "Y"}, {100, 4, "Y"}};
  for (const auto& [cleared, day_rank, ticket] : cases) {
    SetUserStatusInfo({{"total_amount", 123456789.0},
                       {"CompleteStageCount", cleared},
                       {"UserStudyPointRanking_D", day_rank},
                       {"UserStudyPointRanking_W", 12},
                       {"UserStudyPointRanking_M", 9}});
    EXPECT_EQ(GetQuestionFreeTicket(), ticket);
  }
  // The amount arrives as a double. Printed with Qt's default of six significant digits it would
  // read 1.23457e+08.
  EXPECT_EQ(GetUserTotalCoin(), "123456789");
  EXPECT_EQ(AppConst->BADGE_TEXT, LanguageText::GetDisplayText("083"));
}

TEST_F(Data, SecretsAreNeverStoredInTheClear) {
  Prefs::Set("user_key", "plain-key");
  EXPECT_EQ(GetUserGameKey(), "plain-key");
  SetPassCode("plain-code");
  Restart();
  EXPECT_EQ(GetUserGameKey(), "plain-key");
  EXPECT_EQ(GetPassCode(), "plain-code");
  // Both secrets begin with "plain-", so one search through the raw file covers them.
  EXPECT_FALSE(Files::Read(folder_.filePath("preferences.json"))->contains("plain-"));
}

TEST_F(Data, TheAccountOutlivesAReplacedSettingsFileAndAForeignKeyIsSetAside) {
  const QString settings = folder_.filePath("settings.ini");
  const QString cipher = folder_.filePath("cipher.ini");
  const auto aside = [&] { return QDir(folder_.path()).entryList({"*.unreadable-*"}); };
  SetUserSeq("1234");
  SetPassCode("code-1234");
  ASSERT_TRUE(QFile::exists(cipher));
  EXPECT_FALSE(QFile::permissions(cipher).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

  // Copying the example over the settings file, as a user pointing at real services does, with
  // the empty cipher lines that older examples had.
  const QByteArray copied =
      Files::ReadBuiltIn("settings.example.ini") + "\n[all]\ncipher_password=\ncipher_salt=\n";
  Files::Write(settings, copied);
  Restart();
  EXPECT_EQ(GetUserSeq(), 1234);
  EXPECT_EQ(GetPassCode(), "code-1234");
  // The app leaves the user's file byte for byte as it was and does not write its cipher lines
  // into it.
  EXPECT_EQ(Files::Read(settings), copied);
  EXPECT_TRUE(aside().isEmpty());

  // The settings file of an earlier version held them; they are taken over once.
  const QByteArray made = *Files::Read(cipher);
  // Moves the cipher lines back into settings.ini, so that the next start has to make cipher.ini
  // from them again, with the same bytes.
  QFile::remove(cipher);
  QByteArray old_settings = "[all]\n";
  for (const QByteArray& line : made.split('\n')) {
    if (line.startsWith("cipher_")) old_settings += line + '\n';
  }
  Files::Write(settings, old_settings);
  Restart();
  EXPECT_EQ(GetUserSeq(), 1234);
  EXPECT_EQ(Files::Read(cipher), made);

  // Another password cannot read the store: it is kept aside, not quietly written over.
  const QByteArray store = *Files::Read(folder_.filePath("preferences.json"));
  Files::Write(cipher, "cipher_password=zzzzzzzz\ncipher_salt=zzzzzzzz00000000\n");
  // Empties the settings too, which leaves cipher.ini as the one place that holds a password.
  Files::Write(settings, "");
  Restart();
  EXPECT_TRUE(TakeWarnings().join("").contains("cannot read them"));
  EXPECT_EQ(GetUserSeq(), 0);
  // Stops the test here if nothing was set aside, since the next line takes the first entry.
  ASSERT_EQ(aside().size(), 1);
  EXPECT_EQ(Files::Read(folder_.filePath(aside()[0])), store);
}

TEST_F(Data, AHugeTextInTheLanguageFileStartsTheLobbyAsQuicklyAsAnyOther) {
  QByteArray file = "<texts>";
  for (const char* id : {"Lobby_Tagline", "Common_Start", "009", "E001"}) {
    file += "<data id='" + QByteArray(id) + "'>" + QByteArray(10'000'000, 'a') + "</data>";
  }
  // The path is asked for while the app still runs, because the file's name comes from AppConst.
  const QString cached = MediaCache::PathOf(AppConst->GetLanguageFileName());
  app_.reset();
  Files::Write(cached, file + "</texts>");
  QElapsedTimer timer;
  timer.start();
  // Without a server, the cached file serves and the lobby says that it cannot connect.
  app_ = std::make_unique<Driver>(
      LaunchOptions{.server = "http://127.0.0.1:1", .data_folder = folder_.path()});
  Wait(2);
  EXPECT_EQ(Scene::ActiveName(), "1_lobby");
  EXPECT_EQ(LanguageText::GetDisplayText("Lobby_Tagline").size(), 10'000'000);
  // The timer was started before the launch, so loading 40 MB of text and the wait both count
  // towards the 20 seconds.
  EXPECT_LT(timer.elapsed(), 20'000);
}

TEST_F(Data, TheHistoryHoldsWholeIdsOnce) {
  using namespace ClientOperationHistory;
  for (const char* id : {"17", "17", "", "7"}) OperationAdd(kPostLikes, id);
  // The second 17 and the empty id are dropped, but 7 is added although the text "17" contains it.
  // In the same way 1 is not found below: ids are compared whole, between the bars.
  EXPECT_EQ(Prefs::Get(kPostLikes), "|17|7");
  EXPECT_FALSE(IsOperation(kPostLikes, "1"));
}

TEST_F(Data, ACachedLanguageFileSurvivesAFailedDownloadAndABrokenOneGivesWay) {
  // The first file has a byte order mark, a deeper nesting and a tag inside its text, and is still
  // read as "Sure". The second never closes its root, so the built-in "OK" is shown.
  const std::pair<QByteArray, const char*> cases[] = {
      {"\xEF\xBB\xBF<a><b><data id='Common_OK'>Su<i>re</i></data></b></a>", "Sure"},
      {"<a><data id='Common_OK'>Cut</data>", "OK"}};
  for (const auto& [file, text] : cases) {
    Files::Write(MediaCache::PathOf(AppConst->GetLanguageFileName()), file);
    // The download fails in this launch. The next one shows what that left in the cache.
    Restart("http://127.0.0.1:1");
    Restart();
    EXPECT_EQ(LanguageText::GetDisplayText("Common_OK"), text);
  }
}

}  // namespace
}  // namespace velomar
