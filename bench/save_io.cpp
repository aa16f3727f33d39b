// The save files as the player feels them: one write of the player record (asked for every
// frame while energy runs) and the load of all fourteen files at start-up, each next to the bare
// file work on the same bytes, so the ratio shows what the JSON, DES and Base64 add.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "core/save/DES.h"
#include "core/save/SaveData.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;

// An engine whose data folder is a fresh temporary folder, removed afterwards.
struct SaveFolder {
  engine::Engine eng;
  fs::path dir;
  SaveFolder() {
    eng.log.SetMinLevel(engine::LogLevel::Error);
    std::random_device rd;
    dir = fs::temp_directory_path() / ("lanternfield-bench-" + std::to_string(rd()));
    fs::create_directories(dir);
    eng.app.persistentDataPath = dir.string();
  }
  ~SaveFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// A player well into the game: balances, world dates and a full bag bar; a board of 9 x 7 tiles.
void FillLikeAPlayer(SaveData& data) {
  auto& player = *data.playerData();
  player.FirstSetupCurrency(12345, 67, 100);
  player._worldName = "World 2";
  player._EnergyTime = "06/01/2026 12:00:00";
  for (int i = 0; i < 3; ++i) player._worldsDatesDatas.push_back(std::make_shared<WorldDateData>());
  auto& grid = *data.gridsData()->_WorldGridTileSave;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x)
      grid._GridTilesForSave.push_back(std::make_shared<WorldGridTileSave::Row>(
          Vector2Int{x, y}, Grids::WorldGridTileState::ITEM, "item-" + std::to_string(x + 7 * y)));
}

void BM_SavePlayerData(benchmark::State& state) {
  SaveFolder folder;
  SaveData data(std::string(SaveData::DESKey), [] { return true; });
  FillLikeAPlayer(data);
  int tick = 0;
  for (auto _ : state) {
    data.playerData()->_rewardedAdsCount = ++tick;  // a real change, so the file is written
    data.SavePlayerData();
  }
}
BENCHMARK(BM_SavePlayerData)->Unit(benchmark::kMicrosecond);

// The frame-by-frame case: nothing changed, nothing written.
void BM_SavePlayerDataUnchanged(benchmark::State& state) {
  SaveFolder folder;
  SaveData data(std::string(SaveData::DESKey), [] { return true; });
  FillLikeAPlayer(data);
  data.SavePlayerData();
  for (auto _ : state) data.SavePlayerData();
}
BENCHMARK(BM_SavePlayerDataUnchanged)->Unit(benchmark::kMicrosecond);

// Floor: the same stored bytes written atomically, without making them.
void BM_BareWritePlayerBytes(benchmark::State& state) {
  SaveFolder folder;
  SaveData data(std::string(SaveData::DESKey), [] { return true; });
  FillLikeAPlayer(data);
  const std::string bytes = DES::EncryptToBase64(engine::io::ToText(*data.playerData()), SaveData::DESKey);
  const fs::path path = folder.dir / "bare.dat";
  for (auto _ : state) engine::io::WriteFileAtomically(path, bytes);
}
BENCHMARK(BM_BareWritePlayerBytes)->Unit(benchmark::kMicrosecond);

void BM_LoadAllData(benchmark::State& state) {
  SaveFolder folder;
  {
    SaveData data(std::string(SaveData::DESKey), [] { return true; });
    FillLikeAPlayer(data);
    data.SaveAllData();
  }
  SaveData data(std::string(SaveData::DESKey), [] { return false; });
  for (auto _ : state) data.LoadAllData();
}
BENCHMARK(BM_LoadAllData)->Unit(benchmark::kMicrosecond);

// Floor: the fourteen files read whole, nothing decoded.
void BM_BareReadAllFiles(benchmark::State& state) {
  SaveFolder folder;
  std::vector<fs::path> files;
  {
    SaveData data(std::string(SaveData::DESKey), [] { return true; });
    FillLikeAPlayer(data);
    data.SaveAllData();
  }
  for (auto& e : fs::directory_iterator(folder.dir)) files.push_back(e.path());
  for (auto _ : state)
    for (const auto& f : files) benchmark::DoNotOptimize(engine::io::ReadWholeFile(f));
}
BENCHMARK(BM_BareReadAllFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
