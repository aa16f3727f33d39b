#pragma once
// What the candy game's tests share: the shipped content (with a test's changes) and its candy
// screen built from the game's own templates, valid network time, the save gate open, a player
// with balances and a scripted advertising service; and the taps and reads a player's session
// needs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/sdk/Analytics.h"
#include "minigames/GameRoomServices.h"
#include "minigames/candy/AnimatedCandy.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/HalloweenTutorial.h"
#include "minigames/candy/ObstructorsGrid.h"
#include "minigames/candy/builders/CandyTemplates.h"
#include "progression/currencies/CurrencyManager.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/AdsController.h"
#include "shop/ShopController.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace candytest {

namespace Halloween = Game::MiniGame::Halloween;
using Halloween::HalloweenMiniGameSave;
using Halloween::HalloweenMinigame;
using json = nlohmann::json;

// The shipped candy whose pictures a test's candy borrows.
inline std::string Picture(const std::string& kind) {
  for (const char* shipped : {"candy-red", "candy-green", "candy-blue", "candy-yellow"})
    if (kind == shipped) return kind;
  return "candy-yellow";
}

// A candy definition of a test's own, `w` x `h` tiles, for halloweenItems.json.
inline json CandyKind(const std::string& id, int w, int h) {
  return {{"ID", id}, {"Name", id}, {"size", {{"x", w}, {"y", h}}}, {"image", "icon/candy-yellow"},
          {"lockedSlotImage", "icon/candy-yellow-slot"}, {"unlockedSlotImage", "icon/candy-yellow"}};
}

// A level of a test's own: "tiles" lists the candies as {kind, x, y}; kinds are the shipped
// candies (candy-red 1 x 1, candy-green 1 x 2, candy-blue 2 x 1, candy-yellow 2 x 2), each with
// its own bag slot in order.
inline json Level(const std::string& id, int width, int height, std::vector<std::tuple<std::string, int, int>> candies,
                  const std::string& npc = "npc-mirel") {
  json slots = json::array(), items = json::array();
  for (std::size_t i = 0; i < candies.size(); ++i) {
    const auto& [kind, x, y] = candies[i];
    const float across = static_cast<float>(i) * 100.0f - 200.0f;
    slots.push_back({{"order", i},
                     {"position", {{"x", across}, {"y", 0}, {"z", 0}}},
                     {"rotationAngle", 0},
                     {"imageSize", {{"x", 90}, {"y", 90}}},
                     {"lockedSlotImage", "icon/" + Picture(kind) + "-slot"},
                     {"unlockedSlotImage", "icon/" + Picture(kind)}});
    items.push_back({{"slotIndex", i}, {"tilePosition", {{"x", x}, {"y", y}}}, {"itemData", kind}});
  }
  return {{"ID", id}, {"Name", id}, {"gridSize", {{"x", width}, {"y", height}}}, {"bagSlots", slots}, {"items", items},
          {"npcToShow", npc}};
}

struct CandyWorld {
  testsupport::TestEngine t;
  testsupport::ContentOverride content{t};
  std::optional<testsupport::TimeRig> rig;
  shoptest::FakeAdProvider* ads = nullptr;
  std::unique_ptr<DataContainer> tuning;

