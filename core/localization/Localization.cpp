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

namespace {

// The capital of a Latin letter of the two-byte UTF-8 range (U+0080 to U+07FF), or the letter.
char32_t UpperOf(char32_t c) {
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs a capital with the letter after it, except in the two runs where
  // the capital comes on the odd place.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  return c;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      const char32_t code = (char32_t{c & 0x1Fu} << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      const char32_t up = UpperOf(code);
      out += static_cast<char>(0xC0 | (up >> 6));
      out += static_cast<char>(0x80 | (up & 0x3F));
      i += 2;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace Localization
