/*
 * Runs the app and a local server process for a test, acts on the screen by taps and swipes, and
 * reports what looks wrong there. Elements are named by paths of names joined with slashes, and
 * Tap scrolls to what is not yet in sight. Most actions end in Wait, which lets the app run and
 * then checks the screen, so a layout fault shows up on whichever screen a test passes through.
 * What makes going on pointless is thrown by Require; other findings are recorded and the test
 * continues. The app is always taken down before its server.
 */
#include "tests/support/journey.h"

#include <sys/prctl.h>

#include <QDir>
#include <QProcessEnvironment>
#include <csignal>
#include <optional>
#include <sstream>

#include "core/text/language_text.h"
#include "lesson/page/page_view.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

// The press delay, a reply and a little more.
constexpr double kSettleSeconds = 0.5;
// Until a page or a card has glided into place.
constexpr double kGlideSeconds = 1.5;
// Bounds ScrollTo for a target that never comes into sight, for instance because something covers
// it.
constexpr int kMostScrollStrokes = 200;

// Goes down the tree from the view, whose own text is not checked. An element that is not drawn
// ends its branch, so nothing below it is looked at.
void ExpectTextsFit(const Element& view) {
  for (Element* child : view.Children()) {
    if (!child->IsDrawn()) continue;
    EXPECT_FALSE(Probe::Overflows(*child))
        << "Too long for its box: " << child->Text().toStdString();
    ExpectTextsFit(*child);
  }
}

// Like Driver::Find, but also for what is scrolled out of sight.
Element* FindInScrollView(const QString& path) {
  // Follows the path one name at a time and keeps all matches, because names can repeat: for "A/b"
  // it gathers every A and then the b's in each of them.
  std::vector<Element*> found = {&Probe::Root()};
  for (const QString& name : path.split('/')) {
    std::vector<Element*> below;
    for (Element* root : found) std::ranges::copy(root->FindAll(name), std::back_inserter(below));
    found = below;
  }
  // Leaves only shown elements whose scroll view is itself drawn and uncovered. ScrollTo relies on
  // the null check here when it asks for the scroll view again.
  std::erase_if(found, [](const Element* element) {
    const auto* view = element->GetAbove<ScrollView>();
    return view == nullptr || !view->Self().IsDrawn() || !element->IsShown() ||
           Driver::IsCovered(view->Self());
  });
  return found.empty() ? nullptr : found.front();
}

// The names from the screen down to the element, the unnamed ones left out.
QString PathOf(const Element& element) {
  QStringList names;
  for (const Element* at = &element; at != nullptr; at = at->Parent()) {
    if (!at->Name().isEmpty()) names.prepend(at->Name());
  }
  return names.join('/');
}

// Where every screen's header ends, by the height of the screen: a tall phone leaves room above its
// buttons for the status bar. The title and the back button stand this far above that end.
constexpr std::pair<int, int> kHeaderBottoms[] = {{1920, 168}, {2340, 238}};
// Gives a top of 18 on a screen 1920 high (168 - 150) and of 88 on one 2340 high (238 - 150).
constexpr int kHeaderButtonsRise = 150;
// The order matters: CheckTheScreen treats the first name as the header bar, whose neighbours it
// checks too.
constexpr const char* kHeaderNames[] = {"HeaderbackImage", "Main_Header"};

}  // namespace

const std::vector<Phone>& EveryEdition() {
  static const std::vector<Phone> phones = {
      {"en", {1080, 1920}}, {"jp", {1080, 2340}}, {"vn", {1440, 1920}}};
  return phones;
}

// GoogleTest makes this part of the test's name, so editions must be unique and consist of
// letters, digits or underscores.
std::string EditionName(const testing::TestParamInfo<Phone>& info) {
  return info.param.edition.toStdString();
}

// GoogleTest finds this by the type's namespace; without it, a failing parameter would be printed
// as raw bytes.
void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.edition.toStdString(); }

