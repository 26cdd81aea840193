// A node that shows a built-in sprite, or whatever overrides it.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/sprites.h"
#include "platform/ui/texture.h"

namespace velomar {

class Picture : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString sprite READ ShownSprite WRITE SetBuiltSprite FINAL)
  // Fills the node and crops the rest, where a picture otherwise fits inside it whole.
  Q_PROPERTY(bool covers MEMBER covers_ FINAL)
  Q_PROPERTY(double radius MEMBER radius_ FINAL)
  // The share of the screen's pixels in which a large, soft backdrop is drawn before it is
  // scaled up: it draws in a fraction of the time and holds a fraction of the memory.
  Q_PROPERTY(double detail MEMBER detail_ FINAL)

 public:
  explicit Picture(QQuickItem* parent = nullptr);

  void SetBuiltSprite(const QString& name);
  void Override(const QString& name);
  void Override(const Texture& texture);
  QString ShownSprite() const;
  // The sprite and look that the frame about to be made will draw, if any, once the picture
  // changed since the last frame.
  std::optional<std::pair<QString, Sprites::Look>> TakeAwaitedSprite();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  // Asks for the picture to be painted again at the next frame.
  void Repaint();
  Sprites::Look LookNow();

  QString built_sprite_;
  QString override_sprite_;
  std::optional<Texture> override_texture_;
  bool covers_ = false;
  double radius_ = 0;
  double detail_ = 1;
  bool awaited_ = false;
};

}  // namespace velomar
