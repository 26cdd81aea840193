#include "platform/ui/dot_row.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>

#include "platform/ui/painter_node.h"

namespace velomar {
namespace {

struct Dots {
  QSizeF size;
  int count = 0;
  int current = -1;
  QColor current_color, other_color, outline;
  double dot_size = 0, spacing = 0, outline_width = 0;

  bool operator==(const Dots&) const = default;
  void Paint(QPainter& painter) const;
};

// The marked dot is filled with its colour; the others have a ring round their own.
void Dots::Paint(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double radius = dot_size / 2;
  const double inner = std::max(0.0, radius - outline_width);
  for (int dot = 0; dot < count; ++dot) {
    const QPointF centre(size.width() / 2 + (dot - (count - 1) / 2.0) * spacing, size.height() / 2);
    if (dot == current) {
      painter.setBrush(current_color);
      painter.drawEllipse(centre, radius, radius);
      continue;
    }
    // Ring and middle apart, so that neither is painted over the other.
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    ring.addEllipse(centre, inner, inner);
    painter.fillPath(ring, outline);
    painter.setBrush(other_color);
    painter.drawEllipse(centre, inner, inner);
  }
}

}  // namespace

DotRow::DotRow(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(this, &DotRow::lookChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void DotRow::Show(int count, int current) {
  count_ = std::max(count, 0);
  current_ = current;
  update();
}

QSGNode* DotRow::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // The item's own size: a stretched node's `size` is what it adds to its parent's.
  const QSizeF size = QQuickItem::size();
  if (count_ == 0 || size.isEmpty()) {
    delete old;
    return nullptr;
  }
  const Dots dots{.size = size,
                  .count = count_,
                  .current = current_,
                  .current_color = current_color_,
                  .other_color = other_color_,
                  .outline = outline_,
                  .dot_size = dot_size_,
                  .spacing = spacing_,
                  .outline_width = outline_width_};
  return PaintedNode(*window(), old, dots);
}

}  // namespace velomar
