#include "core/text/view_texts.h"

#include <QDebug>

#include "core/text/language_text.h"
#include "platform/device/device.h"

namespace velomar {

void ui_language_control::Awake() {
  view_name_ = Self().Name();
  Translate(Self());
  if (!LanguageText::IsSetup()) Run(ReplaceOnceLoaded());
}

Routine ui_language_control::ReplaceOnceLoaded() {
  co_await Until(LanguageText::IsSetup);
  Translate(Self());
}

void ui_language_control::Translate(Element& element) {
  if (element.NeedsTranslation() || element.IsText()) {
    const QString id =
        element.TextId().isEmpty() ? view_name_ + '_' + element.Name() : element.TextId();
    QString text = element.IsActive() ? LanguageText::GetDisplayText(id) : QString();
    if (text.isEmpty() && element.NeedsTranslation()) {
      text = LanguageText::GetBuiltText(id);
      if (text.isEmpty()) qWarning() << "The language file has no text for" << id;
    }
    if (!text.isEmpty()) element.Translate(text);
  }
  for (Element* child : element.ChildrenAsMade()) {
    if (child->HasUnmadeParts()) {
      // A part that is made later gets its texts then, from its own control if it has one. The
      // wait is held by the part itself, so it ends with the part.
      child->WhenMade(this, [this, child] {
        if (child->Get<ui_language_control>() == nullptr) Translate(*child);
      });
    } else if (child->Get<ui_language_control>() == nullptr) {
      Translate(*child);
    }
  }
}

void version_text::Awake() { Self().SetText("Ver." + Device::AppVersion()); }

}  // namespace velomar
