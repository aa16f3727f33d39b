/*
 * Checks the game's global event hubs and the tags the logger puts before a line. Handlers are
 * added to shared hubs, an announcement calls them in the order they were added, and a handler may
 * take itself off while the announcement is still running. The hubs outlive a test, so the fixture
 * empties them afterwards.
 */
#include <gtest/gtest.h>

#include "core/AudioActions.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/ShopActions.h"
#include "core/UI_Actions.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
// A buy widget removes its handler inside the announcement while others wait for theirs.
struct BuyWidget : Component {
  std::string itemId;
  std::vector<std::string>* log = nullptr;
  void Press() { ShopActions::OnShopItemBought.Add(this, &BuyWidget::OnBought); }
  void OnBought(std::string id) {
    // A widget waiting for another item returns before the removal and so keeps waiting.
    if (id != itemId) return;
    log->push_back(itemId);
    ShopActions::OnShopItemBought.Remove(this, &BuyWidget::OnBought);
  }
};

struct Hubs : ::testing::Test {
  testsupport::TestEngine t;
  // The destructor's body runs before the engine member is destroyed, so the handlers go first.
  ~Hubs() override {
    GameAction::ClearAll();
    ShopActions::ClearAll();
    UI_Actions::ClearAll();
    AudioActions::ClearAll();
  }
};
}  // namespace

TEST_F(Hubs, EventsWithoutHandlersDoNothingAndHandlersRunInOrder) {
  // These three have no handlers yet; the calls just have to return.
  GameAction::GameManagerInitialized();
  UI_Actions::ShowHomeButtons(true);
  AudioActions::SoundsPermissonChanged();
  std::vector<int> order;
  GameAction::QuestShouldCheck.Add([&] { order.push_back(1); });
  GameAction::QuestShouldCheck.Add([&] { order.push_back(2); });
  GameAction::QuestShouldCheck();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  GameAction::ClearAll();
  GameAction::QuestShouldCheck();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(Hubs, EveryWaitingBuyWidgetHearsTheAnnouncementThatRemovesOthers) {
  std::vector<std::string> log;
  std::vector<BuyWidget*> widgets;
  // The "skin" widget stands between the two "pack" ones: the first removal must not make the hub
  // skip a later handler, and "skin" must still be there afterwards.
  for (auto id : {"pack", "skin", "pack"}) {
    auto* w = GameObject::Create(id)->AddComponent<BuyWidget>();
    w->itemId = id;
    w->log = &log;
    w->Press();
  }
  ShopActions::OnShopItemBought(std::string("pack"));
  EXPECT_EQ(log, (std::vector<std::string>{"pack", "pack"}));
  EXPECT_EQ(ShopActions::OnShopItemBought.Count(), 1u);
  ShopActions::OnShopItemBought(std::string("skin"));
  EXPECT_EQ(log.back(), "skin");
  EXPECT_TRUE(ShopActions::OnShopItemBought.Empty());
}

TEST_F(Hubs, LoggerTagsLinesWithTheObjectName) {
  // Not a component: its tag comes from the Name field, while a component is tagged with its
  // object's name.
  struct Asset {
    std::string Name = "Chain";
  } asset;
  auto* grid = GameObject::Create("Grid")->AddComponent<BuyWidget>();
  Logger::LogInfo(grid, "x");
  Logger::LogWarning(&asset, "careful");
  Logger::LogError(grid, "bad");
  Logger::LogInfo("Named", "text");
  Logger::LogTheSame(grid, grid);
  Logger::LogTheSame(grid, &asset);
  auto lines = t.log().Lines();
  auto has = [&](LogLevel level, const std::string& text) {
    for (auto& l : lines)
      if (l.level == level && l.text == text) return true;
    return false;
  };
  EXPECT_TRUE(has(LogLevel::Info, "[Grid]x"));
  EXPECT_TRUE(has(LogLevel::Warning, "[Chain]careful"));
  EXPECT_TRUE(has(LogLevel::Error, "[Grid]bad"));
  EXPECT_TRUE(has(LogLevel::Info, "[Named]text"));
  EXPECT_TRUE(has(LogLevel::Info, "Objects the same True"));
  EXPECT_TRUE(has(LogLevel::Info, "Objects the same False"));
}
