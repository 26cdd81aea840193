// Tests that use the whole app by taps, against the real local server.
#pragma once

#include <QProcess>
#include <map>
#include <set>

#include "tests/support/qt_test.h"
#include "tools/drive/driver.h"

namespace velomar {

class PageView;

struct Phone {
  QString edition = "en";
  QSize screen{1080, 1920};
  PlatformKind platform = PlatformKind::Android;
  // Each name is a device with its own data folder.
  QString name = "phone";
};

// Each edition on one of the three screen shapes.
const std::vector<Phone>& EveryEdition();
std::string EditionName(const testing::TestParamInfo<Phone>& info);
void PrintTo(const Phone& phone, std::ostream* out);

// Every action waits for its effect and then checks that all texts on screen fit their boxes. An
// action that cannot be done ends the test.
class Journey : public QtTest {
 protected:
  ~Journey() override;

  // Optional: Launch starts a server without announcements when none runs. Starting it again keeps
  // its data; the app must then be launched again, too.
  void StartServer(const QStringList& options = {"--no-announcements"});
  // Runs a staff command on the server's data and returns what it prints.
  QString Staff(const QStringList& command);
  static QString ContentFile(const QString& name);

  // Ends the running app, if any, and leaves the new one standing in its lobby.
  void Launch(const Phone& phone = {});
  // From the launch to the main screen, as a guest on a new device and with the start button after.
  void Enter(const Phone& phone = {});
  // The same for a learner who has cleared the first stages; the entry popups are closed.
  void EnterAsRegular(const Phone& phone = {}, int cleared_stages = 1);
  // Closes the windows that greet a returning learner on the main screen.
  void CloseGreetings();

  void Wait(double seconds);
  void WaitFor(const QString& path, double at_most_seconds = 10);
  // Scrolls the element into view with the finger first, if it lies in a scroll view.
  void Tap(const QString& path);
  void Type(const QString& path, const QString& text);
  void Back();
  void SwipeLeft();
  void SwipeRight();
  void ScrollTo(const QString& path);

  // From the main screen into a step: the map's `level`-th level, the stage of that id, and the
  // step card at that place, swiped to.
  void OpenStep(int level, int stage, int step);
  // Swipes the step carousel on until that card is in front.
  void SwipeToStep(int step);
  // The page that the lesson player stands on, if any. A page put at the end again keeps its name.
  static PageView* CurrentPage();
  // Waits until the element stands still, then tells where it rests on screen as `tree` does.
  QRect RestingRect(const QString& path);
  // The page in front, or the step card in front, comes to rest exactly across the middle of the
  // screen.
  void ExpectPageAtRest();
  void ExpectCardAtRest(int step);

  // On screen and not covered.
  bool Sees(const QString& path) const;
  Element& At(const QString& path) const;
  QString Text(const QString& path) const { return At(path).Text(); }
  // The text of a message code or text id in the running edition.
  static QString Message(const QString& code);
  // Checks the message window's text and closes it.
  void DismissMessage(const QString& code);

  // Notes each text or control on screen that is drawn into a neighbour that does not hold it.
  void LookForOverlaps();
  // Fails once for each pair noted, as "drawn name > neighbour name", but for the `known` ones;
  // tells which of those were not noted.
  void ExpectNoOverlapsFound(const QStringList& known = {});

  Driver& app() const { return *app_; }
  WatchedHttp& http() const { return app_->http(); }
  const QString& server_address() const { return server_address_; }

 private:
  void StopServer();
  void Require(const Failure& failure) const;
  void ExpectCentredAtRest(const QString& path);
  // Every text fits its box, and every header stands where the headers of all screens do.
  void CheckTheScreen();

  QProcess server_;
  QString server_address_;
  // Each pair found, with where it was seen first.
  std::map<QString, std::string> overlaps_;
  std::set<QString> misplaced_headers_;
  std::unique_ptr<Driver> app_;
};

// For TEST_P with INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EveryEdition()),
// EditionName).
class EditionJourney : public Journey, public testing::WithParamInterface<Phone> {};

// Stand-in replies for WatchedHttp::Answer.
HttpResponse JsonReply(const QByteArray& body, int status = 200);
HttpResponse DroppedConnection();

}  // namespace velomar
