/*
 * Places scene items, builds the parts of lazy views when they are needed and turns mouse events
 * into taps. Setters store a value and call `Place`, which works out visibility and size and then
 * lets the parent node, or the anchor rule, choose the position. A change of size passes down to
 * the child nodes in the same way. Held-back parts are made once, when a view is shown or looked
 * into, and their components wake before any waiting fill runs.
 */
#include "platform/scene/node.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>
#include <unordered_set>

#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

// Beyond this distance nothing is on screen. Lesson pages lie 2500 units apart.
constexpr double kOutOfSightX = 2400;

// A pin as fractions of the width and height, from the bottom left.
QPointF FractionsOf(Node::Pin pin) { return {int(pin) % 3 * 0.5, 1 - int(pin) / 3 * 0.5}; }

// Plain items are looked through, so their nodes count as direct children. The walk stops at each
// node it meets, and a destroyed node hides everything under it.
void CollectNodes(const QQuickItem& item, std::vector<Node*>& nodes) {
  for (QQuickItem* child : item.childItems()) {
    auto* node = qobject_cast<Node*>(child);
    if (node == nullptr) {
      CollectNodes(*child, nodes);
    } else if (!node->element()->IsDestroyed()) {
      nodes.push_back(node);
    }
  }
}

}  // namespace

Node::Node(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Scale 0 hides an element, so a new scale may be what shows it. Its parts are made before it is
  // placed.
  connect(this, &QQuickItem::scaleChanged, this, [this] {
    MakeIfShown();
    Place();
  });
}

void Node::SetPin(Pin pin) {
  pin_ = pin;
  Place();
}

// Without a pivot of its own the node uses its pin, and follows it when the pin changes.
QPointF Node::pivot() const { return pivot_.value_or(FractionsOf(pin_)); }

void Node::SetPivot(QPointF pivot) {
  pivot_ = pivot;
  Place();
}

void Node::SetAt(QPointF at) {
  // Any x but the exact parking one makes the parts, and does so before the new position is
  // stored.
  if (unmade_parts_ && at.x() != kParkingX) MakeParts();
  if (std::exchange(at_, at) == at) return;
  Place();
  emit atChanged();
}

// Takes the node's own size, without what stretching adds. `resized` is likewise sent only for a
// change of that share.
void Node::Resize(QSizeF size) {
  if (std::exchange(size_, size) == size) return;
  Place();
  emit resized();
}

void Node::SetStretch(Stretch stretch) {
  stretch_ = stretch;
  Place();
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  MakeIfShown();
  Place();
  emit activeChanged();
}

// Multiplies channel by channel: 0.5 tinted by 0.5 gives 0.25, and a white tint changes nothing.
QColor Node::shade() const {
  return QColor::fromRgbF(color_.redF() * tint_.redF(), color_.greenF() * tint_.greenF(),
                          color_.blueF() * tint_.blueF(), color_.alphaF() * tint_.alphaF());
}

std::vector<Node*> Node::NodesBelow(const QQuickItem& item) {
  std::vector<Node*> nodes;
  CollectNodes(item, nodes);
  return nodes;
}

Node* Node::ParentNode() const {
  for (QQuickItem* item = parentItem(); item != nullptr; item = item->parentItem()) {
    if (auto* node = qobject_cast<Node*>(item)) return node;
  }
  return nullptr;
}

void Node::SetCulled(bool culled) {
  if (std::exchange(culled_, culled) != culled) UpdateVisibility();
}

void Node::UpdateVisibility() {
  // A page 2500 units to the side is hidden and so is a parked panel. Qt hides everything below an
  // invisible item with it.
  setVisible(TakesRoom() && !culled_ && std::abs(at_.x()) < kOutOfSightX);
}

QPointF Node::AnchoredCornerOf(const Node& child) {
  const QSizeF room = child.parentItem()->size();
  const QPointF anchor = FractionsOf(child.pin_);
  const QPointF pivot = child.pivot();
  // Qt wants the top left corner with y down. In a room of 400 by 300, a child of 100 by 50 at
  // (10, 20) with centred pin and pivot lands at x = 200 + 10 - 50 = 160 and y = 150 - 20 - 25 =
  // 105.
  return {room.width() * anchor.x() + child.at_.x() - child.width() * pivot.x(),
          room.height() * (1 - anchor.y()) - child.at_.y() - child.height() * (1 - pivot.y())};
}

void Node::Place() {
  // Before the node is complete or has a parent, setters only store their values;
  // `componentComplete` and `itemChange` call this again later.
  if (!isComponentComplete() || parentItem() == nullptr) return;
  UpdateVisibility();
  // A stretched node adds its own size to the parent's, so an own width of -40 in a parent 400
  // wide gives 360. A changed size reaches the child nodes through `geometryChange`.
  setSize({size_.width() + (stretch_ & Across ? parentItem()->width() : 0),
           size_.height() + (stretch_ & Down ? parentItem()->height() : 0)});
  if (auto* parent = qobject_cast<Node*>(parentItem())) {
    parent->PlaceChild(*this);
  } else {
    setPosition(AnchoredCornerOf(*this));
  }
}