HttpResponse JsonReply(const QByteArray& body, int status) {
  return {.status = status, .body = body};
}
HttpResponse DroppedConnection() { return {.error = "Connection closed"}; }

Journey::~Journey() {
  // The picture needs the running app, so it is taken before the app is reset. An exception from
  // the test body has been recorded as a failure by then, so it leads to a picture as well.
  if (app_ && HasFailure()) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterized tests contain a slash, which would be read as a folder: "Opens/jp"
    // becomes velomar-Opens-jp.png.
    const QString picture =
        QDir::temp().filePath(QString("velomar-%1.png").arg(test->name()).replace('/', '-'));
    if (Screen::Capture(picture)) std::cerr << "The last screen: " << picture.toStdString() << '\n';
  }
  app_.reset();
  StopServer();
}

void Journey::StartServer(const QStringList& options) {
  app_.reset();
  StopServer();
  // Only the error output goes through to the test's own; the standard output stays readable here,
  // because the address is taken from it.
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child before the server program is loaded. The kernel then kills the server when
  // its parent dies, so a crashed test leaves none behind.
  server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  // The app's leak reports need full stacks, which make every allocation slow. The server loads
  // none of the system libraries that those reports are about, and its speech search allocates so
  // often that a take would outlast the app's patience.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LSAN_OPTIONS",
                     environment.value("LSAN_OPTIONS").remove(":fast_unwind_on_malloc=0"));
  server_.setProcessEnvironment(environment);
  server_.start(VELOMAR_SERVER, QStringList{"--data", folder_.filePath("server")} + options);
  // Output may arrive in pieces, so this waits for a whole line. A server that ends or stays
  // silent too long makes the wait fail, which ends the test.
  while (!server_.canReadLine())
    Require(server_.waitForReadyRead() ? "" : "The server did not start");
  // The address is the last word of the server's first line. The line end is trimmed first, or it
  // would stick to the address.
  server_address_ = QString(server_.readLine()).trimmed().section(' ', -1);
}

// Asks the server to end by itself and expects exit code 0, so a server that fails while closing
// down fails the test. The destructor calls this, so it uses EXPECT rather than Require: an
// exception leaving a destructor would end the whole test program.
void Journey::StopServer() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  EXPECT_TRUE(server_.waitForFinished());
  EXPECT_EQ(server_.exitCode(), 0);
}

QString Journey::Staff(const QStringList& command) {
  QProcess staff;
  staff.start(VELOMAR_SERVER, QStringList{"--data", folder_.filePath("server")} + command);
  staff.waitForFinished();
  Require(staff.exitCode() == 0 ? Failure() : "Staff: " + staff.readAllStandardError());
  return staff.readAllStandardOutput();
}

QString Journey::ContentFile(const QString& name) { return VELOMAR_CONTENT_DIR "/" + name; }

void Journey::Launch(const Phone& phone) {
  if (server_address_.isEmpty()) StartServer();
  // Destroys the old app before the new one is built. The assignment below alone would build the
  // new one first, and two would exist for a moment.
  app_.reset();
  app_ = std::make_unique<Driver>(LaunchOptions{.server = server_address_,
                                                .data_folder = folder_.filePath(phone.name),
                                                .edition = phone.edition,
                                                .platform = phone.platform,
                                                .screen = phone.screen});
  Wait(kSettleSeconds);
}

void Journey::Enter(const Phone& phone) {
  Launch(phone);
  Tap(Sees("BtnGuestSignIn") ? "BtnGuestSignIn" : "btnStart");
  Wait(kSettleSeconds);
  Require(Scene::ActiveName() == "5_main" ? Failure() : "Arrived in " + Scene::ActiveName());
}

// The first Enter creates the learner on the server, whom the staff command then picks as the
// newest; no other learner may be created in between. The second Enter starts the app again, so
// that it loads the changed progress.
void Journey::EnterAsRegular(const Phone& phone, int cleared_stages) {
  Enter(phone);
  if (cleared_stages > 0) Staff({"clear-stages", "newest", QString::number(cleared_stages)});
  Enter(phone);
  CloseGreetings();
}

