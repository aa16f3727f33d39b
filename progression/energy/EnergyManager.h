#pragma once
// EnergyManager: the rules of energy, the currency generator bags spend. It refills one step per
// refresh period while the game runs with valid network time, catches up the whole periods the
// game spent away (closed, paused or without network time), keeps the energy-full reminder
// planned and tells the energy counter how far the running period is. Energy itself is the
// ENERGY balance of the player record.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/database/DataContainer.h"
#include "core/save/records/PlayerData.h"
#include "engine/time/DateTime.h"

namespace GamePlay::Energy {

class EnergyManager : public Singleton<EnergyManager> {
 public:
  // The catch-up guard: resume, focus and the gap check often ask together.
  static constexpr float kCatchUpGuardSeconds = 2.0f;
  // A longer gap between two valid frames means the game was away.
  static constexpr double kAwaySeconds = 5.0;

  // Set in the scene; the shipped tuning record stands in when it is not.
  const DataContainer* _DataContainer = nullptr;

  // The ENERGY balance. Writing clamps negatives to 0, refreshes the counter and re-plans the
  // energy-full reminder; it does not write the file.
  int Value() const;
  void Value(int value);
  int _Max() const;
  bool IsOnCooldown() const { return Value() < _Max(); }
  // Init has run (the counter and the per-frame step wait for it).
  static bool initialized();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // Binds the balance and starts regeneration; a first play is filled to the maximum.
  void Init();
  bool CanConsume(int amount) const;
  // Spends `amount` and writes the player file; too little energy does nothing.
  void Consume(int amount);
  // Adds `amount`, kept within 0 and the maximum, and writes the player file.
  void AddEnergy(int amount);
  // 0 at or above the maximum; else the seconds already passed in the running period.
  float GetTimeToRecoverEnergy() const;
  void TryAddFullEnergyNotification();
  // Asks for fresh network time and, once it is valid, catches up from the saved energy time.
  void TryAddEnergyOnStart();
  // Adds one unit per whole refresh period from `energyTime` to now (at most up to the
  // maximum, never below the balance) and keeps `energyTime` as the record's energy time.
  void HandleStartEnergy(const std::string& energyTime);

  // The refresh period R in whole seconds.
  long long RefreshPeriodSeconds() const;
  const DataContainer& dataContainer() const;

  // Read by tests and the debug panel.
  engine::DateTime currentDate;
  engine::DateTime startTime;
  bool wasAdded = false;
  float counter = 0;

 private:
  std::shared_ptr<PlayerData::CurrencySave> FindEnergyEntry() const;
  engine::DateTime GameTime() const;
  // Writes the player file, energy time and all.
  void SavePlayer();

  std::shared_ptr<PlayerData::CurrencySave> _EnergyFromSaveGetter;
  engine::DateTime lastCatchUp_;  // game time of the last catch-up that counted
  // A catch-up wrote its units with the energy time it counted from: the next frame's stamp
  // must reach the file, or a restart would count the same absence again.
  bool stampDue_ = false;
};

}  // namespace GamePlay::Energy
