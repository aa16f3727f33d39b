// A clock that lies and a disk that damages one field, met by the assembled game: a time source
// answering years ahead while the others answer true, over saves stamped in that future; an
// answer of the year 9999 from the studio's endpoint over saves that already hold such dates; and
// a grid file with one tile's field of the wrong type. The player is never locked out and no
// record is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <string>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/NPCData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Clocks.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/ScriptedNtpServer.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::FingerTap;
using e2e::Session;

constexpr int kCooldownSeconds = 3;

// A short bag cooldown and energy period, so their ends can be seen in real time.
void QuickTimers(testsupport::ContentOverride& content) {
  content.Edit("items.json", [](nlohmann::json& j) {
    for (auto& item : j["Items"])
      if (item["ID"] == "bag-flowers-1") item["_BagCooldownTime"] = {{"Hours", 0}, {"Minutes", 0}, {"Seconds", kCooldownSeconds}};
  });
  content.Edit("tuning.json", [](nlohmann::json& j) {
    j["_energy_RefreshTime"] = {{"_hours", 0}, {"_minutes", 0}, {"_seconds", 2}};
  });
}

int Energy() { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::ENERGY); }
int MaxEnergy() { return UserPreferences::Instance()->playerData()->_energyMax; }
int GameYear() { return TimeManager::Instance->GetActualTime().Year(); }
int YearOf(const std::string& text) { return DateTimeHelper::DateTimeParse(text).Year(); }
int RightYear() { return engine::DateTime(engine::SystemDeviceClock().UtcTicks()).Year(); }

UIBag* MiddleBag() {
  UIBags* bar = UIBags::Find();
  return bar ? bar->GetBag(1) : nullptr;
}

// Selects the middle bag and taps it until it is out of charges and cools down.
void EmptyMiddleBag(Session& game) {
  UIBag* bag = MiddleBag();
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(bag->BagItem(), nullptr);
  FingerTap(game.t, *bag->gameObject());
  for (int i = 0; i < bag->BagItem()->BagCapacity() && !bag->IsOnCooldown(); ++i) {
    FingerTap(game.t, *bag->gameObject());
    game.t.RunFor(0.3);
  }
  ASSERT_TRUE(bag->IsOnCooldown());
}

// One tap on the selected middle bag drops an item onto a free tile.
bool MiddleBagDrops(Session& game) {
  UIBag* bag = MiddleBag();
  auto* free = dynamic_cast<Grids::WorldTileManager*>(game.Grid()->GetRandomEmptyTile());
  if (!bag || !free) return false;
  if (!bag->IsSelected()) FingerTap(game.t, *bag->gameObject());
  FingerTap(game.t, *bag->gameObject());
  return game.t.StepUntil([&] { return free->AttachedItem() != nullptr; }, 240);
}

