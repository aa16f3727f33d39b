/*
 * Reads a locale file into a Locale and a StringTable, and looks texts up by key. Load fetches the
 * file's text and hands it to Parse, which checks each part before using it and throws at the
 * first fault, so a caller gets a complete LocaleFile or none. JSON and file errors are turned
 * into std::runtime_error, leaving callers one type to catch.
 */
#include "engine/text/StringTable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/io/Files.h"

namespace engine {

// The map's transparent comparison finds a string_view without building a string. The pointer
// refers into this table and must not outlive it.
const std::string* StringTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

namespace {
// A missing, non-string or empty value fails alike; the type is checked before get, which would
// otherwise throw the JSON library's own exception.
std::string RequiredText(const nlohmann::json& root, const char* key, const std::string& source) {
  auto it = root.find(key);
  if (it == root.end() || !it->is_string() || it->get<std::string>().empty())
    throw std::runtime_error(source + ": the locale file needs a text \"" + key + "\"");
  return it->get<std::string>();
}
}  // namespace

LocaleFile LocaleFile::Parse(std::string_view json, const std::string& source) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(source + ": the locale file is not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) throw std::runtime_error(source + ": the locale file must hold a JSON object");
  LocaleFile out;
  out.locale.code = RequiredText(root, "locale", source);
  out.locale.name = RequiredText(root, "name", source);
  // Optional, so an absent or non-string value leaves the fallback empty, which means none.
  if (auto it = root.find("fallback"); it != root.end() && it->is_string()) out.locale.fallback = it->get<std::string>();
  std::string tableName = RequiredText(root, "table", source);
  auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object())
    throw std::runtime_error(source + ": the locale file needs an object \"entries\" of key and text");
  std::map<std::string, std::string, std::less<>> texts;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    // One bad entry rejects the whole file, while an empty text is accepted.
    if (!it.value().is_string())
      throw std::runtime_error(source + ": the text of key \"" + it.key() + "\" is not a string");
    texts.emplace(it.key(), it.value().get<std::string>());
  }
  out.table = StringTable(std::move(tableName), std::move(texts));
  return out;
}

LocaleFile LocaleFile::Load(const std::filesystem::path& path) {
  std::string text;
  try {
    text = io::ReadWholeFile(path);
  } catch (const io::FileError& e) {
    throw std::runtime_error(e.what());
  }
  // Outside the try block, so errors from Parse, which already name the path, pass through
  // unchanged.
  return Parse(text, path.string());
}

}  // namespace engine
