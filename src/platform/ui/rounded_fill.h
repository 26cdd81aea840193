// A rectangle of one colour with round corners and an outline, drawn in window pixels.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <cmath>

namespace velomar {

// The renderer's own rectangles keep a picture of their corners each, and a long step's buttons and
// cards held more memory in them than everything else on screen. These fills share one picture
// among all that look alike, and paint the rest straight onto the screen.
//
// A fill is as large as its parent, and its radius and outline are in canvas units. One that is
// rounded or outlined undoes the window's scale and is drawn in window pixels, because the software
// renderer scales corners and outlines without smoothing them.
class RoundedFill : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Plate)
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY lookChanged FINAL)
  Q_PROPERTY(QColor outline READ outline WRITE SetOutline NOTIFY lookChanged FINAL)
  Q_PROPERTY(double cornerRadius READ corner_radius WRITE SetCornerRadius NOTIFY lookChanged FINAL)
  Q_PROPERTY(double outlineWidth READ outline_width WRITE SetOutlineWidth NOTIFY lookChanged FINAL)

 public:
  explicit RoundedFill(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  QColor outline() const { return outline_; }
  double corner_radius() const { return corner_radius_; }
  double outline_width() const { return outline_width_; }
  void SetColor(const QColor& color);
  void SetOutline(const QColor& outline);
  void SetCornerRadius(double radius);
  void SetOutlineWidth(double width);

  // Whether it leaves a mark: a clear fill without an outline does not.
  bool Paints() const { return color_.alpha() > 0 || PixelOutline() > 0; }

 signals:
  void lookChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  template <typename T>
  void Change(T& field, const T& value);
  // Takes the parent's size, in window pixels where it draws in them.
  void Fit();
  int PixelOutline() const { return int(std::ceil(outline_width_ * zoom_ - 0.25)); }

  QColor color_ = Qt::white;
  QColor outline_ = Qt::black;
  double corner_radius_ = 0;
  double outline_width_ = 0;
  // Window pixels to the unit while it draws in them, else 1.
  double zoom_ = 1;
  bool follows_zoom_ = false;
  QMetaObject::Connection parent_width_;
  QMetaObject::Connection parent_height_;
};

}  // namespace velomar
