// Killing the app while it saves its preferences, and the server while it sells, loses nothing that
// either had acknowledged.
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "tests/support/qt_test.h"
#include "tools/drive/driver.h"

namespace velomar {
namespace {

// The parent hands the child its data folder in this variable. In an ordinary run it is unset, and
// the child test skips itself.
constexpr char kWriterFolder[] = "VELOMAR_PREFERENCE_WRITER";
constexpr int kKeysPerSave = 20;
// Long enough that a save takes several writes to the disk.
constexpr int kValueLength = 400;
constexpr int kKills = 15;
// The child writes this before each finished round, and the parent looks for it, so both sides
// must keep the same text.
constexpr char kSaved[] = "saved ";

// Broken JSON, or JSON that is not an object, gives an empty object, which the callers take as a
// failure.
QJsonObject Parsed(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

// Numbers come as texts in some replies.
qint64 Number(const QJsonValue& value) { return value.toVariant().toLongLong(); }

class Kill : public QtTest {
 protected:
  // The fixed seed repeats the same waits and the same shuffles in every run, though where a kill
  // lands still depends on the machine.
  std::mt19937 random_{20261229};
};

// The child of the next test: it saves a group of preferences over and over, and tells which
// round each save finished.
TEST_F(Kill, DISABLED_SavesPreferencesUntilKilled) {
  const QString folder = qEnvironmentVariable(kWriterFolder);
  if (folder.isEmpty()) GTEST_SKIP() << "Runs as a child of ThePreferencesAreOldOrNew";
  const Driver app(LaunchOptions{.data_folder = folder});
  // Counting goes on from the stored round, so the numbers keep growing over the kills and an
  // older store can be told from a newer one.
  for (int round = Prefs::Get("round").toInt() + 1;; ++round) {
    {
      // The round and its keys belong to one transaction, which ends with this block. The line
      // below is printed only after that, so it acknowledges a finished save.
      const Prefs::Transaction whole;
      for (int key = 0; key < kKeysPerSave; ++key)
        Prefs::Set(QString("key%1").arg(key), QString::number(round).repeated(kValueLength));
      Prefs::Set("round", QString::number(round));
    }
    // The flush matters: a line still in the buffer when the child is killed would be lost, and
    // the parent would take an older round for the last one.
    std::cout << kSaved << round << std::endl;
  }
}

TEST_F(Kill, ThePreferencesAreOldOrNewAfterTheAppIsKilledWhileSaving) {
  // The folder is shared by all the kills, so each child must start from whatever the kill before
  // it left behind.
  const QString folder = folder_.filePath("device");
  for (int kill = 0; kill < kKills; ++kill) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kWriterFolder, folder);
    child.setProcessEnvironment(environment);
    // The kernel kills the child when its parent dies, so an endless writer cannot outlive an
    // aborted test.
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=Kill.DISABLED_SavesPreferencesUntilKilled"});
    QString output;
    // Waiting for the first acknowledgement ensures that a complete store exists before the kill.
    while (!output.contains(kSaved)) {
      ASSERT_TRUE(child.waitForReadyRead(60'000)) << "The writer did not start";
      output += child.readAllStandardOutput();
    }
    // Up to 30 milliseconds of random delay spreads the kills over different moments of a save.
    QThread::usleep(std::uniform_int_distribution(0, 30'000)(random_));
    child.kill();
    child.waitForFinished();
    // What the child wrote before its death is still in the pipe and may hold later rounds than
    // those read so far.
    output += child.readAllStandardOutput();
    // The test framework's own lines are in the output too, so only the acknowledgements are kept.
    const QStringList saves = output.split('\n').filter(QRegularExpression("^saved \\d+$"));
    const int last = saves.back().section(' ', 1).toInt();

    const QJsonObject store = Parsed(Files::Read(folder + "/preferences.json").value_or(""));
    ASSERT_FALSE(store.isEmpty()) << "The store is broken after kill " << kill;
    const int saved = store["round"].toString().toInt();
    // With round 41 acknowledged, 41 is stored if the kill came before the next save took effect,
    // and 42 if it came between that save and its line. A lower number would be a lost save.
    EXPECT_TRUE(saved == last || saved == last + 1)
        << "Round " << saved << " is stored, and round " << last << " was acknowledged";
    // Every key repeats the number of its round, so a mixture of two rounds shows in at least one
    // of them.
    for (int key = 0; key < kKeysPerSave; ++key) {
      EXPECT_EQ(store[QString("key%1").arg(key)].toString(),
                QString::number(saved).repeated(kValueLength))
          << "A save was stored in part";
    }
  }
  // A child that found its store unreadable would have set it aside and begun anew, which the
  // checks above could miss.
  EXPECT_THAT(QDir(folder).entryList({"*.unreadable-*"}), testing::IsEmpty());
}

// The local server as a process of its own, which can be killed and started again on its data.
class ServerProcess {
 public:
  explicit ServerProcess(QString folder) : folder_(std::move(folder)) {}
  ~ServerProcess() { Kill(); }

  void Start() {
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.start(VELOMAR_SERVER, {"--data", folder_});
    // Reading starts only once a whole line has arrived, as the output may come in pieces.
    while (!server_.canReadLine()) {
      if (!server_.waitForReadyRead(60'000)) throw std::runtime_error("The server did not start");
    }
    // The last word of that line is the server's address. The port is read again at every start,
    // since a restarted server may listen on another one.
    const QUrl origin(QString(server_.readLine()).trimmed().section(' ', -1));
    port_ = origin.port();
  }
  // The wait makes sure that the old process is gone before another one opens the same data.
  void Kill() {
    server_.kill();
    server_.waitForFinished();
  }

  // Runs the server program once more as a short command on the same data folder, beside the
  // running server, and returns what it printed.
  QString Staff(const QStringList& command) {
    QProcess staff;
    staff.start(VELOMAR_SERVER, QStringList{"--data", folder_} + command);
    staff.waitForFinished();
    return staff.readAllStandardOutput();
  }

  // The reply object, or an empty one when the connection failed. Safe from several threads.
  QJsonObject Post(const std::string& path, const QJsonObject& body) {
    // Each call has a client of its own, so threads share only the port, which changes only in
    // Start.
    httplib::Client client("127.0.0.1", port_);
    const auto reply =
        client.Post("/en" + path, QJsonDocument(body).toJson().toStdString(), "application/json");
    return reply ? Parsed(QByteArray::fromStdString(reply->body)) : QJsonObject();
  }

 private:
  QString folder_;
  QProcess server_;
  int port_ = 0;
};

TEST_F(Kill, EveryPurchaseThatTheServerAcknowledgedOutlivesItsKill) {
  constexpr int kLearners = 12;
  constexpr int kBuyers = 4;
  constexpr int kRounds = 4;
  ServerProcess server(folder_.filePath("server"));
  server.Start();

  struct Learner {
    int seq = 0;
    QString key;
    QJsonObject sender;
    // Names, not numbers, because the list of owned items is compared by name at the end.
    std::set<QString> acknowledged;
  };
  std::vector<Learner> learners(kLearners);
  // Fetches a new access token and stores it in the fields that later requests send along. The
  // registered number and the key must be set before. The status is returned for the check of the
  // balance.
  const auto sign_in = [&](Learner& learner) {
    const QJsonObject status =
        server.Post("/user/auth/info", {{"user_seq", learner.seq}, {"user_key", learner.key}});
    learner.sender = {{"user_seq", learner.seq},
                      {"access_user_seq", learner.seq},
                      {"access_token", status["access_token"]}};
    return status;
  };
  for (int index = 0; index < kLearners; ++index) {
    Learner& learner = learners[size_t(index)];
    learner.key = QString("a-device-that-buys-%1").arg(index, 4, 10, QChar('0'));
    const QJsonObject registered =
        server.Post("/user/register/device_store",
                    {{"user_key", learner.key}, {"store", "AOS"}, {"user_name", "Buyer"}});
    learner.seq = int(Number(registered["data"]["user_seq"]));
    ASSERT_GT(learner.seq, 0);
    server.Staff({"grant-coins", QString::number(learner.seq), "100000"});
    sign_in(learner);
  }

  // The shop's items and the avatars.
  std::map<int, QString> for_sale;
  for (const char* list : {"/gameitem/get/list", "/user/item/get"}) {
    for (const QJsonValue item : server.Post(list, learners[0].sender)["data"].toArray())
      for_sale[int(Number(item["item_seq"]))] = item["item_name"].toString();
  }
  ASSERT_GE(for_sale.size(), size_t(kRounds));

  int purchases = 0;
  for (int round = 0; round < kRounds; ++round) {
    // The queue is built anew in each round from what has not been acknowledged. A purchase whose
    // reply was lost in a kill is therefore tried again.
    std::vector<std::pair<Learner*, int>> queue;
    for (Learner& learner : learners) {
      for (const auto& [item, name] : for_sale)
        if (!learner.acknowledged.contains(name)) queue.emplace_back(&learner, item);
    }
    std::ranges::shuffle(queue, random_);
    // Declared outside the block below, so that it outlives the threads that lock it.
    std::mutex mutex;
    {
      std::vector<std::jthread> buyers;
      for (int buyer = 0; buyer < kBuyers; ++buyer) {
        buyers.emplace_back([&] {
          for (;;) {
            std::pair<Learner*, int> purchase;
            {
              // The lock covers only the taking of an entry, not the request, so up to four
              // purchases reach the server at once.
              const std::scoped_lock lock(mutex);
              if (queue.empty()) return;
              purchase = queue.back();
              queue.pop_back();
            }
            auto& [learner, item] = purchase;
            QJsonObject body = learner->sender;
            body["item_seq"] = item;
            const QJsonObject reply = server.Post("/user/buy/gameitem", body);
            if (reply.isEmpty()) return;  // The server is gone.
            // Several buyers may serve the same learner, so the set of names and the counter are
            // changed under the lock.
            const std::scoped_lock lock(mutex);
            if (reply["result"] == "OK") {
              learner->acknowledged.insert(for_sale[item]);
              ++purchases;
            }
          }
        });
      }
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution(5, 80)(random_)));
      // The kill comes while the buyers are still sending. Leaving the block then joins them, so
      // none of them reads the port while the server starts again.
      server.Kill();
    }
    server.Start();
  }
  ASSERT_GT(purchases, 0) << "Every kill came before the first purchase";

  for (Learner& learner : learners) {
    const QJsonObject status = sign_in(learner);
    QStringList owned;
    for (const QJsonValue item : server.Post("/user/get/items", learner.sender)["data"].toArray())
      owned << item["item_name"].toString();
    // Only this direction is checked: a learner may own more than was acknowledged, as a kill can
    // fall between the sale and its reply.
    for (const QString& name : learner.acknowledged)
      EXPECT_TRUE(owned.contains(name)) << learner.seq << " lost " << name.toStdString();

    // The balance must equal the sum of all logged changes. A purchase stored only in part,
    // charged but not logged or the reverse, would set the two apart.
    qint64 sum = 0;
    for (const QJsonValue line :
         server.Post("/user/get/yopjonlog", learner.sender)["data"].toArray())
      sum += Number(line["change_amount"]);
    EXPECT_EQ(Number(status["data"][0]["total_amount"]), sum) << learner.seq;
  }
  std::cout << purchases << " of " << kLearners * for_sale.size()
            << " purchases were acknowledged before " << kRounds << " kills\n";
}

}  // namespace
}  // namespace velomar
