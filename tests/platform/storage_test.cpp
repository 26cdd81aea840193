/*
 * Checks how records, files, preferences and XML are read and written, down to the permissions and
 * the bytes on the disk. The fixture tests work in the sandbox's folder, often by changing a file
 * behind the app's back or restarting the app and then reading the result both through the app's
 * own calls and straight from the file. Records and key derivation need no app and run without the
 * fixture.
 */
#include <QDir>
#include <latch>
#include <set>
#include <thread>

#include "platform/net/file_download_handler.h"
#include "platform/storage/crypto.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/record.h"
#include "platform/storage/xml.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using Storage = Sandbox;

TEST(Records, KeepTheirOrderAndReadWhatIsMistypedAsEmpty) {
  // The values are mistyped on purpose: "z" is a number in quotes, "a" is too large for a 32-bit
  // integer, and 2.9 has a fraction, which is cut to 2 rather than rounded. The unchanged text
  // after parsing shows that "z" stays before "a".
  const QString text = R"({"z":"7","a":12345678901,"list":[1,{"n":2.9}],"none":null})";
  const Record record = Record::Parse(text);
  EXPECT_EQ(record.ToString(), text);
  EXPECT_EQ(record.Number("z"), 0);
  EXPECT_EQ(record.Number("a"), 0);
  EXPECT_EQ(record.Id("a"), "12345678901");
  EXPECT_EQ(record.Text("none"), "");
  EXPECT_EQ(record.List("list").at(0).Number("n"), 0);
  EXPECT_EQ(record.List("list").at(1).Number("n"), 2);
  EXPECT_TRUE(record.Object("list").List("n").empty());

  // The brackets balance, so only the depth of 100,000 arrays sets this text apart, and it must be
  // refused like the malformed ones.
  const QString deep = R"({"a":)" + QString(100'000, '[') + QString(100'000, ']') + '}';
  for (const QString& bad : {QString(), QString("[1]"), QString(R"({"a":)"), deep}) {
    EXPECT_FALSE(Record::Parse(bad).IsObject());
  }
}

TEST(Cipher, DerivesThePublishedTestVector) {
  EXPECT_EQ(Crypto::Pbkdf2Sha1("password", "salt", 2, 20).toHex(),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST_F(Storage, AFileMadeAtOnceByManyIsMadeOnce) {
  constexpr int kMakers = 8;
  const auto accepts = [](const QByteArray& bytes) { return bytes.startsWith("made by"); };
  for (int round = 0; round < 10; ++round) {
    const QString path = folder_.filePath(QString("round %1/made").arg(round));
    std::vector<QByteArray> got(kMakers);
    // The latch holds the threads until all eight have arrived, so that their calls overlap
    // instead of running one after another.
    std::latch start(kMakers);
    std::vector<std::jthread> makers;
    for (int i = 0; i < kMakers; ++i) {
      makers.emplace_back([&, i] {
        start.arrive_and_wait();
        got[i] =
            Files::ReadOrMake(path, accepts, [i] { return "made by " + QByteArray::number(i); });
      });
    }
    // Clearing the vector joins the threads. Each wrote only its own element of the results, so
    // they can be read from here on without a lock.
    makers.clear();
    // Each maker offers a different text, so a set of one element shows that all eight callers got
    // the same maker's bytes.
    EXPECT_EQ(std::set(got.begin(), got.end()).size(), 1u) << "round " << round;
    EXPECT_EQ(Files::Read(path), got[0]);
  }

  // What it refuses is made again.
  const QString path = folder_.filePath("refused");
  Files::Write(path, "broken");
  EXPECT_EQ(Files::ReadOrMake(path, accepts, [] { return "made by one"; }), "made by one");
  EXPECT_EQ(Files::ReadOrMake(path, accepts, [] { return "made by two"; }), "made by one");
}

TEST_F(Storage, XmlReadsNoExternalEntity) {
  const QString secret = folder_.filePath("secret");
  Files::Write(secret, "secret");
  // Either the document is refused, or the entity expands to nothing and leaves the bare brackets.
  // "[secret]" would mean that the file was read.
  const auto entries = Xml::ElementsNamed(
      "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + secret.toUtf8() + "'>]><a>[&e;]</a>", "a");
  EXPECT_TRUE(!entries || entries->at(0).text == "[]");
}

TEST_F(Storage, PreferencesAreOwnerOnlyAndSavedWhole) {
  const QString path = folder_.filePath("preferences.json");
  Prefs::Set("key", "한글");
  Frames();
  const auto saved = Files::Read(path);
  EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
  {
    // While the transaction lives, neither the deletion nor an explicit save may reach the file,
    // which must still equal the copy taken before. Only the state after the block, with the new
    // value, is found after the restart.
    const Prefs::Transaction as_one;
    Prefs::DeleteAll();
    Prefs::Save();
    EXPECT_EQ(Files::Read(path), saved);
    Prefs::Set("key", "かな");
  }
  Restart();
  EXPECT_EQ(Prefs::Get("key"), "かな");
}

TEST_F(Storage, WhatTheAppWritesIsTheOwnersAlone) {
  const auto private_to_owner = [](const QString& path) {
    return !QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::WriteGroup |
                                                  QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::WriteOther | QFile::ExeOther);
  };
  QFile::setPermissions(folder_.path(), QFile::Permissions(0755));
  Restart();
  EXPECT_TRUE(private_to_owner(folder_.path()));
  EXPECT_TRUE(private_to_owner(Folders::TemporaryCache()));

  const QString recording = Folders::TemporaryCache() + "/audio/new/take_myvoice.wav";
  ASSERT_TRUE(Files::Write(recording, "RIFF"));
  FileDownloadHandler download(Folders::TemporaryCache() + "/pictures/new/a.png");
  ASSERT_TRUE(download.ReceiveData("png") && download.CompleteContent());
  // The folders above the files are checked as well, since private files in an open folder would
  // still show their names.
  for (const QString& path :
       {recording, QFileInfo(recording).path(), Folders::TemporaryCache() + "/audio",
        Folders::TemporaryCache() + "/pictures/new/a.png",
        Folders::TemporaryCache() + "/pictures"}) {
    EXPECT_TRUE(private_to_owner(path)) << path.toStdString();
  }
}

TEST_F(Storage, AnUnreadableStoreIsSetAside) {
  // The app goes first, so that it cannot write its own store over the broken text before the
  // restart reads it.
  app_.reset();
  Files::Write(folder_.filePath("preferences.json"), "{broken");
  Restart();
  EXPECT_TRUE(TakeWarnings().join("").contains("not a JSON object"));
  const QStringList aside = QDir(folder_.path()).entryList({"*.unreadable-*"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(Files::Read(folder_.filePath(aside[0])), "{broken");
}

}  // namespace
}  // namespace velomar
