#pragma once
// The backpack's panel over the sample world grid: a 3 x 3 backpack whose top row has two open
// slots and a locked one on sale for 5 coins, then a row priced in gems, coins and stars, then a
// last row of coin slots. Balances are a plain map the buy links spend from.
#include <map>
#include <string>

#include "board/backpack/BackpackManager.h"
#include "board/backpack/BackpackMergingGridController.h"
#include "board/backpack/BackpackSlotsBuying.h"
#include "board/builders/BackpackBuilder.h"
#include "tests/board/grids/WorldGridFixture.h"
#include "tests/support/SavedFiles.h"

namespace boardtest {

using Grids::BackpackGridTileState;
using dbtest::json;
using BackpackRow = GridTileForSave<BackpackGridTileState>;

class BackpackFixture : public WorldGridFixture {
 protected:
  BackpackManager* panel = nullptr;
  BackpackMergingGridController* backpack = nullptr;
  std::map<CurrencyType, int> balance;
  int closed = 0;

  void SetUp() override {
    WorldGridFixture::SetUp();
    json tiles = json::array();
    auto slot = [&](int x, int y, const char* state, const char* currency, int price) {
      tiles.push_back({{"_Index", {{"x", x}, {"y", y}}}, {"_State", state}, {"_CurrencyToUnlock", currency},
                       {"_CurrencyCountToUnlock", price}});
    };
    slot(0, 0, "EMPTY", "soft", 1);
    slot(1, 0, "EMPTY", "soft", 1);
    slot(2, 0, "LOCKED", "soft", 5);
    slot(0, 1, "LOCKED", "hard", 3);
    slot(1, 1, "LOCKED", "soft", 7);
    slot(2, 1, "LOCKED", "stars", 2);
    for (int x = 0; x < 3; ++x) slot(x, 2, "LOCKED", "soft", 9);
    content.Write("backpack.json", {{"kind", "BackpackGrid"}, {"ID", "bp"}, {"_Width", 3}, {"_Height", 3}, {"_GridTiles", tiles}});
    content.Write("currencies.json",
                  {{"kind", "CurrencyContainer"},
                   {"ID", "Currencies"},
                   {"Items",
                    {{{"ID", "soft"}, {"Type", "SOFT"}}, {{"ID", "hard"}, {"Type", "HARD"}}, {{"ID", "stars"}, {"Type", "STARS"}}}}});
    content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                             {"ID", "DatabaseReferences"},
                                             {"_DataContainer", "Tuning"},
                                             {"_ItemContainer", "Items"},
                                             {"_WorldsContainer", "Worlds"},
                                             {"_CurrencyContainer", "Currencies"},
                                             {"_BackpackGrid", "bp"}});
    UseOwnContent();
    auto* prefs = UserPreferences::Instance();
    prefs->canSave(true);
    prefs->playerData()->SetupBackpack(db->Find<Grids::BackpackGrid>("bp")->GridTiles(), *prefs->gridsSave());
    BoardLinks::Current().canBuyForCurrency = [this](CurrencyType type, int count) { return balance[type] >= count; };
    BoardLinks::Current().buyForCurrency = [this](CurrencyType type, int count, bool) {
      if (balance[type] < count) return false;
      balance[type] -= count;
      return true;
    };
  }

  // Builds the world grid and the backpack panel over it, set up from the rows.
  void Open() {
    Load();
    panel = Grids::BackpackBuilder::Build(ui->transform(), tuning, [this] { ++closed; });
    backpack = panel->backpackMergingGridController();
    panel->Setup();
    panel->Show(true);
    t.Step();
  }
  BackpackRow& BRow(int x, int y) {
    auto row = UserPreferences::Instance()->gridsSave()->_BackpackGridTileSave->FindRow({x, y});
    EXPECT_TRUE(row) << x << "," << y;
    return *row;
  }
  Grids::BackpackTileManager* S(int x, int y) const {
    return dynamic_cast<Grids::BackpackTileManager*>(backpack->GetTileByIndex({x, y}));
  }
  const Item* StoredOn(int x, int y) const {
    auto* item = S(x, y)->AttachedItem();
    return item ? item->Item() : nullptr;
  }
  // The backpack rows as the grids file holds them now.
  std::shared_ptr<BackpackGridTileSave> SavedBackpack() const {
    auto file = testsupport::ReadSavedFile<GridsSave>(t.dataDir() / "gridsData.dat");
    return file ? file->_BackpackGridTileSave : nullptr;
  }
  bool Logged(const std::string& text) {
    for (const auto& line : t.log().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace boardtest
