// The save files as the player feels them: one write of the player record (asked for every
// frame while energy runs), the load of all fourteen files at start-up, and the grid file of
// boards from 64 to 16,384 tiles, each next to the bare file work on the same bytes, so the ratio
// shows what the JSON, DES and Base64 add.
#include <benchmark/benchmark.h>

#include <chrono>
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

// A grid of `rows` item tiles, 64 to a row of the board.
void FillGrid(SaveData& data, int rows) {
  auto& tiles = data.gridsData()->_WorldGridTileSave->_GridTilesForSave;
  tiles.clear();
  for (int i = 0; i < rows; ++i)
    tiles.push_back(std::make_shared<WorldGridTileSave::Row>(Vector2Int{i % 64, i / 64}, Grids::WorldGridTileState::ITEM,
                                                             "item-" + std::to_string(i % 97)));
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One write of a changed grid file; "x_bare_write" is its time against an atomic write of the
// same stored bytes, measured in the same run.
void BM_GridSave(benchmark::State& state) {
  SaveFolder folder;
  SaveData data(std::string(SaveData::DESKey), [] { return true; });
  FillGrid(data, static_cast<int>(state.range(0)));
  auto& first = *data.gridsData()->_WorldGridTileSave->_GridTilesForSave.front();
  double seconds = 0;
  for (auto _ : state) {
    first._Chest_LeftCountToClick = first._Chest_LeftCountToClick == 1 ? 2 : 1;  // a real change
    const auto start = std::chrono::steady_clock::now();
    data.SaveGridsData();
    seconds += Since(start);
  }
  const std::string bytes = engine::io::ReadWholeFile(folder.dir / "gridsData.dat");
  const fs::path bare = folder.dir / "bare.dat";
  double bareSeconds = 0;
  const int bareRounds = 20;
  for (int i = 0; i < bareRounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine::io::WriteFileAtomically(bare, bytes);
    bareSeconds += Since(start);
  }
  state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024.0;
  state.counters["x_bare_write"] = (seconds / static_cast<double>(state.iterations())) / (bareSeconds / bareRounds);
}
BENCHMARK(BM_GridSave)->RangeMultiplier(4)->Range(64, 16384)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
