#include "progression/energy/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/energy/FullEnergyNotifications.h"

namespace GamePlay::Energy {

namespace {
// Per engine context, so every test starts uninitialised.
struct InitializedFlag {
  bool value = false;
};

std::shared_ptr<PlayerData> Player() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData() : nullptr;
}
}  // namespace

bool EnergyManager::initialized() { return engine::Engine::Current().Service<InitializedFlag>().value; }

const DataContainer& EnergyManager::dataContainer() const {
  if (_DataContainer) return *_DataContainer;
  if (auto* data = GameData::Instance(); data && data->DatabaseReferences && data->DatabaseReferences->DataContainer())
    return *data->DatabaseReferences->DataContainer();
  static const DataContainer defaults;
  return defaults;
}

long long EnergyManager::RefreshPeriodSeconds() const { return dataContainer().Energy_RefreshTime().TimeInSeconds(); }

std::shared_ptr<PlayerData::CurrencySave> EnergyManager::FindEnergyEntry() const {
  auto player = Player();
  if (!player) return nullptr;
  for (const auto& entry : player->_Currency)
    if (entry && entry->_Type == CurrencyType::ENERGY) return entry;
  return nullptr;
}

engine::DateTime EnergyManager::GameTime() const {
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

void EnergyManager::SavePlayer() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
}

int EnergyManager::Value() const { return _EnergyFromSaveGetter ? _EnergyFromSaveGetter->_Count : 0; }

void EnergyManager::Value(int value) {
  if (!_EnergyFromSaveGetter) return;
  _EnergyFromSaveGetter->_Count = std::max(0, value);
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::ENERGY);
  TryAddFullEnergyNotification();
}

int EnergyManager::_Max() const {
  auto player = Player();
  return player ? player->_energyMax : 0;
}

void EnergyManager::Awake() {
  _EnergyFromSaveGetter = FindEnergyEntry();
  auto player = Player();
  if (player && player->_energyMax == 0) player->_energyMax = dataContainer().Energy_Max();
}

void EnergyManager::Init() {
  _EnergyFromSaveGetter = FindEnergyEntry();
  // Zero would add energy every frame; without a period there is no regeneration at all.
  if (RefreshPeriodSeconds() <= 0)
    engine::Log::Error("[EnergyManager]The content's _energy_RefreshTime is 0, so energy does not regenerate; "
                       "give it a length in content/database/tuning.json");
  auto player = Player();
  if (player && player->_firstPlay) {
    Value(_Max());
    currentDate = startTime = GameTime();
    SavePlayer();
  } else if (TimeManager::Instance) {
    engine::Ref<EnergyManager> self(this);
    TimeManager::Instance->DoWithValidTime([self] {
      if (!self) return;
      self->TryAddEnergyOnStart();
      engine::Log::Info("TRY ADD ENERGY FROM START");
      self->currentDate = self->startTime = self->GameTime();
    });
  }
  engine::Engine::Current().Service<InitializedFlag>().value = true;
}

