#include "core/save/UserPreferences.h"

#include <stdexcept>

#include "core/Logger.h"

UserPreferences::UserPreferences() {
  std::optional<std::string> key;
  try {
    key = SaveFiles::KeyFromSettings(engine::Engine::Current().settings, SaveData::DESKey);
  } catch (const std::invalid_argument& e) {
    Logger::LogError("UserPreferences", std::string(e.what()) +
                                            " The game stops without reading or writing any save file.");
    engine::Application::QuitWithError();
  }
  saveData_ = std::make_unique<SaveData>(std::move(key), [this] { return _canSave; });
}

void UserPreferences::ClearAll() {
  saveData_->ClearData();
  SaveAll();
}