void Journey::CloseGreetings() {
  // Each comes when its own reply does, so the screen is watched until it has been clear a while.
  // The bonus is collected: left waiting, it would greet again at every return to the main screen.
  static const std::pair<QString, QString> greetings[] = {
      {"WindowLoginBonusPopUp", "btnLoginItem"}, {"WindowEventPopUp", "btnClose"},
      {"WindowMyStageStatus", "btnClose"},       {"NewsDetailView", "btnClose"},
      {"WindowCalendarBlock", "btnClose"},       {"WindowConfirmPopUp", "btnClose"}};
  const auto any_open = [] {
    return std::ranges::any_of(greetings, [](const auto& greeting) {
      const Element* window = Scene::Find(greeting.first);
      return window != nullptr && window->IsOpen();
    });
  };
  constexpr double kQuietSeconds = 2;
  // Each round closes at most one window. Six greetings give eight rounds, after which the
  // function returns even if one is still open.
  for (size_t popup = 0; popup <= std::size(greetings) + 1; ++popup) {
    // Four waits of half a second in a row must stay clear. A window that opens ends the count,
    // and after its tap the count starts again from 0.
    for (double clear = 0; clear < kQuietSeconds && !any_open(); clear += kSettleSeconds)
      Wait(kSettleSeconds);
    if (!any_open()) return;
    // Only the button of the window in front can be seen.
    for (const auto& [window, button] : greetings) {
      if (Sees(window + "/" + button)) {
        Tap(window + "/" + button);
        // The tap has changed the screen, so the list is looked through anew in the next round.
        break;
      }
    }
  }
}

void Journey::Wait(double seconds) {
  app_->Wait(seconds);
  CheckTheScreen();
}

void Journey::WaitFor(const QString& path, double at_most_seconds) {
  constexpr double kStep = 0.1;
  // Polls with the driver's own wait, so screens on the way are not checked, only the one on which
  // the element has appeared. Ten seconds allow up to 100 waits.
  for (int step = 0; !Sees(path) && step * kStep < at_most_seconds; ++step) app_->Wait(kStep);
  Require(Sees(path) ? Failure() : path + " did not appear");
  CheckTheScreen();
}

void Journey::Tap(const QString& path) {
  // ScrollTo returns silently when it finds no target; the tap that follows then fails and ends
  // the test.
  if (!Sees(path)) ScrollTo(path);
  Require(app_->Tap(path));
  Wait(kSettleSeconds);
}

void Journey::Type(const QString& path, const QString& text) { Require(app_->Type(path, text)); }

void Journey::Back() {
  app_->Back();
  Wait(kSettleSeconds);
}

// The finger travels 500 pixels through the middle of the screen from right to left, which brings
// on the next page or card.
void Journey::SwipeLeft() {
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  app_->Swipe(middle + QPointF(250, 0), middle - QPointF(250, 0));
  Wait(kGlideSeconds);
}

void Journey::SwipeRight() {
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  app_->Swipe(middle - QPointF(250, 0), middle + QPointF(250, 0));
  Wait(kGlideSeconds);
}

void Journey::ScrollTo(const QString& path) {
  const Element* target = FindInScrollView(path);
  if (target == nullptr) return;
  const Element& view = target->GetAbove<ScrollView>()->Self();
  const QRectF window = Probe::VisibleRect(view);
  for (int stroke = 0; stroke < kMostScrollStrokes && !Sees(path); ++stroke) {
    // Screen rectangles count upwards and finger positions downwards.
    const double reach = window.height() / 3;
    // The content follows the finger, so the finger moves by the target's distance from the middle
    // of the view, at most a third of its height. In a view 900 high, a target 1000 below the
    // middle gives -1000, cut to -300, an upward stroke; one 120 below gives exactly -120.
    const double way = std::clamp(
        target->ScreenRect().center().y() - view.ScreenRect().center().y(), -reach, reach);
    // Without a fling the content does not coast on, so the distance worked out above holds.
    app_->Swipe(window.center(), window.center() + QPointF(0, way), /*fling=*/false);
    app_->Wait(kSettleSeconds);
  }
}

