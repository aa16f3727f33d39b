// The links between the game's libraries, as the assembled game fills them: nothing outside the
// list of features still to come is left empty, an empty one says so in the log, and what a
// player does that crosses a link (a tapped coin, a defused bomb) reaches the other side.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/records/CollectedItemData.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "tests/e2e/GameSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

class LinksE2E : public e2e::GameTest {};

int SavedCoins(const fs::path& saves) { return e2e::SavedBalance(saves, CurrencyType::SOFT); }

// Puts `itemId` on the layout tile at `index` of the first world, open to play.
void PlaceOnLayout(testsupport::ContentOverride& content, Vector2Int index, const std::string& itemId) {
  content.Edit("worldGrids.json", [&](nlohmann::json& j) {
    for (auto& tile : j[0]["_GridTiles"])
      if (tile["_Index"]["x"] == index.x && tile["_Index"]["y"] == index.y) {
        tile["_State"] = "ITEM";
        tile["_Item"] = itemId;
      }
  });
}

TEST_F(LinksE2E, TheAssemblyFillsEveryLinkThatNoFeatureStillToComeWaitsFor) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  std::map<std::string, std::string> pending;
  for (const auto& entry : app::PendingLinks()) pending[entry.link] = entry.feature;

  std::set<std::string> seen;
  app::ForEachGameLink([&](const LinkBase& link) {
    seen.insert(link.name());
    const bool listed = pending.count(link.name()) > 0;
    if (listed)
      EXPECT_FALSE(link.filled()) << link.name() << " is filled now: take it off the pending list";
    else
      EXPECT_TRUE(link.filled()) << link.name() << " is empty in the assembled game";
  });
  for (const auto& [link, feature] : pending) {
    EXPECT_TRUE(seen.count(link)) << "the pending list names " << link << ", which no link record has";
    EXPECT_FALSE(feature.empty()) << link;
  }
  for (const auto& line : game.t.log().Lines())
    EXPECT_FALSE(line.level == engine::LogLevel::Error && line.text.rfind("Link ", 0) == 0) << line.text;
}

TEST_F(LinksE2E, AnEmptyLinkCalledInTheAssembledGameIsOneErrorNamingIt) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  BoardLinks& board = BoardLinks::Current();
  board.addHalloweenCurrency = nullptr;  // as if the candy game had not been wired
  // Whichever link still waits for its feature stands for all of them; with none left, one the
  // report is told about.
  app::PendingLink waiting{"LinksE2E.waiting", "feature still to come"};
  if (!app::PendingLinks().empty())
    waiting = app::PendingLinks().front();
  else
    game.t->Service<LinkReport>().pending[waiting.link] = waiting.feature;
  for (int i = 0; i < 3; ++i) {
    board.AddHalloweenCurrency();
    LinkReport::ReportEmpty(waiting.link);
  }
  int errors = 0, warnings = 0;
  for (const auto& line : game.t.log().Lines()) {
    if (line.level == engine::LogLevel::Error && line.text.find("BoardLinks.addHalloweenCurrency") != std::string::npos)
      ++errors;
    if (line.level == engine::LogLevel::Warning &&
        line.text.find(waiting.link + " waits for the " + waiting.feature) != std::string::npos)
      ++warnings;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(warnings, 1) << "a link the pending list names is a known gap, not a wiring fault";
}

// Taps the item on `tile` as a player uses a coin or a hammer: the first tap selects it, a
// double tap on the selected item uses it.
void UseOnBoard(Session& game, Grids::WorldTileManager& tile) {
  auto& input = engine::Input::Scripted();
  for (int tap = 0; tap < 3; ++tap) {
    input.Tap(*tile.TileObject());
    input.Wait(4);
  }
  ASSERT_TRUE(game.t.StepUntil([&] { return input.Idle(); }, 100));
  game.t.RunFor(1);
}

TEST_F(LinksE2E, ACoinAndAHammerUsedOnTheBoardPayIntoTheirSaveFiles) {
  const Vector2Int coinTile{0, 0}, hammerTile{0, 1};
  Session game(ntp.hostPort(), saves.path(), [&](testsupport::ContentOverride& content) {
    PlaceOnLayout(content, coinTile, "coins-1");
    PlaceOnLayout(content, hammerTile, "hammer-1");
  });
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  auto* coin = dynamic_cast<Grids::WorldTileManager*>(game.Grid()->GetTileByIndex(coinTile));
  auto* hammer = dynamic_cast<Grids::WorldTileManager*>(game.Grid()->GetTileByIndex(hammerTile));
  ASSERT_TRUE(coin && coin->AttachedItem() && hammer && hammer->AttachedItem());
  ASSERT_EQ(coin->AttachedItem()->Item()->ID, "coins-1");
  ASSERT_EQ(hammer->AttachedItem()->Item()->ID, "hammer-1");
  const int pays = coin->AttachedItem()->Item()->CurrencyToGive();
  const int before = SavedCoins(saves.path());
  ASSERT_GE(before, 0);

  UseOnBoard(game, *coin);
  EXPECT_EQ(coin->TileState(), Grids::WorldGridTileState::EMPTY) << "a used coin leaves its tile";
  EXPECT_EQ(SavedCoins(saves.path()), before + pays);

  UseOnBoard(game, *hammer);
  EXPECT_EQ(hammer->TileState(), Grids::WorldGridTileState::EMPTY);
  using Game::MiniGame::Halloween::HalloweenMiniGameSave;
  EXPECT_EQ(e2e::ReadSave<HalloweenMiniGameSave>(saves.path(), "/halloween.dat").halloweenCurrencyCount, 1);
}

