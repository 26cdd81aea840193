// A row of page dots, one of them marked, drawn as one picture.
#pragma once

#include <QColor>

#include "platform/scene/node.h"

namespace velomar {

// A long step's pages each showed a dot for every page, made one view each: their making took a
// tenth of opening the step.
class DotRow : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor currentColor MEMBER current_color_ NOTIFY lookChanged FINAL)
  Q_PROPERTY(QColor otherColor MEMBER other_color_ NOTIFY lookChanged FINAL)
  Q_PROPERTY(QColor outline MEMBER outline_ NOTIFY lookChanged FINAL)
  Q_PROPERTY(double dotSize MEMBER dot_size_ NOTIFY lookChanged FINAL)
  Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY lookChanged FINAL)
  Q_PROPERTY(double outlineWidth MEMBER outline_width_ NOTIFY lookChanged FINAL)

 public:
  explicit DotRow(QQuickItem* parent = nullptr);

  // `count` dots, centred, with the one at `current` marked; none when it is out of range.
  void Show(int count, int current);

 signals:
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  int count_ = 0;
  int current_ = -1;
  QColor current_color_ = Qt::black;
  QColor other_color_ = Qt::white;
  QColor outline_ = Qt::gray;
  double dot_size_ = 24;
  double spacing_ = 35;
  double outline_width_ = 3;
};

}  // namespace velomar
