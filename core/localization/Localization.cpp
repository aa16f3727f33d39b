#include "core/localization/Localization.h"

#include "core/localization/ProjectLocales.h"
#include "engine/core/Engine.h"
#include "engine/text/LocalizationSettings.h"

namespace Localization {

void SetLanguage() {
  ProjectLocales::EnsureLoaded();
  auto& settings = engine::LocalizationSettings::Current();
  const auto& locales = settings.AvailableLocales();
  const bool polish = engine::Engine::Current().app.systemLanguage == "Polish";
  const std::size_t index = static_cast<std::size_t>(polish ? polishIndex : englishIndex);
  // Without the wanted locale, stay with what is selected rather than pick an arbitrary one.
  if (index < locales.size()) settings.SetSelectedLocale(locales[index].code);
}

std::string GetTranslation(std::string_view key) {
  ProjectLocales::EnsureLoaded();
  std::string text = engine::LocalizationSettings::Current().GetLocalizedString(DefaultTable, key);
  if (text.empty()) return MissingTranslationPrefix + std::string(key);
  return text;
}

}  // namespace Localization
