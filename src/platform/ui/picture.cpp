#include "platform/ui/picture.h"

#include <QSGImageNode>
#include <algorithm>

#include "platform/scene/stage.h"
#include "platform/ui/sprites.h"

namespace velomar {

Picture::Picture(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(this, &Node::shadeChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
  connect(&Stage::Current(), &QWindow::widthChanged, this, &QQuickItem::update);
  connect(&Stage::Current(), &QWindow::heightChanged, this, &QQuickItem::update);
}

void Picture::SetBuiltSprite(const QString& name) {
  built_sprite_ = HasSprite(name) ? name : QString();
  if (built_sprite_ != name) qWarning() << "There is no sprite named" << name;
  update();
}

void Picture::Override(const QString& name) {
  override_sprite_ = HasSprite(name) ? name : QString();
  override_texture_.reset();
  update();
}

void Picture::Override(const Texture& texture) {
  override_texture_ = texture;
  update();
}

QString Picture::ShownSprite() const {
  if (override_texture_) return {};
  return override_sprite_.isEmpty() ? built_sprite_ : override_sprite_;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  const double pixels_per_unit = Stage::Current().PixelsPerUnit() * std::clamp(detail_, 0.1, 1.0);
  const Sprites::Look look{.size = (element()->Size() * pixels_per_unit).toSize(),
                           .fit = covers_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                           .tint = shade(),
                           .radius = radius_ * pixels_per_unit};
  // Pictures out of sight hold no pixels.
  if (!isVisible() || look.size.isEmpty()) return nullptr;
  if (!override_texture_ && ShownSprite().isEmpty()) return nullptr;

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(override_texture_
                                                        ? Sprites::Draw(*override_texture_, look)
                                                        : Sprites::Draw(ShownSprite(), look)));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(QRectF({}, look.size));
  node->setRect(boundingRect());
  return node;
}

}  // namespace velomar
