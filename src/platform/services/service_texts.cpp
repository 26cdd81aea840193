/*
 * Translates the marked elements of its view as it wakes, or does nothing when no lookup is set.
 */
#include "platform/services/service_texts.h"

#include "platform/services/services.h"

namespace velomar {

void ServiceTexts::Awake() {
  if (!Services().texts) return;
  for (Element* element : Self().Subtree()) {
    if (element->NeedsTranslation()) element->Translate(Services().texts(element->TextId()));
  }
}

}  // namespace velomar