void EnergyManager::Update() {
  if (!initialized() || !TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  const engine::DateTime now = GameTime();

  if ((now - currentDate).TotalSeconds() > kAwaySeconds) {
    engine::Log::Info("TRY ADD ENERGY FROM UPDATE");
    TryAddEnergyOnStart();
    currentDate = now;
    engine::Log::Info("ENERGY CHECKED AFTER A GAP");
  } else {
    currentDate = now;
  }

  // The catch-up after a gap counts from this stamp, so the record keeps it to the frame (the
  // catch-up above took the one before the gap). It is stamped before this frame's step, so a
  // unit gained here reaches the file with the moment its period restarts.
  auto player = Player();
  if (player) player->_EnergyTime = DateTimeHelper::DateTimeToText(now);

  // A refresh that began ahead of the clock (network time moved back) restarts from now, so
  // the next unit still comes within one period.
  startTime = StoredTime::Bounded(startTime, now);
  const long long period = RefreshPeriodSeconds();
  if (Value() < _Max() && period > 0) {
    if ((now - startTime).TotalSeconds() >= static_cast<double>(period)) {
      startTime = now;
      AddEnergy(dataContainer().EnergyCountOnRefresh());
    }
  } else {
    // Full energy does not count: after a spend the first unit comes a whole period later.
    startTime = now;
  }

  if (wasAdded) {
    counter += engine::Time::deltaTime();
    if (counter > kCatchUpGuardSeconds) wasAdded = false;
  }

  // A restart counts its catch-up from the stamp on file, so the file needs it only when the
  // balance changes: every unit gained or spent writes the file, stamp and all, and between two
  // such writes no unit was gained, so a restart counting from the older stamp gives at most
  // what the running game would have given, never a period twice. The clock alone writes
  // nothing; only after a catch-up, whose units went to the file with the stamp before the
  // absence, does this frame's stamp follow them at once.
  if (player && stampDue_) {
    stampDue_ = false;
    SavePlayer();
  }
}

void EnergyManager::OnApplicationPause(bool paused) {
  if (paused) return;
  engine::Log::Info("UNPAUSED");
  TryAddEnergyOnStart();
}

void EnergyManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  engine::Log::Info("FOCUSED");
  TryAddEnergyOnStart();
}

bool EnergyManager::CanConsume(int amount) const { return static_cast<std::int64_t>(Value()) - amount >= 0; }

void EnergyManager::Consume(int amount) {
  if (!CanConsume(amount)) return;
  Value(Value() - amount);
  SavePlayer();
}

void EnergyManager::AddEnergy(int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(Value()) + amount;
  Value(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(0, _Max()))));
  SavePlayer();
}

float EnergyManager::GetTimeToRecoverEnergy() const {
  if (Value() >= _Max()) return 0.0f;
  return static_cast<float>((GameTime() - startTime).TotalSeconds());
}

void EnergyManager::TryAddFullEnergyNotification() {
  auto& notifications = FullEnergyNotifications::Get();
  if (Value() >= _Max()) {
    if (notifications.cancel) notifications.cancel();
    return;
  }
  const std::int64_t seconds = RefreshPeriodSeconds() * (static_cast<std::int64_t>(_Max()) - Value());
  if (notifications.send) notifications.send(static_cast<int>(std::min<std::int64_t>(seconds, INT32_MAX)));
}

void EnergyManager::TryAddEnergyOnStart() {
  if (!TimeManager::Instance) return;
  TimeManager::Instance->ForceSendTimeRequest();
  auto player = Player();
  const std::string energyTime = player ? player->_EnergyTime : std::string();
  engine::Ref<EnergyManager> self(this);
  TimeManager::Instance->DoWithValidTime([self, energyTime] {
    if (self) self->HandleStartEnergy(energyTime);
  });
}

void EnergyManager::HandleStartEnergy(const std::string& energyTime) {
  // The frame counter stands still while the game is away, so a guard set just before a pause
  // would swallow the catch-up of the whole absence; game time lets it expire all the same.
  if (wasAdded && (GameTime() - lastCatchUp_).TotalSeconds() > kCatchUpGuardSeconds) wasAdded = false;
  if (Value() > _Max() || wasAdded) return;
  counter = 0;
  wasAdded = true;
  lastCatchUp_ = GameTime();

  // A stamp in the future (a clock set back) counts as now, and a gap of any length adds at most
  // what fills the energy, so neither can take energy away or overflow the count.
  const engine::DateTime now = GameTime();
  const double away = StoredTime::Elapsed(DateTimeHelper::DateTimeParse(energyTime), now).TotalSeconds();
  const std::int64_t seconds = static_cast<std::int64_t>(std::trunc(away));
  const long long period = RefreshPeriodSeconds();
  std::int64_t units = period > 0 ? seconds / period : 0;
  units = std::min<std::int64_t>(units, std::max(0, _Max()));
  AddEnergy(static_cast<int>(units));

  if (auto player = Player()) {
    player->_EnergyTime = energyTime;
    SavePlayer();
    stampDue_ = units > 0;
  }
}

}  // namespace GamePlay::Energy
