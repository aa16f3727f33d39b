// lanternfield-savetool: shows a save file as its JSON text and turns JSON back into a save
// file, with the key the game would use (the "save.key" setting), so a developer or a test can
// look into the files the game writes.
//
//   lanternfield-savetool decrypt FILE [--settings F] [--set save.key=...]   JSON to stdout
//   lanternfield-savetool encrypt FILE [--settings F] [--set save.key=...]   JSON from stdin
//
// Line breaks at the end of the input are dropped (the game writes none); the rest is stored as
// given, so damaged texts can be made on purpose. The file is replaced atomically.
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "engine/core/Settings.h"
#include "engine/io/Files.h"

namespace {

constexpr const char* kUsage =
    "usage: lanternfield-savetool decrypt FILE [--settings FILE] [--set save.key=KEY]\n"
    "       lanternfield-savetool encrypt FILE [--settings FILE] [--set save.key=KEY]  < file.json\n"
    "  decrypt  prints the JSON text of a save file\n"
    "  encrypt  stores the JSON text read from standard input as a save file\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> flags{argv[0]};
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--settings" || a == "--set") {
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

  std::string key;
  try {
    engine::Settings settings;
    settings.ParseCommandLine(static_cast<int>(flags.size()), flags.data());
    key = SaveFiles::KeyFromSettings(settings, SaveFiles::kDefaultKey);
  } catch (const std::exception& e) {
    return Usage(e.what());
  }

  const std::string& file = words[1];
  try {
    if (words[0] == "decrypt") {
      const std::string text = DES::DecryptFromBase64(engine::io::ReadWholeFile(file), key);
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputc('\n', stdout);
    } else {
      std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      engine::io::WriteFileAtomically(file, DES::EncryptToBase64(text, key));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lanternfield-savetool: %s: %s\n", file.c_str(), e.what());
    return 1;
  }
  return 0;
}
