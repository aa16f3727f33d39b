#pragma once
// StringTable: the texts of one locale for one table, looked up by key. A locale file holds one
// table:
//
//   { "locale": "pl", "name": "Polski", "fallback": "en", "table": "Game",
//     "entries": { "FULL": "PEŁNA", ... } }
//
// "fallback" (optional) names the locale asked when this one has no text for a key.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct Locale {
  std::string code;      // "en", "pl"
  std::string name;      // shown to the player
  std::string fallback;  // code of the locale asked next; empty for none
  bool operator==(const Locale&) const = default;
};

class StringTable {
 public:
  StringTable() = default;
  StringTable(std::string name, std::map<std::string, std::string, std::less<>> entries)
      : name_(std::move(name)), entries_(std::move(entries)) {}

  const std::string& name() const { return name_; }
  // The key's text, or none when the table has no entry for it.
  const std::string* Find(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> entries_;
};

// One locale file read: the locale it describes and its table.
struct LocaleFile {
  Locale locale;
  StringTable table;

  // Parses a locale file's text; throws std::runtime_error naming `source` and what is wrong.
  static LocaleFile Parse(std::string_view json, const std::string& source);
  // Reads and parses a file; throws std::runtime_error naming the file.
  static LocaleFile Load(const std::filesystem::path& path);
};

}  // namespace engine
