// A rectangle of one colour with round corners and an outline, drawn in window pixels.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace velomar {

// The renderer's own rectangles keep a picture of their corners each, and a long step's buttons and
// cards held more memory in them than everything else on screen. These fills share one picture
// among all that look alike, and paint the rest straight onto the screen.
class RoundedFill : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY lookChanged FINAL)
  Q_PROPERTY(QColor outline READ outline WRITE SetOutline NOTIFY lookChanged FINAL)
  Q_PROPERTY(double pixelRadius READ pixel_radius WRITE SetPixelRadius NOTIFY lookChanged FINAL)
  Q_PROPERTY(int pixelOutline READ pixel_outline WRITE SetPixelOutline NOTIFY lookChanged FINAL)

 public:
  explicit RoundedFill(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  QColor outline() const { return outline_; }
  double pixel_radius() const { return pixel_radius_; }
  int pixel_outline() const { return pixel_outline_; }
  void SetColor(const QColor& color);
  void SetOutline(const QColor& outline);
  void SetPixelRadius(double radius);
  void SetPixelOutline(int width);

  // Whether it leaves a mark: a clear fill without an outline does not.
  bool Paints() const { return color_.alpha() > 0 || pixel_outline_ > 0; }

 signals:
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  template <typename T>
  void Change(T& field, const T& value);

  QColor color_ = Qt::white;
  QColor outline_ = Qt::black;
  double pixel_radius_ = 0;
  int pixel_outline_ = 0;
};

}  // namespace velomar
