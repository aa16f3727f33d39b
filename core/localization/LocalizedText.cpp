#include "core/localization/LocalizedText.h"

#include "core/localization/Localization.h"

void LocalizedText::Start() {
  if (auto* label = _text.get()) label->SetText(Localization::GetTranslation(localizationStringKey));
}
