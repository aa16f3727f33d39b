// lanternfield-savetool: shows a save file as its JSON text and turns JSON back into a save
// file, with the key the game would use (the "save.key" setting), so a developer or a test can
// look into the files the game writes.
//
//   lanternfield-savetool decrypt FILE [--pretty] [--settings F] [--set save.key=...]   JSON to stdout
//   lanternfield-savetool encrypt FILE [--settings F] [--set save.key=...]   JSON from stdin
//
// Every save holds one JSON object, so encrypt refuses any other input (saying why) and leaves
// the file alone; line breaks at the end of the input are dropped (the game writes none), the
// rest is stored as given. The file is replaced atomically.
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDepth.h"
#include "engine/io/JsonRecord.h"

namespace {

constexpr const char* kUsage =
    "usage: lanternfield-savetool decrypt FILE [--pretty] [--settings FILE] [--set save.key=KEY]\n"
    "       lanternfield-savetool encrypt FILE [--settings FILE] [--set save.key=KEY]  < file.json\n"
    "  decrypt  prints the JSON text of a save file (--pretty: indented, one field a line)\n"
    "  encrypt  stores the JSON object read from standard input as a save file\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// The save text as a JSON object; throws std::runtime_error saying why it is not one.
engine::io::Json ParseObject(const std::string& text) {
  if (engine::io::JsonNestedDeeperThan(text))
    throw std::runtime_error("the JSON nests deeper than " + std::to_string(engine::io::kMaxJsonDepth) + " levels");
  engine::io::Json parsed;
  try {
    parsed = engine::io::Json::parse(text);
  } catch (const engine::io::Json::parse_error& e) {
    throw std::runtime_error(std::string("the text is not JSON: ") + e.what());
  }
  if (!parsed.is_object())
    throw std::runtime_error(std::string("a save file holds a JSON object ({...}), not ") +
                             (parsed.is_array() ? "an array" : std::string("a ") + parsed.type_name()));
  return parsed;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> flags{argv[0]};
  std::vector<std::string> words;
  bool pretty = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--pretty") {
      pretty = true;
    } else if (a == "--settings" || a == "--set") {
      flags.push_back(argv[i]);
      if (i + 1 < argc) flags.push_back(argv[++i]);
    } else if (a.rfind("--", 0) == 0) {
      return Usage("unknown option '" + a + "'");
    } else {
      words.push_back(a);
    }
  }
  if (words.size() != 2 || (words[0] != "decrypt" && words[0] != "encrypt"))
    return Usage("give a command (decrypt or encrypt) and one file");
  if (pretty && words[0] != "decrypt") return Usage("--pretty goes with decrypt");

  engine::Engine eng;  // the log of the settings' warnings
  std::string key;
  try {
    eng.settings.ParseCommandLine(static_cast<int>(flags.size()), flags.data());
    GameSettings::AddKnownKeys(eng.settings);
    eng.settings.WarnAboutUnknownKeys();
    key = SaveFiles::KeyFromSettings(eng.settings, SaveFiles::kDefaultKey);
  } catch (const std::exception& e) {
    return Usage(e.what());
  }

  const std::string& file = words[1];
  try {
    if (words[0] == "decrypt") {
      std::string text = DES::DecryptFromBase64(engine::io::ReadWholeFile(file), key);
      if (pretty) text = ParseObject(text).dump(2);
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputc('\n', stdout);
    } else {
      std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      ParseObject(text);
      engine::io::WriteFileAtomically(file, DES::EncryptToBase64(text, key));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lanternfield-savetool: %s: %s\n", file.c_str(), e.what());
    return 1;
  }
  return 0;
}
