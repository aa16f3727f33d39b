/*
 * Gathers settings from JSON files and command-line flags into one JSON object, values_, and reads
 * them back as text, numbers or booleans. ParseCommandLine loads the files first and then stores
 * the flags over them; the typed getters all go through Find, which accepts flat and nested keys,
 * and fall back to the caller's default. A separate check compares the stored keys with the
 * engine's list and those added by AddKnownKeys, and suggests the nearest spelling for a stranger.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/JsonDepth.h"

namespace engine {

namespace {

// Every setting the engine and its runners read; the game adds its own with AddKnownKeys.
const std::vector<std::string>& EngineKeys() {
  // Nested names are written in dotted form, and IsKnownPrefix derives the sections from them:
  // "net" counts as a section because "net.caFile" is listed.
  static const std::vector<std::string> keys = {
      "headless", "help", "seconds", "seed", "dataDir", "logLevel", "input", "time.ntpHost",
      "net.caFile", "net.reachability", "device.culture", "device.utcOffsetMinutes", "device.language",
      "window.width", "window.height", "window.fontDir", "render.driver"};
  return keys;
}

std::string Lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Edits (insert, delete, replace) from one text to the other.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  // One row replaces the full table: after round i, row[j] is the distance from the first i
  // characters of a to the first j of b. For "sed" and "seed" the rows are 0 1 2 3 4, then 1 0 1 2
  // 3, then 2 1 0 1 2, then 3 2 1 1 1, so the result is 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, since the next column needs this value of the previous row
      // as its diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

void Settings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the settings file '" + path + "'");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  // Depth is tested on the raw text, before the parser builds any values from it.
  if (io::JsonNestedDeeperThan(text))
    throw std::runtime_error("the settings file '" + path + "' nests deeper than " + std::to_string(io::kMaxJsonDepth) +
                             " levels; settings are a shallow JSON object such as {\"save\": {\"key\": \"...\"}}");
  // With exceptions switched off, bad JSON comes back as a discarded value, which lets the error
  // below name the file.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw std::runtime_error("the settings file '" + path + "' is not a JSON object");
  // Top-level keys are replaced whole, not merged: a second file with a "save" object drops every
  // entry of the first file's "save" object.
  for (auto& [k, v] : parsed.items()) values_[k] = v;
}

const nlohmann::json* Settings::Find(const std::string& key) const {
  // The full key is tried flat first, so a flat entry wins over a nested one. Otherwise "save.key"
  // is split at the dot: "save" is looked up at the top, then "key" inside it. The result points
  // into values_, so it must not be kept across a change to the settings; nullptr means the key is
  // absent.
  if (auto it = values_.find(key); it != values_.end()) return &*it;
  const nlohmann::json* at = &values_;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!at->is_object()) return nullptr;
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
    if (dot == std::string::npos) return at;
    start = dot + 1;
  }
}

bool Settings::Has(const std::string& key) const { return Find(key) != nullptr; }

std::string Settings::GetString(const std::string& key, const std::string& def) const {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_string()) return v->get<std::string>();
  // Other types come back as their JSON text, so the number 5 gives "5" and true gives "true".
  return v->dump();
}

double Settings::GetNumber(const std::string& key, double def) const {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_number()) return v->get<double>();
  // Text is accepted too, so a quoted number in a file works. Text that does not convert falls
  // through to the warning, as do booleans and objects.
  if (v->is_string()) {
    try {
      return std::stod(v->get<std::string>());
    } catch (const std::exception&) {
    }
  }
  Log::Warning("setting '" + key + "' is not a number; using " + std::to_string(def));
  return def;
}

int Settings::GetInt(const std::string& key, int def) const {
  // The fraction is cut off, not rounded: 2.9 gives 2.
  return static_cast<int>(GetNumber(key, def));
}

bool Settings::GetBool(const std::string& key, bool def) const {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    auto s = v->get<std::string>();
    // Only these four spellings count, in lower case; other text, such as "yes", ends in the
    // warning and the default.
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  if (v->is_number()) return v->get<double>() != 0;
  Log::Warning("setting '" + key + "' is not true or false; using the default");
  return def;
}

// The key is stored flat even when it has dots. Because Find tries flat keys first, --set
// save.key=b wins over {"save": {"key": "a"}} from a file without touching the nested object.
void Settings::Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

std::string Settings::Usage() {
  return "usage: lanternfield [options]\n"
         "  --headless           run without a window, frames of 1/120 s as fast as possible\n"
         "  --seconds N          stop after N seconds of game time, 0 to 10000000\n"
         "  --data-dir DIR       folder of the save files\n"
         "  --settings FILE      JSON settings file (flags given here win over it)\n"
         "  --seed N             seed of the random source\n"
         "  --log-level LEVEL    info, warning or error\n"
         "  --ntp-host HOST:PORT network time server\n"
         "  --input FILE         scripted touches (headless)\n"
         "  --set KEY=VALUE      any setting, for example --set save.key=abcdefgh\n";
}

void Settings::ParseCommandLine(int argc, const char* const* argv) {
  // Takes the argument after the flag and moves the caller's index onto it, so the loop does not
  // read the value as an option.
  auto need = [&](int& i, const std::string& flag) -> std::string {
    if (i + 1 >= argc) throw std::invalid_argument("option " + flag + " needs a value");
    return argv[++i];
  };
  // A first pass loads the files, wherever --settings stands, so that the flags stored in the
  // second pass override them. With several files, later ones replace earlier top-level keys.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--settings") LoadFile(need(i, "--settings"));

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--settings") {
      // The file was loaded in the first pass; only its name has to be skipped here.
      ++i;
    } else if (a == "--headless") {
      Set("headless", true);
    } else if (a == "--help" || a == "-h") {
      Set("help", true);
    } else if (a == "--seconds") {
      std::string v = need(i, a);
      try {
        Set("seconds", std::stod(v));
      } catch (const std::exception&) {
        throw std::invalid_argument("--seconds needs a number, not '" + v + "'");
      }
    } else if (a == "--seed") {
      std::string v = need(i, a);
      try {
        Set("seed", std::stoll(v));
      } catch (const std::exception&) {
        throw std::invalid_argument("--seed needs a whole number, not '" + v + "'");
      }
    } else if (a == "--data-dir") {
      Set("dataDir", need(i, a));
    } else if (a == "--log-level") {
      std::string v = need(i, a);
      ParseLogLevel(v);  // throws on a bad level
      Set("logLevel", v);
    } else if (a == "--ntp-host") {
      Set("time.ntpHost", need(i, a));
    } else if (a == "--input") {
      Set("input", need(i, a));
    } else if (a == "--set") {
      std::string kv = need(i, a);
      // The split is at the first '=', so the value may contain more of them. It may also be
      // empty, but the key may not.
      auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0)
        throw std::invalid_argument("--set needs KEY=VALUE, not '" + kv + "'");
      std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
      if (io::JsonNestedDeeperThan(value))
        throw std::invalid_argument("--set " + key + ": the value nests deeper than " +
                                    std::to_string(io::kMaxJsonDepth) + " levels");
      // Valid JSON keeps its type, so 5 becomes a number and true a boolean; anything else, such
      // as abcdefgh, is stored as plain text.
      nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
      Set(key, parsed.is_discarded() ? nlohmann::json(value) : parsed);
    } else {
      throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
  }
  // Runs last, when the final value is known whichever source it came from.
  CheckSeconds();
}

// A run length from the file, --set or --seconds alike: a negative, endless or absurd one is a
// typing error, and a cast of it to a frame count would overflow.
void Settings::CheckSeconds() const {
  const nlohmann::json* v = Find("seconds");
  if (!v) return;
  // NaN stands for "not a number": it stays when the value is a boolean, an object or text that
  // does not convert. Comparisons with NaN are false, so the negated range test rejects it along
  // with -1, while 0 and 10000000 pass.
  double seconds = std::nan("");
  if (v->is_number()) {
    seconds = v->get<double>();
  } else if (v->is_string()) {
    try {
      seconds = std::stod(v->get<std::string>());
    } catch (const std::exception&) {
    }
  }
  if (!(seconds >= 0 && seconds <= kMaxSeconds))
    throw std::invalid_argument("--seconds must be a number from 0 to " + std::to_string(static_cast<long long>(kMaxSeconds)) +
                                ", not '" + (v->is_string() ? v->get<std::string>() : v->dump()) + "'");
}

void Settings::AddKnownKeys(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (!IsKnown(k)) known_.emplace_back(k);
}

bool Settings::IsKnown(const std::string& key) const {
  const auto& engineKeys = EngineKeys();
  return std::find(engineKeys.begin(), engineKeys.end(), key) != engineKeys.end() ||
         std::find(known_.begin(), known_.end(), key) != known_.end();
}

bool Settings::IsKnownPrefix(const std::string& prefix) const {
  // The dot is added so that only whole sections match: "net" fits "net.caFile", but "ne" does
  // not.
  const std::string head = prefix + ".";
  auto starts = [&](const std::string& k) { return k.rfind(head, 0) == 0; };
  return std::any_of(EngineKeys().begin(), EngineKeys().end(), starts) || std::any_of(known_.begin(), known_.end(), starts);
}

void Settings::CollectUnknown(const nlohmann::json& object, const std::string& prefix, std::vector<std::string>& out) const {
  for (const auto& [k, v] : object.items()) {
    const std::string key = prefix.empty() ? k : prefix + "." + k;
    // A known key ends the search here, even if its value is an object. An unknown object is
    // entered only when it is a known section: {"net": {"foo": 1}, "zap": {"x": 1}} yields
    // "net.foo" but just "zap".
    if (IsKnown(key)) continue;
    if (v.is_object() && IsKnownPrefix(key)) {
      CollectUnknown(v, key, out);
    } else {
      out.push_back(key);
    }
  }
}

std::vector<std::string> Settings::UnknownKeys() const {
  std::vector<std::string> out;
  CollectUnknown(values_, "", out);
  return out;
}

std::string Settings::ClosestKnownKey(const std::string& key) const {
  std::string best;
  std::size_t bestDistance = 0;
  auto consider = [&](const std::string& candidate) {
    const std::size_t d = EditDistance(Lower(key), Lower(candidate));
    // The strict comparison keeps the earlier candidate on a tie, so engine keys win over added
    // ones. Case is ignored: "Headless" is at distance 0 from "headless".
    if (best.empty() || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  };
  for (const auto& k : EngineKeys()) consider(k);
  for (const auto& k : known_) consider(k);
  return best;
}

// AddKnownKeys has to run before this, or the game's own settings are reported as unknown.
void Settings::WarnAboutUnknownKeys() const {
  for (const auto& key : UnknownKeys())
    Log::Warning("unknown setting '" + key + "' is ignored; the closest known setting is '" + ClosestKnownKey(key) + "'");
}

}  // namespace engine
