// Scene-graph nodes that paint a picture straight onto the screen, where the renderer lends a
// painter, as the software renderer does.
#pragma once

#include <QSGRenderNode>
#include <functional>
#include <optional>

class QPainter;
class QQuickWindow;

namespace velomar {

// Paints in the item's own coordinates, on whole pixels, within the item's clip and opacity.
class PainterNode : public QSGRenderNode {
 public:
  explicit PainterNode(QQuickWindow& window) : window_(window) {}

  void render(const RenderState* state) override;
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return {{}, size_}; }

 protected:
  virtual void Paint(QPainter& painter) const = 0;

  QSizeF size_;

 private:
  QQuickWindow& window_;
};

// Whether the window's renderer lends a painter to nodes such as these.
bool LendsPainter(QQuickWindow& window);

// For renderers that lend none: the same picture, `size` in pixels, painted once into a texture.
QSGNode* PaintedTexture(QQuickWindow& window, QSGNode* old, QSizeF size,
                        const std::function<void(QPainter&)>& paint);

// A picture described by a value with a `size`, equality and `Paint(QPainter&) const`; it is
// painted again only when the value changes.
template <typename Picture>
class PictureNode final : public PainterNode {
 public:
  using PainterNode::PainterNode;

  void Show(const Picture& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    size_ = picture.size;
    markDirty(QSGNode::DirtyMaterial);
  }

 private:
  void Paint(QPainter& painter) const override { picture_->Paint(painter); }

  std::optional<Picture> picture_;
};

// What an item's updatePaintNode gives for `picture`: the painting node, or a texture.
template <typename Picture>
QSGNode* PaintedNode(QQuickWindow& window, QSGNode* old, const Picture& picture) {
  if (!LendsPainter(window)) {
    return PaintedTexture(window, old, picture.size,
                          [&](QPainter& painter) { picture.Paint(painter); });
  }
  auto* node = dynamic_cast<PictureNode<Picture>*>(old);
  if (node == nullptr) {
    delete old;
    node = new PictureNode<Picture>(window);
  }
  node->Show(picture);
  return node;
}

}  // namespace velomar
