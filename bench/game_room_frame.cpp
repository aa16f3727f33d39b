// One frame of the game room once it is set up, with a write of the player file that really
// reaches the disk in every frame (a frame in which the player changed something), next to the
// bare atomic write of the same stored bytes: the difference is what the room's own upkeep and
// the record's encoding cost per frame. The run ends by checking that the last write is on file.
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
  // Two stamps a second apart, taken in turns: every write changes the file's text, so none is
  // skipped as unchanged.
  const engine::DateTime now = TimeManager::Instance->GetActualTime();
  const std::string stamps[2] = {DateTimeHelper::DateTimeToText(now),
                                 DateTimeHelper::DateTimeToText(now + engine::TimeSpan::FromSeconds(1))};
  std::size_t turn = 0;
  for (auto _ : state) {
    prefs.playerData()->_EnergyTime = stamps[turn ^= 1];
    prefs.SavePlayerData();
    room.Step();
  }
  const std::string onFile =
      DES::DecryptFromBase64(engine::io::ReadWholeFile(room.dir / "userPreferences.dat"), SaveData::DESKey);
  if (onFile.find("\"" + stamps[turn] + "\"") == std::string::npos)
    state.SkipWithError("the last write did not reach the file");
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
