#include "core/localization/LocalizedText.h"

#include "core/localization/Localization.h"
#include "engine/text/LocalizationSettings.h"

void LocalizedText::Start() {
  auto* label = _text.get();
  if (!label) return;
  // A label that speaks before the game picks the language (the loading screen's) picks it the
  // same way, from the device, rather than settling on whichever locale loaded first.
  if (!engine::LocalizationSettings::Current().SelectedLocale()) Localization::SetLanguage();
  label->SetText(Localization::GetTranslation(localizationStringKey));
}
