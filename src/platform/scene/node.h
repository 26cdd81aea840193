// The Qt Quick item behind every scene object: anchored placement, visibility and taps.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>

#include "platform/scene/element.h"

namespace velomar {

class Node : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velomar::Element* element READ element CONSTANT FINAL)
  Q_PROPERTY(QString name MEMBER name_ NOTIFY labelChanged FINAL)
  Q_PROPERTY(QString tag MEMBER tag_ FINAL)
  Q_PROPERTY(QString textId MEMBER text_id_ NOTIFY labelChanged FINAL)
  Q_PROPERTY(QString accessibleName MEMBER accessible_name_ NOTIFY labelChanged FINAL)
  // The point of the parent that `at` is measured from, and the point of this node that lies there.
  Q_PROPERTY(Pin pin READ pin WRITE SetPin FINAL)
  Q_PROPERTY(QPointF pivot READ pivot WRITE SetPivot FINAL)
  Q_PROPERTY(QPointF at READ at WRITE SetAt NOTIFY atChanged FINAL)
  Q_PROPERTY(QSizeF size READ size WRITE Resize NOTIFY resized FINAL)
  // Along a stretched axis `size` is added to the parent's size.
  Q_PROPERTY(Stretch stretch READ stretch WRITE SetStretch FINAL)
  Q_PROPERTY(bool active READ active WRITE SetActive NOTIFY activeChanged FINAL)
  // A solid node keeps taps from reaching what lies behind it.
  Q_PROPERTY(bool solid MEMBER solid_ FINAL)
  // What is drawn is `shade`: the built `color` multiplied by the `tint`.
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY shadeChanged FINAL)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY shadeChanged FINAL)
  Q_PROPERTY(QColor shade READ shade NOTIFY shadeChanged FINAL)
  Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged FINAL)

 public:
  enum Pin { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  Q_ENUM(Pin)
  enum Stretch { Fixed = 0, Across = 1, Down = 2, Fill = Across | Down };
  Q_ENUM(Stretch)

  explicit Node(QQuickItem* parent = nullptr);

  Element* element() { return &element_; }
  Pin pin() const { return pin_; }
  void SetPin(Pin pin);
  QPointF pivot() const;
  void SetPivot(QPointF pivot);
  QPointF at() const { return at_; }
  void SetAt(QPointF at);
  QSizeF size() const { return size_; }
  void Resize(QSizeF size);
  Stretch stretch() const { return stretch_; }
  void SetStretch(Stretch stretch);
  bool active() const { return active_; }
  void SetActive(bool active);
  QColor shade() const;
  bool interactable() const { return (locks_ & int(TapLock::Disabled)) == 0; }

  // The nodes directly below `item`, looking through plain items such as a flickable.
  static std::vector<Node*> NodesBelow(const QQuickItem& item);
  Node* ParentNode() const;

  // Whether a layout gives this node room.
  bool TakesRoom() const { return active_ && scale() != 0 && !element_.IsDestroyed(); }
  void SetCulled(bool culled);
  void Place();

  bool HasTapHandler() const;
  bool IsTappable() const { return HasTapHandler() && locks_ == 0; }
  bool StopsPointer() const { return solid_ || HasTapHandler(); }

  // Runs the click handlers, as a tap does.
  Q_INVOKABLE void click();

  // Whether the parts that the view holds back until it is needed are still unmade.
  bool HasUnmadeParts() const { return unmade_parts_; }
  // Makes the held-back parts, wakes their components, and does the same for the parts below them
  // that are not parked. Nothing for a node that holds nothing back.
  void MakeParts();
  // Makes the parts of every node at or below `node` that is neither parked nor hidden.
  static void MakeShownParts(Node& node);

 signals:
  void tapped();
  void labelChanged();
  void atChanged();
  void resized();
  void activeChanged();
  void shadeChanged();
  void interactableChanged();

 protected:
  // Where the anchoring puts a child's top left corner.
  static QPointF AnchoredCornerOf(const Node& child);
  // Called when a child is added, resized, moved, reordered, hidden or shown.
  virtual void PlaceChild(Node& child) { child.setPosition(AnchoredCornerOf(child)); }

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseUngrabEvent() override { pressed_at_.reset(); }

 private:
  friend class Element;

  void UpdateVisibility();
  void Trigger(PointerEvent event);
  bool IsParked() const { return at_.x() == kParkingX; }
  // Held-back parts wait while the node is parked or hidden.
  bool IsHeldBack() const { return IsParked() || !TakesRoom(); }
  void MakeIfShown();
  bool IsInWorld() const;

  Element element_{*this};
  QString name_;
  QString tag_;
  QString text_id_;
  QString accessible_name_;

  Pin pin_ = Center;
  std::optional<QPointF> pivot_;
  QPointF at_;
  QSizeF size_{0, 0};
  Stretch stretch_ = Fixed;
  QColor color_ = Qt::white;
  QColor tint_ = Qt::white;
  bool active_ = true;
  bool culled_ = false;
  QMetaObject::Connection parent_width_watch_;
  QMetaObject::Connection parent_height_watch_;

  bool solid_ = false;
  int locks_ = 0;
  // Unset while the view's own onTapped handler stands.
  std::optional<std::function<void()>> on_click_;
  std::function<void()> trigger_;
  PointerEvent trigger_event_ = PointerEvent::Up;
  std::optional<QPointF> pressed_at_;

 protected:
  bool unmade_parts_ = false;
  std::vector<std::function<void()>> when_made_;
};

// A view whose children are made when it is first opened, shown or looked into, rather than with
// its scene or its row: most windows of a scene are never opened on a visit, nor most rows' hidden
// parts, and they made up most of the cost. Children that carry an id are made at once, as others
// may refer to them from the start; so are the node's own name, place and properties. A view that
// is neither parked nor hidden when it is built is made whole at once.
class LazyNode : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DeferredPropertyNames", "data")

 public:
  using Node::Node;

 protected:
  void componentComplete() override;
};

}  // namespace velomar
