#include "platform/scene/probe.h"

#include <QAnimationDriver>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSValue>
#include <ranges>

#include "platform/device/clock.h"
#include "platform/scene/stage.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture.h"
#include "platform/ui/rounded_fill.h"
#include "platform/ui/text_node.h"

namespace velomar::Probe {
namespace {

qint64 FrameClockMilliseconds() { return qRound64(Time::SinceStart() * 1000); }

class FrameClockAnimations final : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return now_ - started_at_; }
  void advance() override {
    now_ = FrameClockMilliseconds();
    if (isRunning()) QAnimationDriver::advance();
  }

 protected:
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 now_ = 0;
  qint64 started_at_ = 0;
};

Node& ScreenNode() { return Stage::Current().screen_node(); }

bool TakesPress(const QQuickItem& item) {
  const auto* node = qobject_cast<const Node*>(&item);
  return node ? node->StopsPointer() : item.inherits("QQuickTextEdit");
}

QQuickItem* ItemAt(QQuickItem& item, QPointF point) {
  if (!item.isVisible()) return nullptr;
  const bool inside = item.contains(item.mapFromItem(&ScreenNode(), point));
  if (item.clip() && !inside) return nullptr;
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* hit = ItemAt(*child, point)) return hit;
  }
  return inside && TakesPress(item) ? &item : nullptr;
}

// What an element itself paints on screen, apart from its children.
struct Ink {
  Element* element;
  QRectF rect;
};

// Overlaps of this many pixels or less along either axis are antialiasing, shadows and rounding.
constexpr double kTouchingPixels = 3;

