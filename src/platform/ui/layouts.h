// Nodes that place their children themselves and grow to hold them. Hidden children take no room.
#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace velomar {

// A column from the top down, or a row from the left. Across that direction each child keeps its
// own pin and position.
class Stack : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool horizontal MEMBER horizontal_ FINAL)
  Q_PROPERTY(double spacing MEMBER spacing_ FINAL)
  Q_PROPERTY(double padding MEMBER padding_ FINAL)

 public:
  using Node::Node;

  // See Element::HoldArrangement.
  std::shared_ptr<void> HoldArrangement();

 protected:
  void PlaceChild(Node& child) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  // Positions the children and returns the length that they need, without the padding.
  virtual double Arrange(const std::vector<Node*>& children);

  bool horizontal_ = false;
  double spacing_ = 0;
  double padding_ = 0;

 private:
  void Rearrange();

  // Arranging every child again for each change of one made filling a list slow in its length.
  int holds_ = 0;
  bool is_arrangement_due_ = false;
};

// Rows of equal cells from the top left, with each child centred in its cell.
class Tiles : public Stack {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int columns MEMBER columns_ FINAL)
  Q_PROPERTY(double rowHeight MEMBER row_height_ FINAL)

 public:
  using Stack::Stack;

 protected:
  double Arrange(const std::vector<Node*>& children) override;

 private:
  int columns_ = 1;
  double row_height_ = 0;
};

}  // namespace velomar
