#pragma once
// LocalizationSettings: the locales the game offers, in the project's order, their string
// tables, and the selected locale. Changing the selection raises SelectedLocaleChanged, which is
// what localised-string references listen to. Until something selects a locale, the first one
// added counts as selected. One per engine context; main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"

namespace engine {

class LocalizationSettings {
 public:
  static LocalizationSettings& Current();

  // Adds a locale's table; the locale is appended to the available ones the first time its
  // code is seen (a later file of the same code adds another table to it).
  void Add(LocaleFile file);
  const std::vector<Locale>& AvailableLocales() const { return locales_; }
  bool empty() const { return locales_.empty(); }

  // None while no locale is available.
  const Locale* SelectedLocale() const;
  // Selects a locale by code and raises SelectedLocaleChanged (also when it was selected
  // already, so listeners may refresh). Returns false, changing nothing, for a code that is not
  // available.
  bool SetSelectedLocale(std::string_view code);
  Event<const Locale&> SelectedLocaleChanged;

  // The text of `key` in `table` for the selected locale, asking the fallback locales in turn
  // when it has none; the empty text when no locale has it.
  std::string GetLocalizedString(std::string_view table, std::string_view key) const;
  std::string GetLocalizedString(std::string_view table, std::string_view key, std::string_view localeCode) const;

 private:
  struct Entry {
    Locale locale;
    std::vector<StringTable> tables;
  };
  const Entry* Find(std::string_view code) const;

  std::vector<Locale> locales_;
  std::vector<Entry> entries_;
  std::string selected_;
};

}  // namespace engine