double OpacityOf(const QQuickItem& item) {
  double opacity = 1;
  for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

bool IsSeen(const Element& element) {
  return element.IsDrawn() && OpacityOf(element.node()) > 0.05;
}

const QQuickItem* TextItemOf(const Element& text) {
  for (const QQuickItem* item : text.node().childItems()) {
    if (item->inherits("QQuickText")) return item;
  }
  return nullptr;
}

// A text's glyphs rather than its box, which may be far wider and, for Hangul and kana, far
// taller: a single line is measured tightly at the size it is drawn in, more lines by their boxes.
QRectF TextInk(const Element& text) {
  const auto& node = static_cast<const TextNode&>(text.node());
  const QQuickItem* body = TextItemOf(text);
  if (node.text().isEmpty() || body == nullptr) return {};
  QRectF ink = body->boundingRect();
  const bool is_single_line =
      body->property("lineCount").toInt() == 1 && node.markup().isEmpty() && node.lineHeight() == 1;
  if (is_single_line) {
    QFont font = node.font();
    const double drawn_size =
        body->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    if (drawn_size > 0) font.setPixelSize(qRound(drawn_size));
    const QFontMetricsF metrics(font);
    const QRectF glyphs = metrics.tightBoundingRect(node.text());
    const double baseline = ink.top() + metrics.ascent();
    ink = QRectF(ink.left() + glyphs.left(), baseline + glyphs.top(), glyphs.width(),
                 glyphs.height());
  }
  return body->mapRectToItem(&ScreenNode(), ink) & VisibleRect(text);
}

// A rectangle that a view's template puts in a node, such as a box's fill, paints unless it is
// clear through.
bool PaintsItself(const QQuickItem& item) {
  if (!item.isVisible() || !item.flags().testFlag(QQuickItem::ItemHasContents)) return false;
  if (const auto* fill = qobject_cast<const RoundedFill*>(&item)) return fill->Paints();
  if (!item.inherits("QQuickRectangle")) return true;
  const auto border = item.property("border").value<QObject*>();
  return item.property("color").value<QColor>().alpha() > 0 ||
         (border != nullptr && border->property("width").toDouble() > 0);
}

std::optional<Ink> InkOf(Element& element) {
  if (element.IsText()) {
    const QRectF ink = TextInk(element);
    return ink.isEmpty() ? std::nullopt : std::optional<Ink>({&element, ink});
  }
  const Node& node = element.node();
  bool paints = node.flags().testFlag(QQuickItem::ItemHasContents);
  for (const QQuickItem* item : node.childItems()) {
    if (qobject_cast<const Node*>(item) == nullptr && PaintsItself(*item)) paints = true;
  }
  const QRectF rect = VisibleRect(element);
  return paints && !rect.isEmpty() ? std::optional<Ink>({&element, rect}) : std::nullopt;
}

// What one child of a parent brings to the comparison with its siblings, in drawing order.
struct Branch {
  Element* top;
  std::vector<Ink> inks;                      // everything painted
  std::vector<std::pair<Ink, size_t>> marks;  // texts and controls, and the inks drawn before each
  QRectF room;  // the child's box, or what it paints when it has no size
};

// A badge or a pointing hand is meant to sit across the edge of what it marks, and a soft ground of
// rays or confetti behind what stands on it; their views say so.
bool StraddlesOnPurpose(const Element& element) {
  return element.node().property("straddles").toBool() ||
         element.node().property("backdrop").toBool();
}

void Gather(Element& element, Branch& branch) {
  if (!IsSeen(element) || StraddlesOnPurpose(element)) return;
  if (const auto ink = InkOf(element)) {
    if (element.IsText()) branch.marks.push_back({*ink, branch.inks.size()});
    branch.inks.push_back(*ink);
  }
  if (element.node().HasTapHandler() && !element.IsText()) {
    const QRectF rect = VisibleRect(element);
    if (!rect.isEmpty()) branch.marks.push_back({{&element, rect}, branch.inks.size()});
  }
  for (Element* child : element.Children()) Gather(*child, branch);
}

bool Cross(const QRectF& one, const QRectF& other) {
  const QRectF common = one & other;
  return common.width() > kTouchingPixels && common.height() > kTouchingPixels;
}

bool Holds(const QRectF& room, const QRectF& rect) {
  return room.adjusted(-kTouchingPixels, -kTouchingPixels, kTouchingPixels, kTouchingPixels)
      .contains(rect);
}

// Backdrops, dimmers and panels cover the whole screen or the whole of their parent; what lies on
// them is looked at among themselves.
bool IsLayer(const QRectF& room, const QRectF& parent) {
  const QRectF screen = ScreenNode().boundingRect();
  const bool covers_screen =
      room.width() >= screen.width() * 0.95 && room.height() >= screen.height() * 0.9;
  constexpr double kMargin = 12;
  return covers_screen || (!parent.isEmpty() &&
                           room.adjusted(-kMargin, -kMargin, kMargin, kMargin).contains(parent));
}

// Whether a surface drawn after `behind`, such as a card that the text stands on, hides `behind`
// wherever the mark lies.
bool StandsInFront(const QRectF& mark, const std::vector<Branch>& branches, size_t behind,
                   size_t mark_branch, size_t inks_before_mark) {
  for (size_t index = behind + 1; index <= mark_branch; ++index) {
    const auto& inks = branches[index].inks;
    const size_t count = index == mark_branch ? inks_before_mark : inks.size();
    for (size_t ink = 0; ink < count; ++ink) {
      if (!inks[ink].element->IsText() && Holds(inks[ink].rect, mark)) return true;
    }
  }
  return false;
}

bool IsPicture(const Element& element) {
  return qobject_cast<const Picture*>(&element.node()) != nullptr;
}

// A list's rows pass beneath the bars that stand in front of it as it scrolls.
bool PassesBeneath(const Element& mark, const Element& branch) {
  for (const Element* at = &mark; at != nullptr && at != &branch; at = at->Parent()) {
    if (at->Get<ScrollView>() != nullptr) return true;
  }
  return branch.Get<ScrollView>() != nullptr;
}

void FindOverlapsBelow(Element& parent, std::vector<Overlap>& found) {
  std::vector<Branch> branches;
  const QRectF parent_room = VisibleRect(parent);
  for (Element* child : parent.Children()) {
    if (!IsSeen(*child)) continue;
    FindOverlapsBelow(*child, found);
    if (StraddlesOnPurpose(*child)) continue;
    Branch branch{.top = child};
    Gather(*child, branch);
    branch.room = VisibleRect(*child);
    if (branch.room.isEmpty()) {
      for (const Ink& ink : branch.inks) branch.room |= ink.rect;
    }
    if (!IsLayer(branch.room, parent_room)) branches.push_back(std::move(branch));
  }
  for (size_t one = 0; one < branches.size(); ++one) {
    for (size_t other = 0; other < branches.size(); ++other) {
      const Branch& branch = branches[one];
      const Branch& neighbour = branches[other];
      if (one == other) continue;
      for (const auto& [mark, inks_before] : branch.marks) {
        const bool held = Holds(neighbour.room, mark.rect);
        for (const Ink& ink : neighbour.inks) {
          // A control may carry pictures and texts of its own that the view keeps beside it.
          const bool carried = !mark.element->IsText() && Holds(mark.rect, ink.rect);
          if (carried || !Cross(mark.rect, ink.rect)) continue;
          // A neighbour that holds the mark is its ground, such as a card, unless a text is drawn
          // across one of its pictures.
          if (held && !(mark.element->IsText() && IsPicture(*ink.element))) continue;
          if (one > other && StandsInFront(mark.rect, branches, other, one, inks_before)) break;
          if (one < other && PassesBeneath(*mark.element, *branch.top)) break;
          found.push_back({mark.element, ink.element, neighbour.top});
          break;
        }
      }
    }
  }
}

}  // namespace

