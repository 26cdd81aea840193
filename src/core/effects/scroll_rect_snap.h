// Makes the scroll view beside it settle on whole pages when a drag ends.
#pragma once

#include "platform/ui/controls.h"

namespace velomar {

// The normalised position of the page nearest to `position`.
double NearestPage(double position, int pages);

class ScrollRectSnap : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int horizontalPages MEMBER horizontalPages)
  Q_PROPERTY(int verticalPages MEMBER verticalPages)

 public:
  QPointF FindSnapPosition() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  ScrollView& View() const { return *Self().Get<ScrollView>(); }

  int horizontalPages = 4;
  int verticalPages = 4;
  QPointF targetPosition;
  bool isDrag = false;
};

}  // namespace velomar
