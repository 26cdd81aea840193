/*
 * Runs the program frame by frame under outside control and finds the elements that commands name
 * by path. Touches and the back key go in through Probe and are followed by Frame, which gives
 * pending work time to finish and then advances the engine and the animations. Tap and Type look
 * up their target with Find, which reads the same path form that NamedElements produces, and they
 * refuse a target that something else covers.
 */
#include "tools/drive/driver.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include "platform/device/clock.h"
#include "platform/device/web_view.h"
#include "platform/scene/probe.h"
#include "platform/ui/texture.h"

namespace velomar {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSwipeFrames = 10;
constexpr int kRestFrames = 12;
// Generous, because a sanitized server on a busy machine recognises speech slowly.
constexpr std::chrono::seconds kPatience(30);

// The matches at or below `root` that are on screen, in tree order.
void CollectOnScreen(Element& root, const QString& name, std::vector<Element*>& matches) {
  // Starts at the children, so the root is not its own match. A child without a visible area is
  // still searched, as elements below it may be visible, but one that is not drawn is skipped with
  // all below it.
  for (Element* child : root.Children()) {
    if (!child->IsDrawn()) continue;
    if (child->Name() == name && !Probe::VisibleRect(*child).isEmpty()) matches.push_back(child);
    CollectOnScreen(*child, name, matches);
  }
}

std::vector<Element*> OnScreenBelow(const std::vector<Element*>& roots, const QString& name) {
  std::vector<Element*> matches;
  for (Element* root : roots) CollectOnScreen(*root, name, matches);
  return matches;
}

// `scope` is the nearest listed ancestor, or the root, and `scope_path` is its path with a
// trailing slash, or empty for the root.
void ListNamed(Element& element, Element& scope, const QString& scope_path,
               std::vector<std::pair<QString, Element*>>& list) {
  for (Element* child : element.Children()) {
    if (!child->IsDrawn()) continue;
    if (child->Name().isEmpty() || Probe::VisibleRect(*child).isEmpty()) {
      ListNamed(*child, scope, scope_path, list);
      continue;
    }
    // Counts across the whole scope with the search that Find uses, so the index means the same
    // there. Two elements named row below list become list/row[0] and list/row[1]; a lone one gets
    // no index.
    const auto namesakes = OnScreenBelow({&scope}, child->Name());
    QString path = scope_path + child->Name();
    if (namesakes.size() > 1)
      path += QString("[%1]").arg(std::ranges::find(namesakes, child) - namesakes.begin());
    list.emplace_back(path, child);
    ListNamed(*child, *child, path + '/', list);
  }
}

bool IsAtOrBelow(const Element* element, const Element* ancestor) {
  return element != nullptr && (element == ancestor || IsAtOrBelow(element->Parent(), ancestor));
}

// The children of their common parent below which the two lie decide which is drawn later.
bool IsInFrontOf(const Element& one, const Element& other) {
  // Neither element may lie below the other, which IsCovered rules out first. If `one` lay below
  // `other`, the second loop would climb past the root.
  const Element* mine = &one;
  while (!IsAtOrBelow(&other, mine->Parent())) mine = mine->Parent();
  const Element* theirs = &other;
  while (theirs->Parent() != mine->Parent()) theirs = theirs->Parent();
  return mine->SiblingIndex() > theirs->SiblingIndex();
}

}  // namespace

Driver::Driver(const LaunchOptions& options) : animations_(Probe::BindAnimationsToFrameClock()) {
  // The callbacks hold this driver's address, so it must stay in place while the engine can call
  // them. The wall clock adds up in seconds before rounding: 1.5 since the start and 60 moved give
  // the launch time plus 61500 ms.
  engine_ = Launch(
      options,
      {.wall_clock =
           [this] {
             return launched_at_.addMSecs(
                 qRound64((Time::SinceStart() + clock_moved_seconds_) * 1000));
           },
       .open_address =
           [this](const QUrl& url) { opened_addresses_ << url.toString(QUrl::FullyEncoded); },
       .quit = [this] { has_quit_ = true; },
       .speaker = speaker_,
       .microphone = microphone_,
       .http = http_});
  Frame();
}

Driver::~Driver() = default;

