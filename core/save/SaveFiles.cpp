#include "core/save/SaveFiles.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/Logger.h"
#include "core/save/DES.h"
#include "core/save/SaveWriteHealth.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDepth.h"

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
  if (const auto size = engine::io::FileSize(path); size && *size > kMaxFileBytes) {
    SetAside(fileName, "it is " + std::to_string(*size) + " bytes, more than any save can be");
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
    std::string text = DES::DecryptFromBase64(stored, *key_);
    // No record nests this deep; a text that does would exhaust the stack while being read.
    if (engine::io::JsonNestedDeeperThan(text))
      throw std::runtime_error("its JSON nests deeper than " + std::to_string(engine::io::kMaxJsonDepth) + " levels");
    return text;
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

void SaveFiles::KeepDamagedOriginal(const std::string& fileName, const std::string& text,
                                    const engine::io::FieldProblems& problems) {
  if (auto it = keptAside_.find(fileName); it != keptAside_.end() && it->second == text) return;
  keptAside_[fileName] = text;
  for (const std::string& problem : problems)
    Logger::LogWarning(kLogName, "The save file \"" + fileName + "\" has a field it cannot use (" + problem +
                                     "); it reads as its default and the rest of the record loads.");
  const std::filesystem::path path = PathOf(fileName);
  try {
    const auto copy = engine::io::CopyAside(path, "corrupt", engine::Engine::Current().deviceClock().UtcTicks());
    Logger::LogWarning(kLogName, "The save file \"" + fileName + "\" as it was is kept as \"" +
                                     copy.filename().string() + "\".");
  } catch (const engine::io::FileError& e) {
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" could not be copied aside (" + e.what() +
                                   "); its repaired record replaces it at the next save.");
  }
}

void SaveFiles::RemoveInterruptedWrite(const std::string& fileName) {
  if (!key_) return;
  if (engine::io::RemoveInterruptedWrite(PathOf(fileName)))
    Logger::LogInfo(kLogName, "Removed \"" + fileName + ".tmp\", left by a write that was cut short; \"" + fileName +
                              "\" keeps its last complete content.");
}

namespace {
constexpr double kLongestRetryPause = 30;

double MonotonicNow() { return engine::Engine::Current().monotonicClock().Seconds(); }
}  // namespace

bool SaveFiles::FileExists(const std::string& fileName) const { return engine::io::FileExists(PathOf(fileName)); }

bool SaveFiles::WriteText(const std::string& fileName, std::string text) {
  if (!key_) return false;
  RetryDueWrites(fileName);
  const std::filesystem::path path = PathOf(fileName);
  if (auto it = written_.find(fileName); it != written_.end() && it->second == text && engine::io::FileExists(path)) {
    if (failing_.erase(fileName) > 0) SaveWriteHealth::Get().failing = !failing_.empty();  // already on the disk
    return true;
  }
  // The player file is asked for every frame: without the pause a broken folder would cost an
  // encryption and a failed write (a full one on a full disk) in every frame.
  if (auto it = failing_.find(fileName); it != failing_.end() && MonotonicNow() < it->second.nextAttempt) {
    if (it->second.text != text) it->second.text = std::move(text);
    return false;
  }
  return Attempt(fileName, std::move(text));
}

void SaveFiles::RetryDueWrites(const std::string& skip) {
  if (failing_.empty()) return;
  const double now = MonotonicNow();
  std::vector<std::pair<std::string, std::string>> due;
  for (const auto& [name, failed] : failing_)
    if (name != skip && now >= failed.nextAttempt) due.emplace_back(name, failed.text);
  for (const auto& [name, text] : due) Attempt(name, text);
}

bool SaveFiles::Attempt(const std::string& fileName, std::string text) {
  try {
    engine::io::WriteFileAtomically(PathOf(fileName), DES::EncryptToBase64(text, *key_));
  } catch (const engine::io::FileError& e) {
    auto [it, first] = failing_.try_emplace(fileName);
    FailedWrite& failed = it->second;
    if (first) {
      Logger::LogError(kLogName, "The save file \"" + fileName + "\" was not written in the data folder '" +
                                     engine::Application::State().persistentDataPath + "' (" + e.what() +
                                     "); progress is not being saved. It keeps its previous content and the game "
                                     "tries again; check that the folder is writable and the disk is not full, or "
                                     "start the game with another --data-dir.");
    } else {
      failed.pause = std::min(failed.pause * 2, kLongestRetryPause);
    }
    failed.text = std::move(text);
    failed.nextAttempt = MonotonicNow() + failed.pause;
    SaveWriteHealth::Get().failing = true;
    return false;
  }
  if (failing_.erase(fileName) > 0) {
    Logger::LogInfo(kLogName, "The save file \"" + fileName + "\" was written again; its progress is saved.");
    SaveWriteHealth::Get().failing = !failing_.empty();
  }
  Remember(fileName, std::move(text));
  return true;
}
