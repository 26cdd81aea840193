// The components that put fixed texts into views.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// Gives each text of a view the entry under its own text id, else under "<view name>_<text name>".
// A view is built with the texts of the built-in file; the loaded table replaces them once. Views
// nested in this one look after themselves.
class ui_language_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(UiLanguageControl)

 protected:
  void Awake() override;

 private:
  Routine ReplaceOnceLoaded();
  void Translate(Element& element);

  QString view_name_;
};

// Shows the app's version.
class version_text : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(VersionText)

 protected:
  void Awake() override;
};

}  // namespace velomar
