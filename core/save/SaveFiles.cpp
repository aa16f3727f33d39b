#include "core/save/SaveFiles.h"

#include <stdexcept>

#include "core/Logger.h"
#include "core/save/DES.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"

namespace {
constexpr const char* kLogName = "SaveData";
}

std::string SaveFiles::KeyFromSettings(const engine::Settings& settings, std::string_view fallback) {
  std::string key = settings.GetString(kKeySetting, std::string(fallback));
  if (key.size() != 8)
    throw std::invalid_argument(std::string("The setting \"") + kKeySetting + "\" must be exactly 8 bytes long, not " +
                                std::to_string(key.size()) +
                                "; set it in the settings file or with --set save.key=... (files written with "
                                "another key cannot be read).");
  return key;
}

SaveFiles::SaveFiles(std::optional<std::string> key, std::function<bool()> canSave)
    : key_(std::move(key)), canSave_(std::move(canSave)) {
  if (key_ && key_->size() != 8) throw std::invalid_argument("a save key has 8 bytes");
}

std::filesystem::path SaveFiles::PathOf(const std::string& fileName) const {
  return std::filesystem::path(engine::Application::State().persistentDataPath + fileName);
}

std::optional<std::string> SaveFiles::ReadStored(const std::string& fileName) {
  if (!key_) return std::nullopt;
  const std::filesystem::path path = PathOf(fileName);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    written_.erase(fileName);
    parsed_.erase(fileName);
    return std::nullopt;
  }
  try {
    return engine::io::ReadWholeFile(path);
  } catch (const std::exception& e) {
    SetAside(fileName, e.what());
    return std::nullopt;
  }
}

std::optional<std::string> SaveFiles::Decode(const std::string& fileName, const std::string& stored) {
  try {
    return DES::DecryptFromBase64(stored, *key_);
  } catch (const std::exception& e) {
    SetAside(fileName, e.what());
    return std::nullopt;
  }
}

void SaveFiles::SetAside(const std::string& fileName, const std::string& reason) {
  written_.erase(fileName);
  parsed_.erase(fileName);
  const std::filesystem::path path = PathOf(fileName);
  try {
    const auto aside = engine::io::MoveAside(path, "corrupt", engine::Engine::Current().deviceClock().UtcTicks());
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" cannot be read (" + reason + "); it was moved aside as \"" +
                                   aside.filename().string() + "\" and its record starts from the defaults.");
  } catch (const engine::io::FileError& e) {
    // Renaming fails only where writing fails too, so the file stays as it is.
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" cannot be read (" + reason +
                                   ") nor moved aside (" + e.what() + "); its record starts from the defaults.");
  }
}

bool SaveFiles::FileExists(const std::string& fileName) const { return engine::io::FileExists(PathOf(fileName)); }

bool SaveFiles::WriteText(const std::string& fileName, const std::string& text) {
  if (!key_) return false;
  const std::filesystem::path path = PathOf(fileName);
  if (auto it = written_.find(fileName); it != written_.end() && it->second == text && engine::io::FileExists(path))
    return true;
  try {
    engine::io::WriteFileAtomically(path, DES::EncryptToBase64(text, *key_));
  } catch (const engine::io::FileError& e) {
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" was not written (" + e.what() +
                                   "); it keeps its previous content. Check that the data folder is writable and "
                                   "the disk is not full.");
    return false;
  }
  Remember(fileName, text);
  return true;
}