void Node::componentComplete() {
  QQuickItem::componentComplete();
  // Only components directly under this node belong to it; child nodes attach theirs when they
  // complete. Nothing is woken here.
  for (QObject* child : children()) {
    if (auto* component = qobject_cast<Component*>(child)) element_.Attach(*component);
  }
  Place();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemParentHasChanged) return;
  // Without this, the former parent would go on triggering `Place` when it is resized.
  disconnect(parent_width_watch_);
  disconnect(parent_height_watch_);
  // A parent node places its children itself; any other item has to be watched.
  if (data.item != nullptr && qobject_cast<Node*>(data.item) == nullptr) {
    parent_width_watch_ = connect(data.item, &QQuickItem::widthChanged, this, &Node::Place);
    parent_height_watch_ = connect(data.item, &QQuickItem::heightChanged, this, &Node::Place);
  }
  Place();
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() == before.size()) return;
  // Nodes behind a plain item are not reached from here; they watch that item themselves, as set
  // up in `itemChange`.
  for (QQuickItem* child : childItems()) {
    if (auto* node = qobject_cast<Node*>(child)) node->Place();
  }
}

bool Node::HasTapHandler() const {
  if (trigger_) return true;
  // A stored click handler outranks the signal: once it is cleared to an empty one, the node
  // counts as having none even if `tapped` is connected.
  return on_click_ ? bool(*on_click_) : isSignalConnected(QMetaMethod::fromSignal(&Node::tapped));
}

void Node::mousePressEvent(QMouseEvent* event) {
  // Whether the press is kept from items behind is decided apart from whether it can become a tap,
  // so a node may swallow a press and do nothing.
  event->setAccepted(StopsPointer());
  if (!IsTappable()) return;
  pressed_at_ = event->scenePosition();
  Trigger(PointerEvent::Down);
}

void Node::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_at_ && QLineF(*pressed_at_, event->scenePosition()).length() >
                         QGuiApplication::styleHints()->startDragDistance()) {
    // Moving too far gives up the tap for good; coming back to the starting point does not restore
    // it.
    pressed_at_.reset();
  }
}

void Node::mouseReleaseEvent(QMouseEvent* event) {
  // The press is forgotten whatever happens next, so one press leads to at most one tap.
  const bool was_pressed = std::exchange(pressed_at_, std::nullopt).has_value();
  // Checked again because the node may have been locked or hidden since the press, even by its own
  // `Down` trigger.
  if (!was_pressed || !IsTappable() || !isVisible() || !contains(event->position())) return;
  Trigger(PointerEvent::Up);
  click();
}

// A veil keeps the wheel from the list behind it, but a row must leave it to its own list.
void Node::wheelEvent(QWheelEvent* event) {
  event->setAccepted(solid_ && element_.GetAbove<ScrollView>() == nullptr);
}

// Both run a copy of the handler, which is free to replace the stored one.
void Node::Trigger(PointerEvent event) {
  if (const auto handler = trigger_; handler && trigger_event_ == event) handler();
}

// Does not check locks or visibility; `mouseReleaseEvent` has done so before it calls this.
void Node::click() {
  if (!on_click_) {
    emit tapped();
  } else if (const auto handler = *on_click_) {
    handler();
  }
}

}  // namespace velomar

namespace velomar {
namespace {

// Finds components at any depth below, but only gathers them for waking, since their own nodes
// have attached them already.
void CollectComponents(QObject& object, std::vector<Component*>& components) {
  for (QObject* child : object.children()) {
    if (auto* component = qobject_cast<Component*>(child)) {
      components.push_back(component);
    } else if (qobject_cast<QQuickItem*>(child) != nullptr) {
      CollectComponents(*child, components);
    }
  }
}

}  // namespace

void Node::MakeParts() {
  // What is on its way out is never made: its components would wake to be freed unstarted.
  if (element_.IsDestroyed() || !std::exchange(unmade_parts_, false)) return;
  // Children that exist now were attached in `componentComplete`. Remembering them keeps them from
  // being attached and woken a second time.
  const QObjectList before = children();
  const std::unordered_set<QObject*> made_already(before.begin(), before.end());
  qmlExecuteDeferred(this);
  std::vector<Component*> woken;
  std::vector<QQuickItem*> made;
  for (QObject* child : children()) {
    if (made_already.contains(child)) continue;
    if (auto* component = qobject_cast<Component*>(child)) {
      // This node completed before these parts existed, so its new components have to be attached
      // here.
      element_.Attach(*component);
      woken.push_back(component);
    } else if (auto* item = qobject_cast<QQuickItem*>(child)) {
      CollectComponents(*item, woken);
      made.push_back(item);
    }
  }
  // Like a view that is built outside any scene, parts outside the world do not wake.
  if (IsInWorld()) World::Current().Wake(woken);
  // A lazy view among the new parts starts out held back even if it is on show, and no setter may
  // follow to make it, so it is made here.
  for (QQuickItem* item : made) {
    if (auto* node = qobject_cast<Node*>(item)) {
      MakeShownParts(*node);
    } else {
      for (Node* node : NodesBelow(*item)) MakeShownParts(*node);
    }
  }
  // The list is emptied first, so a fill may call `WhenMade` without disturbing this loop.
  for (const auto& fill : std::exchange(when_made_, {})) {
    if (fill) fill();
  }
}

bool Node::IsInWorld() const {
  if (!World::Exists()) return false;
  const QQuickItem* root = &World::Current().Root().node();
  for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) {
    if (item == root) return true;
  }
  return false;
}

void Node::MakeIfShown() {
  if (unmade_parts_ && !IsHeldBack()) MakeParts();
}

// Stops at a view that it makes, because `MakeParts` looks through the new parts itself.
void Node::MakeShownParts(Node& node) {
  if (node.element_.IsDestroyed()) return;
  if (node.unmade_parts_ && !node.IsHeldBack()) return node.MakeParts();
  for (Node* child : NodesBelow(node)) MakeShownParts(*child);
}

void LazyNode::componentComplete() {
  Node::componentComplete();
  // Set last, so that scale and position values assigned while the view is being built do not make
  // its parts.
  unmade_parts_ = true;
}

}  // namespace velomar
