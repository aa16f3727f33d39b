#include "tests/board/support/BoardFixture.h"

#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "engine/ui/RectTransform.h"

namespace boardtest {

using dbtest::json;

void BoardFixture::SetUp() {
  // Listeners live in shared state, so any left by an earlier test are removed before this board
  // can trigger them.
  GameAction::ClearAll();
  // The entries cover the cases the merge rules tell apart. seed3 has no next item and ends its
  // chain; bag does have one, bag2, although two bags are expected not to merge.
  content.Write("items.json",
                {{"kind", "ItemContainer"},
                 {"ID", "Items"},
                 {"Items",
                  {{{"ID", "seed1"}, {"_MergeItem", "seed2"}, {"_ItemCategory", "plants"}},
                   {{"ID", "seed2"}, {"_MergeItem", "seed3"}, {"_ItemCategory", "plants"}},
                   {{"ID", "seed3"}, {"_ItemCategory", "plants"}},
                   {{"ID", "coin"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "SOFT"}, {"_CurrencyToGive", 5}},
                   {{"ID", "gem"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "HARD"}, {"_CurrencyToGive", 1}},
                   {{"ID", "chest"},
                    {"_Type", "CHEST"},
                    {"_Chest_DropCount", 3},
                    {"_CurrencyItemWithPercent", {{{"_Item", "coin"}, {"_DropChance", 100}}}}},
                   {{"ID", "wand"}, {"_Type", "WAND"}, {"_ItemCategory", "wands"}, {"_Wand_UseCount", 3}, {"_WandCooldownTime", 60}},
                   {{"ID", "bomb"}, {"_Type", "BOMB"}, {"_BombExplosionTime", 1.0}},
                   {{"ID", "bag"}, {"_Type", "BAG"}, {"_MergeItem", "bag2"}},
                   {{"ID", "bag2"}, {"_Type", "BAG"}},
                   {{"ID", "hammer"}, {"_Type", "HALLOWEEN_HAMMER"}}}}});
  json plants = {{"ID", "plants"},
                 {"_ItemInCategories", json::array({{{"_Item", "seed1"}}, {{"_Item", "seed2"}}, {{"_Item", "seed3"}}})}};
  json wands = {{"ID", "wands"}, {"_ItemType", "WAND"}, {"_ItemInCategories", json::array({{{"_Item", "wand"}}})}};
  content.Write("chains.json", {{"kind", "ItemCategoryContainer"}, {"ID", "Chains"}, {"Items", json::array({plants, wands})}});
  // Moves at a speed that ends a return to the tile within a few frames.
  content.Write("tuning.json", {{"kind", "DataContainer"}, {"ID", "Tuning"}, {"_Items_MovingBackLerpSpeed", 2000}});
  // Links the containers by ID. A test that needs other references rewrites this file and then
  // calls UseOwnContent.
  content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                           {"ID", "DatabaseReferences"},
                                           {"_DataContainer", "Tuning"},
                                           {"_ItemContainer", "Items"},
                                           {"_WorldsContainer", "Worlds"}});
  content.Write("worlds.json", {{"kind", "WorldsContainer"},
                                {"ID", "Worlds"},
                                {"Items", json::array({{{"ID", "W1"}, {"Name", "Meadow"}, {"WorldGrid", "meadow"}}})}});
  // Lists the tiles row by row, 5 x 4 = 20 entries, so the tile at (2, 1) is entry 1 * 5 + 2 = 7.
  json layout = json::array();
  for (int y = 0; y < kLayoutHeight; ++y)
    for (int x = 0; x < kLayoutWidth; ++x) layout.push_back({{"_Index", {{"x", x}, {"y", y}}}, {"_State", "EMPTY"}});
  content.Write("grids.json", {{"kind", "WorldGrid"}, {"ID", "meadow"}, {"_Width", kLayoutWidth},
                               {"_Height", kLayoutHeight}, {"_GridTiles", layout}});
  // The folder has to be set before the next line asks for the configuration database.
  t->settings.Set("content.dir", content.contentDir().string());
  db = &ConfigurationDatabase::Get().database();
  tuning = db->Find<DataContainer>("Tuning");
  Grids::TileAndItemTemplates::Register(t->templates, tuning);
  board = engine::GameObject::Create("Board");
  board->AddComponent<engine::RectTransform>()->SetSizeDelta({700, 900});
  board->AddComponent<engine::Canvas>();
  grid = board->AddComponent<FakeWorldGrid>();
  BoardLinks::Current().SetWorldGrid(grid);
  // The world position is dropped; tests compare only the currency and the amount.
  BoardLinks::Current().addCurrencyWithParticle = [this](CurrencyType type, int amount, engine::Vec3) {
    paid.emplace_back(type, amount);
  };
  BoardLinks::Current().tryAddCollectedItem = [this](const Item* item) { collected.push_back(item); };
  // Starts the grid record without rows, so a row exists only for a tile the test creates.
  Rows().clear();
}

