/*
 * Looks up game texts by table and key, walking from a locale along its fallback codes until a
 * non-empty text turns up. Add groups the loaded files by locale code, and the two-argument lookup
 * uses the selected locale.
 */
#include "engine/text/LocalizationSettings.h"

#include "engine/core/Engine.h"

namespace engine {

LocalizationSettings& LocalizationSettings::Current() { return Engine::Current().Service<LocalizationSettings>(); }

const LocalizationSettings::Entry* LocalizationSettings::Find(std::string_view code) const {
  for (const Entry& e : entries_)
    if (e.locale.code == code) return &e;
  return nullptr;
}

void LocalizationSettings::Add(LocaleFile file) {
  for (Entry& e : entries_) {
    if (e.locale.code == file.locale.code) {
      e.tables.push_back(std::move(file.table));
      return;
    }
  }
  // The locale is copied here before the next line moves it away. Later files with the same code
  // only add a table.
  locales_.push_back(file.locale);
  entries_.push_back({std::move(file.locale), {std::move(file.table)}});
}

const Locale* LocalizationSettings::SelectedLocale() const {
  if (locales_.empty()) return nullptr;
  for (const Locale& l : locales_)
    if (l.code == selected_) return &l;
  // Until a known code is selected, the locale added first serves.
  return &locales_.front();
}

bool LocalizationSettings::SetSelectedLocale(std::string_view code) {
  const Entry* e = Find(code);
  if (!e) return false;
  // Set before the event, so listeners that ask for a text already get the new locale.
  selected_ = std::string(code);
  SelectedLocaleChanged.Invoke(e->locale);
  return true;
}

std::string LocalizationSettings::GetLocalizedString(std::string_view table, std::string_view key) const {
  const Locale* selected = SelectedLocale();
  return selected ? GetLocalizedString(table, key, selected->code) : std::string();
}

std::string LocalizationSettings::GetLocalizedString(std::string_view table, std::string_view key,
                                                     std::string_view localeCode) const {
  // Each locale is asked at most once, so a fallback loop in the files cannot hang the game.
  std::vector<const Entry*> asked;
  for (const Entry* e = Find(localeCode); e; e = Find(e->locale.fallback)) {
    for (const Entry* seen : asked)
      if (seen == e) return {};
    asked.push_back(e);
    for (const StringTable& t : e->tables)
      if (t.name() == table)
        if (const std::string* text = t.Find(key)) {
          // An empty text counts as missing, and the search goes on through further tables and the
          // fallback.
          if (!text->empty()) return *text;
        }
  }
  return {};
}

}  // namespace engine