const PlayerData::UIItemBagSlot& SavedMiddleSlot(const PlayerData& player) {
  return *player._UIBagSaved->_UIItemBagSlots.at(1);
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, bool> DatFiles(const fs::path& dir) {
  std::map<std::string, bool> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = true;
  return out;
}

class WrongClockE2E : public ::testing::Test {
 protected:
  testpeers::TempDir saves;
};

TEST_F(WrongClockE2E, A2090AnswerAmongTrueOnesLeavesNoStampInTheFutureAndEveryTimerRunsOnTheTrueTime) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
  {
    testpeers::LocalNtpServer chrony;
    std::string why;
    ASSERT_TRUE(chrony.Start(why)) << why;
    Session game(chrony.hostPort(), saves.path(), QuickTimers);
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    game.t.RunFor(6);  // past the game manager's 5 s upkeep, which stamps the NPC records
    EmptyMiddleBag(game);
    game.t->RequestQuit();
    game.t.Step();
  }
  // The saves as a run that had believed a lone answer of 2090 would have left them.
  const std::string ahead = "1/1/2090 12:00:00 PM";
  e2e::EditSave(saves.path(), "/userPreferences.dat", [&](nlohmann::ordered_json& j) {
    j["_UIBagSaved"]["_UIItemBagSlots"][1]["_CooldownStartTime"] = ahead;
    j["_EnergyTime"] = ahead;
    j["_DateTimeValue"] = ahead;
    for (auto& world : j["_worldsDatesDatas"]) world["StartDate"] = ahead;
  });
  e2e::EditSave(saves.path(), "/npc.dat", [&](nlohmann::ordered_json& j) {
    for (auto& npc : j["_NPCSave"]) npc["_StartGenerateTime"] = ahead;
  });

  // NTP, asked first, answers 2090; the studio's endpoint and the world-time service answer true.
  testsupport::ScriptedNtpServer ntp(
      [](const testsupport::NtpPacket& request) { return testsupport::NtpReplyAt(request, engine::DateTime(2090, 1, 1, 12, 0, 0)); });
  testpeers::LocalTimeEndpoint studio;
  testpeers::LocalTimeEndpoint world;
  Session game(ntp.hostPort(), saves.path(), QuickTimers, [&](engine::Settings& s) {
    s.Set("time.studioUrl", studio.Url(""));
    s.Set("time.worldTimeUrl", world.Url("/api/timezone/UTC"));
  });
  ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [] { return TimeManager::Instance && TimeManager::Instance->IsValid(); }, 20));
  ASSERT_EQ(GameYear(), RightYear());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "not move that far on one source's word"));
  ASSERT_TRUE(game.OpenMergeScreen());
  ASSERT_EQ(GameYear(), RightYear());

  // Settled when loaded, before any timer read them: no stamp in the future, on the disk either.
  const auto settled = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(YearOf(SavedMiddleSlot(settled)._CooldownStartTime), RightYear());
  EXPECT_EQ(YearOf(settled._EnergyTime), RightYear());
  EXPECT_EQ(YearOf(settled._DateTimeValue), RightYear());
  for (const auto& w : settled._worldsDatesDatas) EXPECT_EQ(YearOf(w->StartDate), RightYear());
  for (const auto& npc : e2e::ReadSave<NPCData>(saves.path(), "/npc.dat")._NPCSave)
    EXPECT_EQ(YearOf(npc->_StartGenerateTime), RightYear()) << npc->_npcID;
  const int energyAtStart = Energy();
  ASSERT_LT(energyAtStart, MaxEnergy());

  // Every wait started "in 2090" is at most its full length from now. The game clock is the
  // answer plus the frames' time, so frames alone move it (past the 5 s NPC upkeep too).
  game.t.RunFor(kCooldownSeconds + 3.5);
  EXPECT_FALSE(MiddleBag()->IsOnCooldown()) << "the bag cooled down within its own length";
  EXPECT_GT(Energy(), energyAtStart) << "energy regenerates again";
  EXPECT_TRUE(MiddleBagDrops(game));
  EXPECT_EQ(GameYear(), RightYear());

  const auto npcs = e2e::ReadSave<NPCData>(saves.path(), "/npc.dat");
  ASSERT_FALSE(npcs._NPCSave.empty());
  int generating = 0;
  for (const auto& npc : npcs._NPCSave) {
    if (!npc->_generateCurrency) continue;
    SCOPED_TRACE(npc->_npcID);
    ++generating;
    EXPECT_EQ(YearOf(npc->_StartGenerateTime), RightYear());
  }
  EXPECT_GT(generating, 0);
  // The bubbles fill on the true time (their passed time is worked out again from the saved
  // start, so the disk is not written while they fill).
  int filling = 0;
  for (const auto* bubble : engine::FindObjectsOfType<Town::BubbleCurrencyGeneration>()) {
    if (!bubble->_NPCSave || !bubble->_NPCSave->_generateCurrency) continue;
    ++filling;
    EXPECT_GT(bubble->_TimePassed.TotalSeconds(), 0) << bubble->_NPCSave->_npcID << ": the coin bubble fills";
    EXPECT_LT(bubble->_TimePassed.TotalSeconds(), 3600) << bubble->_NPCSave->_npcID;
  }
  EXPECT_GT(filling, 0);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(YearOf(player._EnergyTime), RightYear());
}