void Journey::OpenStep(int level, int stage, int step) {
  Tap(QString("LevelInfoItem%1/LevelImage").arg(level));
  Tap(QString("Stage_ChildInstance%1").arg(stage));
  SwipeToStep(step);
  Tap(QString("Step%1/btnStart").arg(step));
  Wait(1);
}

void Journey::SwipeToStep(int step) {
  // The next card's start button peeks in at the edge; the card in front shows its button whole.
  const QString start = QString("Step%1/btnStart").arg(step);
  const auto in_front = [&] {
    const Element* button = app_->Find(start);
    return button != nullptr && Probe::VisibleRect(*button) == button->ScreenRect();
  };
  // Step 3 takes three swipes at most, and a card already in front takes none. If the card never
  // arrives, the check that follows fails.
  for (int swipe = 0; swipe < step && !in_front(); ++swipe) SwipeLeft();
  ExpectCardAtRest(step);
}

// Several pages can carry the tag at once, so the view itself is asked whether it is the current
// one.
PageView* Journey::CurrentPage() {
  for (Element* page : Scene::FindTagged("ActiveSlide")) {
    auto* view = page->Get<PageView>();
    if (view != nullptr && view->IsCurrent()) return view;
  }
  return nullptr;
}

QRect Journey::RestingRect(const QString& path) {
  constexpr double kStep = 0.1;
  constexpr double kAtMostSeconds = 10;
  constexpr int kStillSteps = 3;
  // Off screen, as a page is while the player builds its step, it is not at rest yet.
  const auto rect_now = [&] {
    const Element* element = app_->Find(path);
    return element ? std::optional(Probe::VisibleRect(*element).toRect()) : std::nullopt;
  };
  std::optional<QRect> rect = rect_now();
  for (int step = 0, still = 0; still < kStillSteps && step * kStep < kAtMostSeconds; ++step) {
    app_->Wait(kStep);
    const std::optional<QRect> now = rect_now();
    // Three equal looks in a row, 0.3 seconds, count as rest. Any move or absence starts the count
    // again; two looks that both find nothing are equal too, hence the test of now itself.
    still = now && now == rect ? still + 1 : 0;
    rect = now;
  }
  Require(rect ? Failure() : path + " did not come on screen");
  return *rect;
}

// Compares doubled values to stay in whole pixels: on a screen 1080 wide, an element 800 wide must
// rest at x 140, since 2 * 140 + 800 = 1080.
void Journey::ExpectCentredAtRest(const QString& path) {
  const QRect rect = RestingRect(path);
  const int screen_width = Probe::VisibleRect(Probe::Root()).toRect().width();
  EXPECT_EQ(2 * rect.x() + rect.width(), screen_width)
      << path.toStdString() << " rests at x " << rect.x() << ", " << rect.width() << " wide";
}

void Journey::ExpectPageAtRest() {
  Require(CurrentPage() ? Failure() : "No lesson page is in front");
  ExpectCentredAtRest(CurrentPage()->Self().Name());
}

// The start button is centred on its card.
void Journey::ExpectCardAtRest(int step) {
  ExpectCentredAtRest(QString("Step%1/btnStart").arg(step));
}

bool Journey::Sees(const QString& path) const {
  const Element* element = app_->Find(path);
  return element != nullptr && !Driver::IsCovered(*element);
}

// Returns the live element, so use it at once: the reference is good only as long as the app keeps
// that element.
Element& Journey::At(const QString& path) const {
  Element* element = app_->Find(path);
  Require(element ? Failure() : path + " is not on screen");
  return *element;
}

