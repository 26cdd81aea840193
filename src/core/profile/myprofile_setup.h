// The profile block of my page and of the cheer-up. It fills whichever of its elements a view
// holds.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// The learner's own avatar and medal. The medal is shown again first, so the element can be reused.
void ShowOwnAvatar(Element& image);
void ShowOwnMedal(Element& image);

class myprofile_setup : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyProfileSetup)

 public:
  void myprofile_setup_control();
  void myprofile_stage_setup(int complete_count);

 protected:
  void Start() override { myprofile_setup_control(); }

 private:
  void Fill(const QString& name, const QString& text);
};

}  // namespace velomar