TEST_F(LinksE2E, AMergeResultIsRecordedInTheCollectionBook) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  auto [from, to] = e2e::EqualPair(*game.Grid());
  ASSERT_NE(from, nullptr);
  const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
  engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
  ASSERT_TRUE(game.t.StepUntil([&] { return to->AttachedItem() && to->AttachedItem()->Item() == merged; }, 600));
  game.t.RunFor(1);
  std::vector<std::string> listed;
  for (const auto& chain : e2e::ReadSave<CollectedItemData>(saves.path(), "/collectedItemData.dat").collection)
    for (const auto& item : chain->Items) listed.push_back(item->ItemID);
  EXPECT_NE(std::find(listed.begin(), listed.end(), merged->ID), listed.end()) << merged->ID;
}

// A bomb with its defusing item next to it, as a player can find a saved game: the item dropped
// on the bomb turns it into an energy or coin item and nothing around it is blown away.
TEST_F(LinksE2E, ABombDefusedWithItsItemLeavesACurrencyItemAndNoExplosion) {
  const Vector2Int bombTile{0, 0};
  const Vector2Int itemTile{1, 1};  // flowers-1 in the first world's layout
  auto tune = [](testsupport::ContentOverride& content) {
    // Long enough that only a defuse, never the fuse, can end it during the test.
    content.Edit("items.json", [](nlohmann::json& j) {
      for (auto& item : j["Items"])
        if (item["ID"] == "bomb-1") item["_BombExplosionTime"] = 600.0;
    });
  };
  {
    Session first(ntp.hostPort(), saves.path(), tune);
    ASSERT_TRUE(first.t.StepUntil([&] { return first.Ready(); }, 4000));
    first.t.RunFor(1);
    first.t->RequestQuit();
    first.t.Step();
  }
  e2e::EditSave(saves.path(), "/gridsData.dat", [&](nlohmann::ordered_json& grids) {
    for (auto& row : grids["_WorldGridTileSave"]["_GridTilesForSave"])
      if (row["_Index"]["x"] == bombTile.x && row["_Index"]["y"] == bombTile.y) {
        row["_State"] = static_cast<int>(Grids::WorldGridTileState::ITEM);
        row["_ItemID"] = "bomb-1";
        row["_Bomb_HasBomb"] = true;
        row["_Bomb_RequiredItem"] = "flowers-1";
      }
  });

  Session game(ntp.hostPort(), saves.path(), tune);
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(0.5);
  auto* grid = game.Grid();
  auto* bomb = dynamic_cast<Grids::WorldTileManager*>(grid->GetTileByIndex(bombTile));
  auto* item = dynamic_cast<Grids::WorldTileManager*>(grid->GetTileByIndex(itemTile));
  ASSERT_NE(bomb, nullptr);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(bomb->AttachedItem(), nullptr);
  ASSERT_EQ(bomb->AttachedItem()->Item()->ID, "bomb-1");
  ASSERT_NE(item->AttachedItem(), nullptr);
  ASSERT_EQ(item->AttachedItem()->Item()->ID, "flowers-1");
  std::map<std::string, std::string> others;
  auto othersNow = [&] {
    std::map<std::string, std::string> out;
    for (auto* tile : grid->GetAllTiles()) {
      if (tile == bomb || tile == item) continue;
      const auto index = tile->TileIndex();
      out[std::to_string(index.x) + "," + std::to_string(index.y)] =
          tile->AttachedItem() ? tile->AttachedItem()->Item()->ID : "-";
    }
    return out;
  };
  others = othersNow();

  engine::Input::Scripted().Drag(*item->TileObject(), *bomb->TileObject(), 8);
  ASSERT_TRUE(game.t.StepUntil([] { return engine::Input::Scripted().Idle(); }, 100));
  game.t.RunFor(1);

  ASSERT_NE(bomb->AttachedItem(), nullptr) << "the bomb's tile keeps what the defuse left";
  const ::Item* left = bomb->AttachedItem()->Item();
  EXPECT_EQ(left->Type(), ItemType::CURRENCY) << left->ID;
  EXPECT_TRUE(left->CurrencyType() == CurrencyType::ENERGY || left->CurrencyType() == CurrencyType::SOFT) << left->ID;
  EXPECT_EQ(item->TileState(), Grids::WorldGridTileState::EMPTY) << "the defusing item is used up";
  EXPECT_EQ(othersNow(), others) << "nothing around the bomb was blown away";
  const GridsSave saved = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(e2e::SavedItemAt(saved, bombTile), left->ID);
  for (const auto& row : saved._WorldGridTileSave->_GridTilesForSave)
    EXPECT_FALSE(row->_Bomb_HasBomb) << row->_Index.x << "," << row->_Index.y;
  EXPECT_FALSE(game.t.log().Contains(engine::LogLevel::Error, "Could not get bomb merge result item"));
}

}  // namespace
