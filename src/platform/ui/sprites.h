// Turns sprites and textures into pixels of the size at which they appear.
#pragma once

#include <QColor>
#include <QImage>
#include <utility>
#include <vector>

#include "platform/ui/texture.h"

namespace velomar::Sprites {

// The software renderer runs no shaders, so tint and corners are painted in.
struct Look {
  QSize size;
  Qt::AspectRatioMode fit = Qt::KeepAspectRatio;
  QColor tint = Qt::white;
  double radius = 0;
};

// Starts drawing a frame's sprites on other threads, for the Draws to come with the same looks.
void Prepare(const std::vector<std::pair<QString, Look>>& sprites);
QImage Draw(const QString& name, const Look& look);
QImage Draw(const Texture& texture, const Look& look);

}  // namespace velomar::Sprites
