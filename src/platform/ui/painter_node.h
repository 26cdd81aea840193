// A scene-graph node that the software renderer lets paint straight onto the screen.
#pragma once

#include <QSGRenderNode>
#include <functional>

class QPainter;
class QQuickWindow;

namespace velomar {

// Paints in the item's own coordinates, on whole pixels, within the item's clip and opacity. Its
// owner calls markDirty(QSGNode::DirtyMaterial) when the picture changes.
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

}  // namespace velomar
