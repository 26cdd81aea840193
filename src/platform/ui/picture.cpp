/*
 * Shows a sprite or a texture as a scene-graph image drawn at the pixel size that it takes on
 * screen. A change calls Repaint, which enlists the picture for the coming frame and asks for an
 * update. Just before the frame synchronizes, the list is emptied and its looks go to
 * Sprites::Prepare; updatePaintNode then draws with a look worked out in the same way. An
 * overriding texture goes before an overriding sprite, and that before the built one.
 */
#include "platform/ui/picture.h"

#include <QPointer>
#include <QSGImageNode>
#include <algorithm>
#include <utility>

#include "platform/scene/run_wide.h"
#include "platform/scene/stage.h"
#include "platform/ui/sprites.h"

namespace velomar {
namespace {

// The pictures that the next frame paints. Just before it takes them, their sprites are started on
// other threads, so that a scene's first frame does not draw them one after another.
struct Awaited {
  Awaited() {
    ready = QObject::connect(
        &Stage::Current(), &QQuickWindow::beforeSynchronizing, &Stage::Current(),
        [this] {
          std::vector<std::pair<QString, Sprites::Look>> sprites;
          // Taking the list whole leaves it empty for the next frame. Pictures destroyed while
          // they waited have turned null.
          for (const QPointer<Picture>& picture : std::exchange(pictures, {})) {
            if (!picture) continue;
            if (auto sprite = picture->TakeAwaitedSprite()) sprites.push_back(*std::move(sprite));
          }
          Sprites::Prepare(sprites);
        },
        Qt::DirectConnection);
  }
  // The connection's context is the stage, not this object, so the lambda that holds `this` has to
  // be disconnected here.
  ~Awaited() { QObject::disconnect(ready); }
  Awaited(const Awaited&) = delete;
  Awaited& operator=(const Awaited&) = delete;

  std::vector<QPointer<Picture>> pictures;
  QMetaObject::Connection ready;
};
constinit RunWide<Awaited> kAwaited;

}  // namespace

Picture::Picture(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(this, &Node::shadeChanged, this, &Picture::Repaint);
  connect(this, &QQuickItem::widthChanged, this, &Picture::Repaint);
  connect(this, &QQuickItem::heightChanged, this, &Picture::Repaint);
  connect(this, &QQuickItem::visibleChanged, this, &Picture::Repaint);
  connect(&Stage::Current(), &QWindow::widthChanged, this, &Picture::Repaint);
  connect(&Stage::Current(), &QWindow::heightChanged, this, &Picture::Repaint);
}

void Picture::SetBuiltSprite(const QString& name) {
  // An unknown name leaves the picture with no built sprite rather than the previous one.
  built_sprite_ = HasSprite(name) ? name : QString();
  if (built_sprite_ != name) qWarning() << "There is no sprite named" << name;
  Repaint();
}

void Picture::Override(const QString& name) {
  override_sprite_ = HasSprite(name) ? name : QString();
  // A texture would hide the named sprite, so it goes. An unknown name ends the override and the
  // built sprite shows again.
  override_texture_.reset();
  Repaint();
}

void Picture::Override(const Texture& texture) {
  override_texture_ = texture;
  Repaint();
}

std::optional<std::pair<QString, Sprites::Look>> Picture::TakeAwaitedSprite() {
  // Cleared even if nothing is returned, or a hidden picture could never enlist again once it is
  // shown.
  awaited_ = false;
  const Sprites::Look look = LookNow();
  if (!isVisible() || look.size.isEmpty() || ShownSprite().isEmpty()) return std::nullopt;
  return std::pair(ShownSprite(), look);
}

void Picture::Repaint() {
  // Several changes before one frame enlist the picture once.
  if (!std::exchange(awaited_, true)) kAwaited->pictures.emplace_back(this);
  update();
}

Sprites::Look Picture::LookNow() {
  // With 1.5 pixels to the unit and a detail of 0.5, a node of 200 by 100 units is drawn in 150 by
  // 75 pixels, and a radius of 8 becomes 6.
  const double pixels_per_unit = Stage::Current().PixelsPerUnit() * std::clamp(detail_, 0.1, 1.0);
  return {.size = (element()->Size() * pixels_per_unit).toSize(),
          .fit = covers_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
          .tint = shade(),
          .radius = radius_ * pixels_per_unit};
}

QString Picture::ShownSprite() const {
  if (override_texture_) return {};
  return override_sprite_.isEmpty() ? built_sprite_ : override_sprite_;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  const Sprites::Look look = LookNow();
  // Pictures out of sight hold no pixels.
  if (!isVisible() || look.size.isEmpty()) return nullptr;
  if (!override_texture_ && ShownSprite().isEmpty()) return nullptr;

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(override_texture_
                                                        ? Sprites::Draw(*override_texture_, look)
                                                        : Sprites::Draw(ShownSprite(), look)));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  // The source is in drawn pixels and the target in units, so a picture of low detail is stretched
  // over the whole node.
  node->setSourceRect(QRectF({}, look.size));
  node->setRect(boundingRect());
  return node;
}

}  // namespace velomar