QString Journey::Message(const QString& code) { return LanguageText::GetDisplayText(code); }

void Journey::DismissMessage(const QString& code) {
  EXPECT_EQ(Text("WindowConfirmPopUp/WindowsMessage"), Message(code));
  Tap("WindowConfirmPopUp/btnClose");
}

void Journey::LookForOverlaps() {
  for (const Probe::Overlap& overlap : Probe::FindOverlaps()) {
    // This text is the key under which a pair is noted once, and the form in which
    // ExpectNoOverlapsFound expects its known pairs.
    const QString pair = overlap.drawn->Name() + " > " + overlap.into->Name();
    if (overlaps_.contains(pair)) continue;
    std::ostringstream seen;
    seen << PathOf(*overlap.drawn).toStdString() << " \"" << overlap.drawn->Text().toStdString()
         << "\" runs into " << PathOf(*overlap.into).toStdString() << " \""
         << overlap.into->Text().toStdString() << "\", which lies in "
         << overlap.sibling->Name().toStdString() << ", on " << Scene::ActiveName().toStdString();
    // The number is the place the new entry is about to take, so the pictures of one test do not
    // overwrite each other.
    const QString picture =
        QDir::temp().filePath(QString("velomar-overlap-%1.png").arg(overlaps_.size() + 1));
    if (Screen::Capture(picture)) seen << " (" << picture.toStdString() << ")";
    overlaps_[pair] = seen.str();
  }
}

void Journey::ExpectNoOverlapsFound(const QStringList& known) {
  for (const auto& [pair, seen] : overlaps_) {
    EXPECT_TRUE(known.contains(pair)) << "Drawn into its neighbour: " << seen;
  }
  for (const QString& pair : known) {
    if (!overlaps_.contains(pair))
      std::cerr << "No longer seen to overlap, so it may leave the list: " << pair.toStdString()
                << '\n';
  }
}

void Journey::CheckTheScreen() {
  ExpectTextsFit(Probe::Root());
  const int height = int(Probe::VisibleRect(Probe::Root()).height());
  const auto* row = std::ranges::find(kHeaderBottoms, height, &std::pair<int, int>::first);
  // On a screen of another height only the texts are checked.
  if (row == std::end(kHeaderBottoms)) return;
  const int bottom = row->second;
  for (const char* name : kHeaderNames) {
    for (Element* header : Probe::Root().FindAll(name)) {
      // One out of place is told once.
      const QString path = PathOf(*header);
      if (!header->IsDrawn() || misplaced_headers_.contains(path)) continue;
      const QRect rect = Probe::VisibleRect(*header).toRect();
      std::ostringstream wrong;
      // QRect::bottom() is the last row inside the rectangle, so a header from 0 with height 168
      // reports 167; the added 1 gives its true end.
      if (rect.top() != 0 || rect.bottom() + 1 != bottom)
        wrong << " ends at " << rect.bottom() + 1 << ", not at " << bottom;
      // The header bar's title and back button; the main screen's header has buttons of its own.
      const bool is_bar = QLatin1String(name) == kHeaderNames[0];
      for (Element* part : is_bar ? header->Parent()->Children() : std::vector<Element*>()) {
        const int top = Probe::VisibleRect(*part).toRect().top();
        if (part != header && part->IsDrawn() && top != bottom - kHeaderButtonsRise)
          wrong << "; " << PathOf(*part).toStdString() << " stands at " << top;
      }
      if (wrong.str().empty()) continue;
      // The check runs after nearly every action, so without this note one misplaced header would
      // fail again and again.
      misplaced_headers_.insert(path);
      ADD_FAILURE() << path.toStdString() << wrong.str() << " on "
                    << Scene::ActiveName().toStdString();
    }
  }
}

// An empty failure means success. Throwing ends the test from any depth of helper calls, whereas
// an ASSERT would only leave the function it stands in.
void Journey::Require(const Failure& failure) const {
  if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
}

}  // namespace velomar
