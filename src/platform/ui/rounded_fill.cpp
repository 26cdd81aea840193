/*
 * Draws a plate the size of its parent from a cached picture of its corners and plain rectangles
 * between them. Fit sets the item's scale and size and keeps the zoom; it runs when the radius,
 * the outline's width, the parent, the parent's size or the stage's scale changes. At the next
 * frame updatePaintNode turns the colours and the zoomed measures into a Look of whole pixels, and
 * PaintedNode paints that onto the screen or into a texture. A Look equal to the one already shown
 * is not painted again by a painting node.
 */
#include "platform/ui/rounded_fill.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/scene/run_wide.h"
#include "platform/scene/stage.h"
#include "platform/ui/painter_node.h"

namespace velomar {
namespace {

// The value that PaintedNode asks for: a size, an equality and a Paint. A new member that changes
// the picture has to join the comparison, or a change to it would not show.
struct Look {
  QSizeF size;
  QColor fill;
  QColor outline;
  // Both in whole pixels, and no more than the rectangle allows.
  int radius = 0;
  int outline_width = 0;
  // Drawn from the rest, so it takes no part in comparing looks.
  QPixmap corners;

  bool operator==(const Look& other) const {
    return std::tie(size, fill, outline, radius, outline_width) ==
           std::tie(other.size, other.fill, other.outline, other.radius, other.outline_width);
  }
  void Paint(QPainter& painter) const;
};

// The four corners of a look, as one round picture twice the radius across.
struct Corners {
  // The limit is in bytes, as each picture is entered at four bytes a pixel: a radius of 12 costs
  // 24 * 24 * 4 = 2304.
  QCache<QString, QPixmap> drawn{qsizetype{2} * 1024 * 1024};
};
constinit RunWide<Corners> kCorners;

QPixmap CornersOf(const Look& look) {
  // The key holds all that the corners depend on. The plate's size is not among it, so plates of
  // different sizes share one picture.
  const QString key = QString::asprintf("%d %d %x %x", look.radius, look.outline_width,
                                        look.fill.rgba(), look.outline.rgba());
  if (const QPixmap* cached = kCorners->drawn.object(key)) return *cached;
  const int across = 2 * look.radius;
  QPixmap corners(across, across);
  corners.fill(Qt::transparent);
  QPainter painter(&corners);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The fill replaces the outline's disc under it instead of blending with it, so the outline does
  // not shine through a see-through fill.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const int inset = look.outline_width;
  if (inset > 0) {
    painter.setBrush(look.outline);
    painter.drawEllipse(QRectF(0, 0, across, across));
  }
  // An outline as wide as the radius leaves no room for the fill.
  if (across > 2 * inset) {
    painter.setBrush(look.fill);
    painter.drawEllipse(QRectF(inset, inset, across - 2 * inset, across - 2 * inset));
  }
  painter.end();
  // The cache owns the copy and may drop it at once if it costs more than the limit, so the local
  // pixmap is returned, not the cached one.
  kCorners->drawn.insert(key, new QPixmap(corners), qsizetype{across} * across * 4);
  return corners;
}

Look LookOf(QSizeF size, QColor fill, QColor outline, double radius, int outline_width) {
  const double shorter = std::min(size.width(), size.height());
  Look look{.size = size, .fill = fill, .outline = outline};
  // At most half the shorter side, so that corners do not overlap: 100 by 31 pixels with a radius
  // of 20 gives 15, and one row is left between the corners.
  look.radius = int(std::floor(std::clamp(radius, 0.0, shorter / 2)));
  look.outline_width = std::clamp(outline_width, 0, int(std::floor(shorter / 2)));
  if (look.radius > 0) {
    // An outline wider than the radius would give the bands of fill in Paint, r - o high, a
    // negative height.
    look.outline_width = std::min(look.outline_width, look.radius);
    look.corners = CornersOf(look);
  }
  return look;
}

void Fill(QPainter& painter, double x, double y, double width, double height, const QColor& color) {
  if (width > 0 && height > 0 && color.alpha() > 0)
    painter.fillRect(QRectF(x, y, width, height), color);
}

// Paints each pixel once, so that a see-through colour is as deep everywhere.
void Look::Paint(QPainter& painter) const {
  const double w = size.width(), h = size.height();
  const int r = radius, o = outline_width;
  if (r == 0) {
    // At 100 by 40 with an outline of 2, the fill takes 96 by 36, the top and bottom 100 by 2, and
    // the sides 2 by 36 between them, so no corner is painted twice.
    Fill(painter, o, o, w - 2 * o, h - 2 * o, fill);
    if (o == 0) return;
    Fill(painter, 0, 0, w, o, outline);
    Fill(painter, 0, h - o, w, o, outline);
    Fill(painter, 0, o, o, h - 2 * o, outline);
    Fill(painter, w - o, o, o, h - 2 * o, outline);
    return;
  }
  painter.drawPixmap(QPointF(0, 0), corners, QRectF(0, 0, r, r));
  painter.drawPixmap(QPointF(w - r, 0), corners, QRectF(r, 0, r, r));
  painter.drawPixmap(QPointF(0, h - r), corners, QRectF(0, r, r, r));
  painter.drawPixmap(QPointF(w - r, h - r), corners, QRectF(r, r, r, r));
  // Between the corners along the top and the bottom, then the band between them.
  Fill(painter, r, 0, w - 2 * r, o, outline);
  // At 100 by 40 with a radius of 10 and an outline of 2, this band is 80 by 8 below an outline of
  // 80 by 2; the middle band at the end is 96 by 20.
  Fill(painter, r, o, w - 2 * r, r - o, fill);
  Fill(painter, r, h - o, w - 2 * r, o, outline);
  Fill(painter, r, h - r, w - 2 * r, r - o, fill);
  Fill(painter, 0, r, o, h - 2 * r, outline);
  Fill(painter, w - o, r, o, h - 2 * r, outline);
  Fill(painter, o, r, w - 2 * o, h - 2 * r, fill);
}

}  // namespace

RoundedFill::RoundedFill(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  // Fit scales the item, and about the default origin, its centre, that would move it off its
  // parent's corner.
  setTransformOrigin(TopLeft);
  connect(this, &RoundedFill::lookChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

template <typename T>
void RoundedFill::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  emit lookChanged();
}

void RoundedFill::SetColor(const QColor& color) { Change(color_, color); }
void RoundedFill::SetOutline(const QColor& outline) { Change(outline_, outline); }

void RoundedFill::SetCornerRadius(double radius) {
  Change(corner_radius_, radius);
  Fit();
}

void RoundedFill::SetOutlineWidth(double width) {
  Change(outline_width_, width);
  Fit();
}

void RoundedFill::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemParentHasChanged) return;
  // The former parent may live on, and its resizing must no longer reach this plate.
  disconnect(parent_width_);
  disconnect(parent_height_);
  if (data.item) {
    parent_width_ = connect(data.item, &QQuickItem::widthChanged, this, &RoundedFill::Fit);
    parent_height_ = connect(data.item, &QQuickItem::heightChanged, this, &RoundedFill::Fit);
  }
  Fit();
}

