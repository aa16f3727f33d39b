#pragma once
// Settings: one JSON settings file plus command-line flags, with defaults in the code.
// Keys are dotted ("save.key", "time.ntpHost"); a file may nest them ({"save": {"key": ...}})
// or write them flat ({"save.key": ...}).
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  // The longest run a headless game may be asked for (--seconds), about four months.
  static constexpr double kMaxSeconds = 1e7;

  // Reads a settings file; throws std::runtime_error naming the file when it cannot be read, is
  // not a JSON object or nests deeper than 64 levels.
  void LoadFile(const std::string& path);
  // Reads the command line. Known flags: --headless, --seconds N, --data-dir DIR,
  // --settings FILE, --seed N, --log-level L, --ntp-host HOST:PORT, --input FILE,
  // --set key=value (any setting). Throws std::invalid_argument on an unknown or incomplete flag
  // and on "seconds" outside 0 to kMaxSeconds. The settings file is read first, so flags win.
  void ParseCommandLine(int argc, const char* const* argv);

  // Settings read outside the engine, so that WarnAboutUnknownKeys knows them.
  void AddKnownKeys(std::initializer_list<const char*> keys);
  // The keys given (in the file, nested or flat, or with --set) that nothing reads, sorted.
  std::vector<std::string> UnknownKeys() const;
  // The known key nearest to `key` in spelling.
  std::string ClosestKnownKey(const std::string& key) const;
  // Logs a warning per unknown key, naming it and the closest known key: a misspelt setting
  // would otherwise be ignored without a word.
  void WarnAboutUnknownKeys() const;

  bool Has(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  double GetNumber(const std::string& key, double def = 0) const;
  int GetInt(const std::string& key, int def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const;
  void Set(const std::string& key, nlohmann::json value);

  static std::string Usage();

 private:
  const nlohmann::json* Find(const std::string& key) const;
  bool IsKnown(const std::string& key) const;
  bool IsKnownPrefix(const std::string& prefix) const;
  void CollectUnknown(const nlohmann::json& object, const std::string& prefix, std::vector<std::string>& out) const;
  void CheckSeconds() const;
  nlohmann::json values_ = nlohmann::json::object();
  std::vector<std::string> known_;
};

}  // namespace engine