// The pointer belongs to the database in use at the time of the call. One taken before
// UseOwnContent does not equal one taken after it.
const Item* BoardFixture::I(const char* id) const { return db->Find<Item>(id); }

// ownContent_ keeps the new database alive, while db and tuning merely point into it. The
// templates are registered a second time because SetUp registered them with the earlier tuning.
void BoardFixture::UseOwnContent() {
  ownContent_ = content.Load();
  db = ownContent_.get();
  tuning = db->Find<DataContainer>("Tuning");
  GameData::Instance()->DatabaseReferences = db->Find<GameWindow::DatabaseReferences>("DatabaseReferences");
  Grids::TileAndItemTemplates::Register(t->templates, tuning);
}

// Returns the saved vector itself, so clearing or extending it changes the save that the tiles
// work with.
std::vector<std::shared_ptr<WorldRow>>& BoardFixture::Rows() {
  return UserPreferences::Instance()->gridsSave()->_WorldGridTileSave->_GridTilesForSave;
}

std::shared_ptr<WorldRow> BoardFixture::Row(int x, int y) {
  return UserPreferences::Instance()->gridsSave()->_WorldGridTileSave->FindRow({x, y});
}

Grids::WorldTileManager* BoardFixture::Tile(int x, int y, WorldGridTileState state) {
  engine::GameObject* go = engine::Instantiate(Grids::TileAndItemTemplates::kWorldTile, board->transform());
  auto* tile = go->GetComponent<Grids::WorldTileManager>();
  tile->_TileIndex = {x, y};
  tile->TileState(state);
  grid->tiles[{x, y}] = tile;
  // An existing row is kept as it is. Making a LOCKED tile where an EMPTY row already stands
  // replaces the tile in the map but leaves the row EMPTY.
  if (!Row(x, y)) Rows().push_back(std::make_shared<WorldRow>(Vector2Int{x, y}, state, "-"));
  return tile;
}

void BoardFixture::Tiles(int w, int h, WorldGridTileState state) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Tile(x, y, state);
}

Grids::WorldTileManager* BoardFixture::At(int x, int y) const {
  auto it = grid->tiles.find({x, y});
  return it == grid->tiles.end() ? nullptr : it->second.get();
}

ItemManager* BoardFixture::NewItem(const char* id, bool duplicate, float lifeLeft) {
  engine::GameObject* go = engine::Instantiate(Grids::TileAndItemTemplates::kItem, board->transform());
  auto* item = go->GetComponent<ItemManager>();
  item->SetupItem(I(id), false, duplicate, lifeLeft);
  item->OnItemSpawned(true, duplicate);
  return item;
}

ItemManager* BoardFixture::Place(const char* id, Grids::ITileManager* tile, bool duplicate, float lifeLeft) {
  ItemManager* item = NewItem(id, duplicate, lifeLeft);
  // Only world tiles have a row in the grid save; another kind of tile, such as a backpack slot,
  // takes the ordinary attach below.
  auto* world = dynamic_cast<Grids::WorldTileManager*>(tile);
  if (world) {
    world->AttachItemWithCustomState(item, WorldGridTileState::ITEM);
    // Only the state and the item id are written, and nothing if the row is missing. Chest and
    // wand counts stay as they were, so a test sets them after Place.
    if (auto row = Row(tile->TileIndex().x, tile->TileIndex().y)) {
      row->_State = WorldGridTileState::ITEM;
      row->_ItemID = id;
    }
  } else {
    tile->AttachItem(item, false, false);
  }
  return item;
}

testsupport::TimeRig BoardFixture::ValidTime() { return testsupport::MakeTimeValid(t); }

}  // namespace boardtest
