/*
 * Creates the saved state from a checked key and the save gate and, at start and after each
 * reload, sets stamps ahead of the game clock to now, saving just the files that changed.
 */
#include "core/save/UserPreferences.h"

#include <stdexcept>

#include "core/Logger.h"
#include "core/time/FutureStamps.h"
#include "core/time/TimeManager.h"

UserPreferences::UserPreferences() {
  std::optional<std::string> key;
  try {
    // When this throws, key stays empty, which is what makes SaveData leave the folder alone.
    key = SaveFiles::KeyFromSettings(engine::Engine::Current().settings, SaveData::DESKey);
  } catch (const std::invalid_argument& e) {
    Logger::LogError("UserPreferences", std::string(e.what()) +
                                            " The game stops without reading or writing any save file.");
    engine::Application::QuitWithError();
  }
  // The gate is read anew at each call, so opening it later takes effect without rebuilding
  // SaveData.
  saveData_ = std::make_unique<SaveData>(std::move(key), [this] { return _canSave; });
}

void UserPreferences::Start() { SettleFutureStamps(); }

void UserPreferences::SettleFutureStamps() {
  if (!TimeManager::Instance) return;  // no clock to measure by; their readers bound them
  // The callback may run later, so it holds a Ref and checks both objects again.
  engine::Ref<UserPreferences> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (!self || !TimeManager::Instance) return;
    const std::vector<SaveFileId> changed = FutureStamps::Settle(self->saveData(), TimeManager::Instance->GetActualTime());
    if (changed.empty()) return;
    Logger::LogWarning("UserPreferences", "Time stamps the save holds later than the game clock (written while a "
                                          "clock ran ahead) were set to now in " +
                                              std::to_string(changed.size()) + " file(s).");
    for (SaveFileId file : changed) self->saveData().Save(file);
  });
}

void UserPreferences::ClearAll() {
  saveData_->ClearData();
  // While the gate is closed, the reset stays in memory.
  SaveAll();
}
