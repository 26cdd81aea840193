/*
 * Arranges children along one axis or in a grid and then resizes the node to fit them. Changes of
 * a child, of the size and the end of loading all lead to Rearrange, which calls the virtual
 * Arrange for the positions. While a hold exists, Rearrange only notes that it is due, and the
 * release of the last hold runs it once.
 */
#include "platform/ui/layouts.h"

#include <QPointer>

#include "platform/ui/controls.h"

namespace velomar {

void Stack::PlaceChild(Node& /*child*/) { Rearrange(); }

void Stack::componentComplete() {
  Node::componentComplete();
  Rearrange();
}

// Each child takes the new size on its own; the stack then arranges them once, where each of them
// would have arranged all the others again.
void Stack::geometryChange(const QRectF& now, const QRectF& before) {
  const auto arranged_after = HoldArrangement();
  Node::geometryChange(now, before);
}

std::shared_ptr<void> Stack::HoldArrangement() {
  ++holds_;
  // A shared pointer runs its deleter even when it holds null, so the hold ends with the last copy
  // of the handle. The QPointer covers a stack that is destroyed before that.
  return std::shared_ptr<void>(nullptr, [stack = QPointer<Stack>(this)](void*) {
    if (stack && --stack->holds_ == 0 && std::exchange(stack->is_arrangement_due_, false))
      stack->Rearrange();
  });
}

std::shared_ptr<void> Element::HoldArrangement() {
  auto* stack = qobject_cast<Stack*>(&node());
  // A node that is no stack gives an empty handle, which callers can keep like any other.
  return stack ? stack->HoldArrangement() : nullptr;
}

void Stack::Rearrange() {
  if (holds_ > 0) {
    is_arrangement_due_ = true;
    return;
  }
  if (!isComponentComplete() || element()->IsDestroyed()) return;
  std::vector<Node*> children = NodesBelow(*this);
  std::erase_if(children, [](const Node* child) { return !child->TakesRoom(); });
  // An empty stack shrinks to 0, without its padding.
  const double length = children.empty() ? 0 : Arrange(children) + 2 * padding_;
  Resize(horizontal_ ? QSizeF(length, size().height()) : QSizeF(size().width(), length));
  if (const Element* parent = element()->Parent()) {
    // The rows have moved, so which of them lie in view must be worked out anew.
    if (auto* view = parent->Get<ScrollView>()) view->cullRows();
  }
}

double Stack::Arrange(const std::vector<Node*>& children) {
  double along = padding_;
  for (Node* child : children) {
    const QPointF corner = AnchoredCornerOf(*child);
    child->setPosition(horizontal_ ? QPointF(along, corner.y()) : QPointF(corner.x(), along));
    along += (horizontal_ ? child->width() : child->height()) + spacing_;
  }
  // Takes off the gap after the last child and the leading padding. Children of 40 and 60 with
  // spacing 10 and padding 5 end at 125, which gives 110; Rearrange adds both paddings for 120.
  return along - spacing_ - padding_;
}

double Tiles::Arrange(const std::vector<Node*>& children) {
  const double cell_width = width() / columns_;
  int row = 0;
  for (int index = 0; Node * child : children) {
    row = index / columns_;
    // With 3 columns, index 4 falls in row 1 and column 1, so its centre lies 1.5 cells from the
    // left.
    const QPointF centre((index++ % columns_ + 0.5) * cell_width,
                         padding_ + row * (row_height_ + spacing_) + row_height_ / 2);
    child->setPosition(centre - child->boundingRect().center());
  }
  // `row` is that of the last child: two rows of 50 with spacing 10 need 2 * 60 - 10 = 110.
  return (row + 1) * (row_height_ + spacing_) - spacing_;
}

}  // namespace velomar