void Driver::Frame() {
  const auto is_busy = [this] {
    return http_->IsBusy() || WebView::IsAnyLoading() || Texture::IsAnyDecoding();
  };
  QCoreApplication::processEvents();
  if (is_busy() && !gave_up_waiting_) {
    QTimer patience;
    patience.setSingleShot(true);
    // The timer's own event also wakes the blocking call below, so the loop ends even when nothing
    // else happens.
    patience.start(kPatience);
    while (is_busy() && patience.isActive())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // A request that hangs is waited for once, not on every frame.
  gave_up_waiting_ = is_busy();
  // Outside a running event loop, processEvents does not delete objects released with deleteLater,
  // so this is done explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  engine_->Frame(1.0 / kFramesPerSecond);
  Probe::AdvanceAnimations(*animations_);
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.5 gives 30, 0.01 gives 1, and zero or less gives none.
  for (qint64 frames = qRound64(seconds * kFramesPerSecond); frames > 0; --frames) Frame();
}

Element* Driver::Find(const QString& path) const {
  static const QRegularExpression indexed(R"(^(.*)\[(\d+)\]$)");
  std::vector<Element*> found = {&Probe::Root()};
  for (const QString& step : path.split('/')) {
    const QRegularExpressionMatch match = indexed.match(step);
    // Searches below everything the previous step found, and an index picks from that joint list.
    // For panel/button[1], with one button in each of two panels, it is the button of the second.
    found = OnScreenBelow(found, match.hasMatch() ? match.captured(1) : step);
    if (!match.hasMatch()) continue;
    const size_t index = match.captured(2).toUInt();
    found = index < found.size() ? std::vector{found[index]} : std::vector<Element*>();
  }
  // Of several namesakes, such as the back buttons of stacked panels, the one within reach is
  // meant.
  const auto uncovered =
      std::ranges::find_if(found, [](const Element* e) { return !IsCovered(*e); });
  if (uncovered != found.end()) return *uncovered;
  return found.empty() ? nullptr : found.front();
}

std::vector<std::pair<QString, Element*>> Driver::NamedElements() const {
  std::vector<std::pair<QString, Element*>> list;
  ListNamed(Probe::Root(), Probe::Root(), {}, list);
  return list;
}

bool Driver::IsCovered(const Element& element) {
  const Element* hit = Probe::ElementAt(Probe::VisibleRect(element).center());
  // A hit on the element's own descendant or ancestor does not count as cover. These tests must
  // precede IsInFrontOf, which relies on them.
  return hit != nullptr && !IsAtOrBelow(hit, &element) && !IsAtOrBelow(&element, hit) &&
         IsInFrontOf(*hit, element);
}

Failure Driver::Tap(const QString& path) {
  const Element* element = Find(path);
  if (element == nullptr) return path + " is not on screen";
  if (IsCovered(*element)) return path + " is covered";
  TapAt(Probe::VisibleRect(*element).center());
  return {};
}

void Driver::TapAt(QPointF point) {
  Probe::Send(Probe::Touch::Press, point);
  Frame();
  Probe::Send(Probe::Touch::Release, point);
  Frame();
}

void Driver::Swipe(QPointF from, QPointF to, bool fling) {
  Probe::Send(Probe::Touch::Press, from);
  // The finger moves for 10 frames, so after frame 5 it is halfway. Without a fling it then rests
  // at the end for 12 more frames before the release.
  for (int frame = 1; frame <= kSwipeFrames + (fling ? 0 : kRestFrames); ++frame) {
    Frame();
    if (frame <= kSwipeFrames)
      Probe::Send(Probe::Touch::Move, from + (to - from) * frame / kSwipeFrames);
  }
  Probe::Send(Probe::Touch::Release, to);
  Frame();
}

Failure Driver::Type(const QString& path, const QString& text) {
  if (Failure failure = Tap(path); !failure.isEmpty()) return failure;
  // Looked up again because the tap ran two frames, in which the element may have gone or been
  // replaced.
  Element* field = Find(path);
  return field && Probe::TypeInto(*field, text) ? Failure() : path + " takes no text";
}

void Driver::Back() {
  Probe::PressBackKey();
  Frame();
}

Failure Driver::Say(const QString& wav_path) {
  const Clip clip = LoadClipFile(wav_path);
  if (!clip) return "Cannot read " + wav_path;
  microphone_->HearNextTake(*clip);
  return {};
}

}  // namespace velomar