Element& Root() { return *ScreenNode().element(); }

QRectF VisibleRect(const Element& element) {
  if (!element.IsDrawn()) return {};
  QRectF rect = ScreenNode().boundingRect();
  for (const QQuickItem* item = &element.node(); item != nullptr; item = item->parentItem()) {
    if (item == &element.node() || item->clip()) {
      rect &= item->mapRectToItem(&ScreenNode(), item->boundingRect());
    }
  }
  return rect;
}

Element* ElementAt(QPointF point) {
  for (QQuickItem* item = ItemAt(ScreenNode(), point); item != nullptr; item = item->parentItem()) {
    if (auto* node = qobject_cast<Node*>(item)) return node->element();
  }
  return nullptr;
}

bool IsTappable(const Element& element) {
  const QRectF rect = VisibleRect(element);
  return element.node().IsTappable() && !rect.isEmpty() && ElementAt(rect.center()) == &element;
}

bool Overflows(const Element& text) { return text.node().property("overflows").toBool(); }

std::vector<Overlap> FindOverlaps() {
  std::vector<Overlap> found;
  FindOverlapsBelow(Root(), found);
  return found;
}

void Send(Touch touch, QPointF point) {
  constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                     QEvent::MouseButtonRelease};
  const QPointF in_window = ScreenNode().mapToScene(point);
  QMouseEvent event(kTypes[int(touch)], in_window, in_window,
                    Stage::Current().mapToGlobal(in_window),
                    touch == Touch::Move ? Qt::NoButton : Qt::LeftButton,
                    touch == Touch::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // Scroll views take their speed from the timestamps.
  event.setTimestamp(FrameClockMilliseconds());
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

void PressBackKey() {
  QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

bool TypeInto(Element& field, const QString& text) {
  const auto inputs = field.GetAllBelow<InputField>();
  if (inputs.empty() || inputs.front()->editor().property("readOnly").toBool()) return false;
  QObject& editor = inputs.front()->editor();
  QMetaObject::invokeMethod(&editor, "clear");
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(&editor, &event);
  return true;
}

std::shared_ptr<QObject> BindAnimationsToFrameClock() {
  auto driver = std::make_shared<FrameClockAnimations>();
  driver->install();
  return driver;
}

void AdvanceAnimations(QObject& binding) { static_cast<FrameClockAnimations&>(binding).advance(); }

}  // namespace velomar::Probe