TEST_F(WrongClockE2E, An9999AnswerOverSavesHoldingThatYearThrowsNothingAndEveryRecordIsWritten) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
  testpeers::LocalNtpServer chrony;
  std::string why;
  ASSERT_TRUE(chrony.Start(why)) << why;
  {
    Session game(chrony.hostPort(), saves.path(), QuickTimers);
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    game.t.RunFor(6);
    EmptyMiddleBag(game);
    game.t->RequestQuit();
    game.t.Step();
  }
  chrony.Stop();
  const auto filesBefore = DatFiles(saves.path());

  // Saves from a run that believed the year 9999.
  const std::string doom = "12/31/9999 11:59:59 PM";
  e2e::EditSave(saves.path(), "/userPreferences.dat", [&](nlohmann::ordered_json& j) {
    j["_UIBagSaved"]["_UIItemBagSlots"][1]["_CooldownStartTime"] = doom;
    j["_EnergyTime"] = doom;
    j["_DateTimeValue"] = doom;
    for (auto& world : j["_worldsDatesDatas"]) world["StartDate"] = doom;
  });
  e2e::EditSave(saves.path(), "/npc.dat", [&](nlohmann::ordered_json& j) {
    for (auto& npc : j["_NPCSave"]) npc["_StartGenerateTime"] = doom;
  });

  // The studio's endpoint answers 9999; only the world-time service has the right time.
  testpeers::LocalTimeEndpoint::Options wrong;
  wrong.time = "9999-12-31T23:59:59Z";
  testpeers::LocalTimeEndpoint studio(wrong);
  testpeers::LocalTimeEndpoint world;
  const std::string silentNtp = "127.0.0.1:" + std::to_string(testpeers::FreeUdpPort());
  Session game(silentNtp, saves.path(), QuickTimers, [&](engine::Settings& s) {
    s.Set("time.studioUrl", studio.Url(""));
    s.Set("time.worldTimeUrl", world.Url("/api/timezone/UTC"));
  });
  ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [] { return TimeManager::Instance && TimeManager::Instance->IsValid(); }, 20));
  ASSERT_TRUE(game.OpenMergeScreen());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "is not between 2020 and 2100"));
  ASSERT_EQ(GameYear(), RightYear());
  game.t.RunFor(kCooldownSeconds + 3.5);
  EXPECT_FALSE(MiddleBag()->IsOnCooldown());
  EXPECT_TRUE(MiddleBagDrops(game));

  // Nothing failed frame after frame.
  EXPECT_EQ(game.t.log().Count("un-representable"), 0);
  std::map<std::string, int> errors;
  for (const auto& line : game.t.log().Lines())
    if (line.level == engine::LogLevel::Error) ++errors[line.text];
  for (const auto& [text, count] : errors) EXPECT_LT(count, 3) << text;

  // Every record is where it was, none set aside, and the dated ones carry this year.
  for (const auto& [name, present] : filesBefore) EXPECT_TRUE(fs::exists(saves.path() / name)) << name;
  EXPECT_EQ(DatFiles(saves.path()).size(), filesBefore.size());
  const auto after = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(YearOf(after._EnergyTime), RightYear());
  EXPECT_EQ(YearOf(after._DateTimeValue), RightYear());
  for (const auto& w : after._worldsDatesDatas) EXPECT_EQ(YearOf(w->StartDate), RightYear());
  for (const auto& npc : e2e::ReadSave<NPCData>(saves.path(), "/npc.dat")._NPCSave) {
    if (!npc->_generateCurrency) continue;  // a stamp nothing reads is left as it is
    EXPECT_EQ(YearOf(npc->_StartGenerateTime), RightYear()) << npc->_npcID;
    EXPECT_GE(npc->_PassedTimeToGenerateCurrencyInTicks, 0) << npc->_npcID;
  }
}

TEST_F(WrongClockE2E, AGridFileWithOneTileFieldOfTheWrongTypeLoadsEveryOtherTile) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
  testpeers::LocalNtpServer chrony;
  std::string why;
  ASSERT_TRUE(chrony.Start(why)) << why;
  {
    Session game(chrony.hostPort(), saves.path());
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    EmptyMiddleBag(game);
    game.t.RunFor(1);
    game.t->RequestQuit();
    game.t.Step();
  }
  // One tile's bomb item becomes a number, as a damaged disk or an old tool could leave it.
  const fs::path gridFile = saves.path() / "gridsData.dat";
  nlohmann::ordered_json rows;
  e2e::EditSave(saves.path(), "/gridsData.dat", [&](nlohmann::ordered_json& j) {
    auto& all = j["_WorldGridTileSave"]["_GridTilesForSave"];
    auto withItem = std::find_if(all.begin(), all.end(), [](const auto& r) { return r["_ItemID"] != ""; });
    ASSERT_NE(withItem, all.end());
    (*withItem)["_Bomb_RequiredItem"] = 5;
    rows = all;
  });
  const std::string damaged = Slurp(gridFile);

  Session game(chrony.hostPort(), saves.path());
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(0.5);
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "_Bomb_RequiredItem"));

  // Every tile holds what the file held, the damaged tile's item included.
  int items = 0;
  for (const auto& row : rows) {
    const Vector2Int index{row["_Index"]["x"].get<int>(), row["_Index"]["y"].get<int>()};
    auto* tile = game.Grid()->GetTileByIndex(index);
    ASSERT_NE(tile, nullptr);
    const std::string live = tile->AttachedItem() ? tile->AttachedItem()->Item()->ID : "";
    EXPECT_EQ(live, row["_ItemID"].get<std::string>()) << "tile " << index.x << "," << index.y;
    if (!live.empty()) ++items;
  }
  EXPECT_GT(items, 3) << "the played tiles came back";

  // The untouched original is kept beside the repaired file.
  int kept = 0;
  for (const auto& e : fs::directory_iterator(saves.path()))
    if (e.path().filename().string().starts_with("gridsData.dat.corrupt-")) {
      ++kept;
      EXPECT_EQ(Slurp(e.path()), damaged);
    }
  EXPECT_EQ(kept, 1);
}

}  // namespace
