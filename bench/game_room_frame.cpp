// One frame of the game room once it is set up, with the player file written in it as the energy
// clock does every frame, next to the bare atomic write of the same stored bytes: the difference
// is what the room's own upkeep and the record's encoding cost per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/support/BenchEngine.h"
#include "core/save/DES.h"
#include "core/save/SaveData.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/LoadingController.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/ITimeSource.h"
#include "core/time/NetworkTimeManager.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "progression/GameManager.h"
#include "progression/town/TownManager.h"

namespace {

namespace fs = std::filesystem;

using bench::InstantTimeSource;

// An engine on fake clocks with a fresh data folder, network time, and a set-up game room.
struct GameRoom : bench::BenchEngine {
  engine::Ref<GamePlay::GameManager> manager;

  GameRoom() {
    eng.BuildScope([&] {
      auto* sourceObject = engine::GameObject::Create("TimeSource");
      sourceObject->AddComponent<InstantTimeSource>();
      auto* timeObject = engine::GameObject::Create("TimeManager");
      auto* network = timeObject->AddComponent<Studio::Time::NetworkTimeManager>();
      network->TimeSources.push_back(sourceObject);
      timeObject->AddComponent<TimeManager>()->_networkTimeManager = network;
    });
    Step();
    UserPreferences::Instance()->canSave(true);
    Game::LoadingController::Instance()->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
    auto* town = engine::GameObject::Create("TownManager")->AddComponent<Town::TownManager>();
    manager = engine::GameObject::Create("GameManager")->AddComponent<GamePlay::GameManager>();
    manager->_townManager = town;
    manager->StartRoutine(manager->ManageGameSetup());
    for (int i = 0; i < 600 && !(manager->Initialized() && !Game::LoadingController::Instance()->IsShowing()); ++i) Step();
    for (int i = 0; i < 10; ++i) Step();
  }
};

void BM_GameRoomFrameWithPlayerWrite(benchmark::State& state) {
  GameRoom room;
  if (!room.manager || !room.manager->Initialized()) {
    state.SkipWithError("the game room did not finish its set-up");
    return;
  }
  UserPreferences& prefs = *UserPreferences::Instance();
  for (auto _ : state) {
    // The energy clock's stamp: a real change, so the file is written.
    prefs.playerData()->_EnergyTime = DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime());
    prefs.SavePlayerData();
    room.Step();
  }
}
BENCHMARK(BM_GameRoomFrameWithPlayerWrite)->Unit(benchmark::kMicrosecond);

// Floor: the same stored bytes of the set-up room's player record, written atomically.
void BM_BareWriteOfTheRoomsPlayerBytes(benchmark::State& state) {
  GameRoom room;
  const std::string bytes =
      DES::EncryptToBase64(engine::io::ToText(*UserPreferences::Instance()->playerData()), SaveData::DESKey);
  const fs::path path = room.dir / "bare.dat";
  for (auto _ : state) engine::io::WriteFileAtomically(path, bytes);
}
BENCHMARK(BM_BareWriteOfTheRoomsPlayerBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
