#pragma once
// Settings: one JSON settings file plus command-line flags, with defaults in the code.
// Keys are dotted ("save.key", "time.ntpHost"); a file may nest them ({"save": {"key": ...}})
// or write them flat ({"save.key": ...}).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  // Reads a settings file; throws std::runtime_error naming the file when it cannot be read or
  // is not a JSON object.
  void LoadFile(const std::string& path);
  // Reads the command line. Known flags: --headless, --seconds N, --data-dir DIR,
  // --settings FILE, --seed N, --log-level L, --ntp-host HOST:PORT, --input FILE,
  // --set key=value (any setting). Throws std::invalid_argument on an unknown or incomplete flag.
  // The settings file is read first, so flags win.
  void ParseCommandLine(int argc, const char* const* argv);

  bool Has(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  double GetNumber(const std::string& key, double def = 0) const;
  int GetInt(const std::string& key, int def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const;
  void Set(const std::string& key, nlohmann::json value);

  static std::string Usage();

 private:
  const nlohmann::json* Find(const std::string& key) const;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
