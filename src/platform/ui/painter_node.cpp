#include "platform/ui/painter_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <cmath>

namespace velomar {

void PainterNode::render(const RenderState* state) {
  QSGRendererInterface* renderer = window_.rendererInterface();
  auto* painter = static_cast<QPainter*>(
      renderer->getResource(&window_, QSGRendererInterface::PainterResource));
  if (painter == nullptr) return;
  // The clip is in window pixels, so it comes before the node's own transform. An empty one leaves
  // nothing to paint.
  if (const QRegion* clip = state->clipRegion(); clip != nullptr) {
    if (clip->isEmpty()) return;
    painter->setClipRegion(*clip, Qt::ReplaceClip);
  }
  // On whole pixels, or the parts of a picture would round apart and leave seams.
  QTransform transform = matrix()->toTransform();
  if (transform.type() <= QTransform::TxTranslate)
    transform = QTransform::fromTranslate(std::round(transform.dx()), std::round(transform.dy()));
  painter->setTransform(transform);
  painter->setOpacity(inheritedOpacity());
  Paint(*painter);
}

bool LendsPainter(QQuickWindow& window) {
  return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode* PaintedTexture(QQuickWindow& window, QSGNode* old, QSizeF size,
                        const std::function<void(QPainter&)>& paint) {
  delete old;
  QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter);
  painter.end();
  QSGImageNode* node = window.createImageNode();
  node->setTexture(window.createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setRect({{}, size});
  return node;
}

}  // namespace velomar