void RoundedFill::Fit() {
  const bool in_pixels = corner_radius_ > 0 || outline_width_ > 0;
  // Connected once, at the first radius or outline, and kept from then on; square plates without
  // an outline never listen to the zoom.
  if (in_pixels && !follows_zoom_) {
    follows_zoom_ = true;
    connect(Stage::Current().screen_node().parentItem(), &QQuickItem::scaleChanged, this,
            &RoundedFill::Fit);
  }
  const double zoom = in_pixels ? Stage::Current().Zoom() : 1;
  // The radius and outline in pixels follow from the zoom, so a new zoom is a new look even where
  // the size stays as it was.
  if (std::exchange(zoom_, zoom) != zoom) emit lookChanged();
  setScale(1 / zoom);
  const QQuickItem* parent = parentItem();
  // Rounded up so that the plate covers its parent's last partial pixel: 101 units at a zoom of
  // 1.5 are 151.5 pixels and become 152. Without a parent the size is empty and nothing is
  // painted.
  setSize(parent ? QSizeF(std::ceil(parent->width() * zoom), std::ceil(parent->height() * zoom))
                 : QSizeF());
}

QSGNode* RoundedFill::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  const Look look = LookOf(size(), color_, outline_, corner_radius_ * zoom_, PixelOutline());
  // The old node is this function's to delete here; otherwise it passes to PaintedNode, which
  // reuses or deletes it.
  if (look.size.isEmpty() || !Paints()) {
    delete old;
    return nullptr;
  }
  return PaintedNode(*window(), old, look);
}

}  // namespace velomar