  // `levels` replaces the shipped levels (in play order) when given; `tune` edits more content.
  explicit CandyWorld(std::optional<json> levels = std::nullopt,
                      const std::function<void(testsupport::ContentOverride&)>& tune = {}) {
    GameAction::ClearAll();
    ShopActions::ClearAll();
    engine::Analytics().Clear();
    if (levels) {
      content.Edit("halloweenLevels.json", [&](json& j) { j["Items"] = *levels; });
      content.Edit("halloweenSettings.json", [&](json& j) {
        j[0]["normalLevels"] = json::array();
        for (const auto& level : *levels) j[0]["normalLevels"].push_back(level["ID"]);
      });
    }
    if (tune) tune(content);
    rig = testsupport::MakeTimeValid(t);
    GameData::Instance();
    Prefs().canSave(true);
    Prefs().playerData()->FirstSetupCurrency(100, 10, 20);
    Currencies::CurrencyManager::Instance();
    tuning = shoptest::Tuning({{"_maxRewardedPerDay", 30}});
    auto provider = std::make_unique<shoptest::FakeAdProvider>();
    ads = provider.get();
    AdsController::Instance()->SetProvider(std::move(provider));
    AdsController::Instance()->Init(tuning.get());
    ShopController::Instance();
    // The game room's mini-game links (the hub's drops, the candy screen's templates).
    RegisterGameRoomMiniGameServices();
  }
  ~CandyWorld() {
    GameAction::ClearAll();
    ShopActions::ClearAll();
  }

  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  HalloweenMiniGameSave& Record() { return *Prefs().halloweenSaveData(); }
  std::optional<HalloweenMiniGameSave> File() {
    return testsupport::ReadSavedFile<HalloweenMiniGameSave>(t.dataDir() / "halloween.dat");
  }
  void ForgetFile() { std::filesystem::remove(t.dataDir() / "halloween.dat"); }
  int Balance(CurrencyType type) { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(type); }

  // Opens the candy screen as the screen manager does and lets it start; with `skipTutorial` a
  // first play's tutorial popup is closed.
  HalloweenMinigame* Open(bool skipTutorial = true) {
    engine::Instantiate(UI::ScreenTemplates::HalloweenMinigame, nullptr);
    t.Steps(2);
    if (skipTutorial)
      if (auto* tutorial = engine::FindObjectOfType<Halloween::Tutorial::HalloweenTutorial>()) {
        tutorial->ClosePanel();
        t.Steps(2);
      }
    return HalloweenMinigame::Instance.get();
  }
  HalloweenMinigame& Screen() { return *HalloweenMinigame::Instance; }
  // Closes the open screen with its close button's action.
  void Close() {
    if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->CloseMinigame();
    t.Steps(2);
  }

  Halloween::ObstructorsGrid& Pumpkins() { return *Screen()._pumpkinGrid; }
  Halloween::CandyGrid& Candies() { return *Screen()._candyGrid; }
  bool PumpkinAt(int x, int y) { return Pumpkins().IsInsideBoard(x, y) && Pumpkins().GetItem(x, y) != nullptr; }
  // A finger's tap on the middle of tile (x, y) of the board.
  void Tap(int x, int y) {
    const engine::Vec2 local = Pumpkins().GetPositionFromTileIndex(x, y);
    auto* container = Pumpkins()._itemContainer.get();
    const engine::Vec3 world = container->TransformPoint({local.x, local.y, 0});
    TapScreen(engine::RectTransformUtility::WorldToScreenPoint(*container, world));
  }
  void TapScreen(engine::Vec2 screen) {
    engine::Input::Scripted().Tap(screen);
    ASSERT_TRUE(t.StepUntil([] { return engine::Input::Scripted().Idle(); }, 20));
    t.Step();
  }
  // Taps every pumpkin still over the candies, in board order.
  void FreeAllCandies() {
    for (auto* candy : Candies().Candies())
      for (const auto& tile : std::vector<Vector2Int>(candy->_obstructedPositions)) Tap(tile.x, tile.y);
  }
  int CountErrors(const std::string& part = "") {
    int n = 0;
    for (const auto& line : t.log().Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) ++n;
    return n;
  }
  bool Logged(engine::LogLevel level, const std::string& part) {
    for (const auto& line : t.log().Lines())
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Analytics() { return engine::Analytics().Events(); }
  // The rewarded ad is ready; then a press shows it, and WatchAd finishes it.
  void AdReady() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Initialized);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Loaded);
    t.Steps(2);
  }
  void WatchAd() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Finished);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Closed);
    t.RunFor(0.5);
  }
  void CloseAdEarly() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Closed);
    t.RunFor(0.5);
  }
};

}  // namespace candytest
