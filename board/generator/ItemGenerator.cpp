/*
 * Puts new items on the world grid in answer to three events: a bag drop, a chest drop and a
 * merge. A bag draws a chain by weight and then an item within it, and a counter on the bag item
 * shifts weight from the basic chain to the rare one until a rare draw resets it. A chest draws
 * from its own currency list. A merge may give a duplicate at once, or an extra item through a
 * routine that can wait for the bomb hint. All paths place through PlaceItem, then save and let
 * the quests check.
 */
#include "board/generator/ItemGenerator.h"

#include <algorithm>
#include <optional>

#include "board/BoardLinks.h"
#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/items/ItemManager.h"
#include "board/tiles/ITileManager.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldSaveRows.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/DropByBagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ItemInCategory.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/PlayerData.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "core/utility/ItemWithWeight.h"
#include "core/utility/OwnRandom.h"
#include "core/utility/ReadOnlyListExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kNoPlace = "NO PLACE ON GRID TO CREATE ITEM. NO EMPTY TILE";

Grids::IWorldGrid* WorldGrid() { return BoardLinks::Current().worldGrid(); }

// The quitting test comes first so that shutdown code does not ask for the singleton. The pointer
// is borrowed from the preferences, so look it up again after a wait instead of keeping it.
PlayerData* Player() {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData().get() : nullptr;
}

// Null while quitting, or when the preferences or the grids save are absent; callers treat that as
// having no save data.
std::shared_ptr<WorldGridTileSave> WorldSave() {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->gridsSave()) return nullptr;
  return prefs->gridsSave()->_WorldGridTileSave;
}

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

std::string NameOf(const Item* item) { return item ? std::string(item->name()) : std::string("null"); }
// Content ids name the broken record in error lines; display names may repeat.
std::string IdOf(const DataAsset* asset) { return asset ? asset->ID : std::string("null"); }

}  // namespace

void ItemGenerator::Awake() {
  if (!_DataContainer) _DataContainer = &LoadedTuning();
}

// Each handler added here needs its matching Remove in OnDestroy, or the events would go on
// calling a destroyed generator.
void ItemGenerator::Start() {
  GameAction::GenerateItemFromBag.Add(this, &ItemGenerator::OnBagShouldDropItem);
  GameAction::ChestShouldDropItem.Add(this, &ItemGenerator::OnChestShouldDropItem);
  GameAction::ItemMergedOnWorldGrid.Add(this, &ItemGenerator::OnItemMergedOnWorldGrid);
}

void ItemGenerator::OnDestroy() {
  GameAction::GenerateItemFromBag.Remove(this, &ItemGenerator::OnBagShouldDropItem);
  GameAction::ChestShouldDropItem.Remove(this, &ItemGenerator::OnChestShouldDropItem);
  GameAction::ItemMergedOnWorldGrid.Remove(this, &ItemGenerator::OnItemMergedOnWorldGrid);
}

// Falls back to the loaded tuning by itself, so it also works before Awake has filled the field.
const DataContainer& ItemGenerator::Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }

// While a bag is forced, its drop gives `item` instead of a weighted draw, and merges give no
// duplicates or extra items. A null item makes CanDropFromBag answer false for that bag.
void ItemGenerator::SetForcedItem(UIBag* uIBag, const Item* item) {
  forcedBag = uIBag;
  forcedItem = item;
}

void ItemGenerator::ClearForcedItems() {
  forcedBag = nullptr;
  forcedItem = nullptr;
}

// The bonus is the growth per basic drop times the count, limited by both the rare cap and the
// basic chance. With growth 2, count 5, cap 8 and basic chance 6, the results go 10, 8, 6. The
// last limit keeps the basic weight from falling below zero once the bonus is subtracted.
float ItemGenerator::CalculateBonusChance(const Item* bagItem) const {
  const float grown = bagItem->RareItemBonusChanceIncrease() * static_cast<float>(bagItem->BasicItemDropCount());
  return std::min(bagItem->BasicItemCategoryToDropChance(), std::min(bagItem->RareItemMaxBonusChanceIncrease(), grown));
}

// `item` is the bag here, not the dropped item: the test asks whether the drawn chain is that
// bag's rare one.
bool ItemGenerator::IsRareItem(const Item* item, const ItemCategory* rareCategory) {
  return item && item->RareItemCategoryToDrop() == rareCategory;
}

// Lucky means the item belongs to the given chain but is not its first entry. In a chain A, B, C,
// dropping B or C is lucky and A is not.
bool ItemGenerator::IsLuckyItem(const Item* item, const ItemCategory* category) {
  if (!item || !category || item->ItemCategory() != category) return false;
  const auto& entries = category->ItemInCategories();
  return entries.empty() || entries.front().Item() != item;
}

// The item is created at the anchored origin of `parent`, which may be a bag or chest rect, and
// only afterwards attached to its tile. SetupItem runs before AttachItem so the tile receives an
// item that already has its data. The template must carry an ItemManager, since the result is used
// without a check.
ItemManager* ItemGenerator::PlaceItem(const Item* item, engine::RectTransform* parent, Grids::ITileManager* tile,
                                      bool isDuplicate, float lifetime) {
  engine::GameObject* go = engine::Instantiate(_ItemTemplate, parent);
  if (auto* rect = go->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  go->transform()->SetLocalScale({1, 1, 1});
  auto* manager = go->GetComponent<ItemManager>();
  manager->SetupItem(item, false, isDuplicate, lifetime);
  manager->SetupSortingLayer();
  tile->AttachItem(manager, true, false);
  return manager;
}

void ItemGenerator::SavePlayer() {
  if (UserPreferences::applicationIsQuitting()) return;
  if (UserPreferences* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
}

void ItemGenerator::SaveGridsFile() { Grids::SaveGrids(); }

void ItemGenerator::GridChanged() {
  if (Grids::IWorldGrid* grid = WorldGrid()) grid->OnGridChanged();
}

// Has three outcomes. One entry without a row for the bag's level gives nullopt for the whole
// chain, even if the other entries have weights. Rows that exist but have no positive chance are
// left out, so the list can be present yet empty. Otherwise it holds the droppable entries with
// their weights. Levels are matched by asset pointer, not by number.
std::optional<std::vector<ItemWithWeight<const Item*>>> ItemGenerator::Candidates(const Item* bagItem,
                                                                                  const ItemCategory* chain,
                                                                                  bool logErrors) const {
  std::vector<ItemWithWeight<const Item*>> candidates;
  for (const ItemInCategory& entry : chain->ItemInCategories()) {
    const auto& rows = entry.DropByBagLevel();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const DropByBagLevel& r) { return r.BagLevel() == bagItem->BagLevel(); });
    if (row == rows.end()) {
      if (logErrors)
        Logger::LogError(this, "No drop chance for the bag's level in " + IdOf(entry.Item()) + " of " + IdOf(chain));
      return std::nullopt;
    }
    if (row->DropChance() > 0) candidates.emplace_back(entry.Item(), row->DropChance());
  }
  return candidates;
}

// Answers ahead of a drop whether the draw could end without an item, and logs nothing while doing
// so. It repeats the weights of OnBagShouldDropItem, so a change to the bonus or the chains has to
// be made in both places.
bool ItemGenerator::CanDropFromBag(const Item* bagItem, const UIBag* uiBag) const {
  if (!bagItem) return false;
  // The first half of the test keeps a null `uiBag` from matching when no bag is forced.
  if (forcedBag && forcedBag.get() == uiBag) return forcedItem != nullptr;
  const float bonus = CalculateBonusChance(bagItem);
  const float basicWeight = bagItem->BasicItemCategoryToDropChance() - bonus;
  const float rareWeight = bagItem->RareItemCategoryToDropChance() + bonus;
  auto gives = [&](const ItemCategory* chain) {
    if (!chain) return false;
    auto candidates = Candidates(bagItem, chain, false);
    return candidates && !candidates->empty();
  };
  // The draw can land on a chain only through a positive weight, and on the first one at a roll of 0.
  if (basicWeight > 0 || basicWeight + std::max(rareWeight, 0.0f) <= 0)
    if (!gives(bagItem->BasicItemCategoryToDrop())) return false;
  // Both reachable chains must be able to give an item, not just one. With weights 84 and 16 both
  // are tested; with 0 and 100 only the rare one is.
  if (rareWeight > 0 && !gives(bagItem->RareItemCategoryToDrop())) return false;
  return true;
}

// `uiBag` may be null: the item then starts at the target tile and no lucky effect is triggered.
void ItemGenerator::OnBagShouldDropItem(const Item* bagItem, UIBag* uiBag) {
  Grids::IWorldGrid* grid = WorldGrid();
  if (!grid || !bagItem || !grid->IsEmptySpaceOnGrid()) return;
  Grids::ITileManager* target = grid->GetRandomEmptyTile();
  if (!target) {
    Logger::LogInfo(this, kNoPlace);
    return;
  }

  const float bonus = CalculateBonusChance(bagItem);
  using Chains = OwnRandom::OwnRandom<const ItemCategory*>;
  // The bonus moves weight between the chains and leaves the sum alone: chances of 90 and 10 with
  // a bonus of 6 become 84 and 16. The log lines below rely on the order, basic first and rare
  // second.
  const std::vector<ItemWithWeight<const ItemCategory*>> chains{
      {bagItem->BasicItemCategoryToDrop(), bagItem->BasicItemCategoryToDropChance() - bonus},
      {bagItem->RareItemCategoryToDrop(), bagItem->RareItemCategoryToDropChance() + bonus}};
  Logger::LogInfo(this, engine::Format("BonusChance = {0}", bonus));
  Logger::LogInfo(this, engine::Format("BasicItemDropCount = {0}", bagItem->BasicItemDropCount()));
  Logger::LogInfo(this, engine::Format("Basic Item Chance = {0}", chains[0].Weight()));
  Logger::LogInfo(this, engine::Format("Rare Item Chance = {0}", chains[1].Weight()));

  const ItemCategory* chain = Chains::GetRandomByWeights(chains, nullptr);
  if (!chain) {
    Logger::LogError(this, "No chain drawn for the bag " + IdOf(bagItem));
    return;
  }
  Logger::LogInfo(this, engine::Format("Random cat: {0}", std::string(chain->name())));
  Logger::LogInfo(this, engine::Format(" Cat item coutns: {0}", static_cast<int>(chain->ItemInCategories().size())));

  const auto candidates = Candidates(bagItem, chain, true);
  if (!candidates) return;

  const bool forced = forcedBag && forcedBag.get() == uiBag;
  const Item* newItem = forced ? forcedItem : OwnRandom::OwnRandom<const Item*>::GetRandomByWeights(*candidates, nullptr);
  // Content whose weights leave nothing to drop must not cost the player a tile or a free drop.
  if (!newItem) {
    Logger::LogError(this, "Nothing to drop from " + IdOf(chain) + " for the bag " + IdOf(bagItem));
    return;
  }

  engine::RectTransform* parent = uiBag ? uiBag->Rect() : nullptr;
  ItemManager* placed = PlaceItem(newItem, parent ? parent : target->RectTransform(), target);
  placed->OnItemSpawned(false, false);
  GameAction::ItemGenerated.Invoke(newItem);

  // The counter follows the drawn chain, not the item, so it also moves on a forced drop. A basic
  // draw takes it from 5 to 6, and a rare draw sets it to 0. This drop's bonus was worked out from
  // the old count.
  if (IsRareItem(bagItem, chain))
    bagItem->BasicItemDropCount(0);
  else
    bagItem->BasicItemDropCount(bagItem->BasicItemDropCount() + 1);

  // Judged by the item's own chain instead of the drawn one, so a forced item from the rare chain
  // can count as lucky too.
  if (uiBag && IsLuckyItem(newItem, bagItem->RareItemCategoryToDrop())) uiBag->OnLuckyDrop();

  BoardLinks::Current().TryAddCollectedItem(newItem);
  GridChanged();
  SavePlayer();
  GameAction::QuestShouldCheck.Invoke();
}

// Works like the bag drop but with a single draw: the chest's entries carry their weights
// directly, without chains, bag levels or a bonus. The number of clicks left on the chest is not
// changed here.
void ItemGenerator::OnChestShouldDropItem(const Item* item, engine::RectTransform* chestRect) {
  Grids::IWorldGrid* grid = WorldGrid();
  if (!grid || !item || !grid->IsEmptySpaceOnGrid()) return;
  Grids::ITileManager* target = grid->GetRandomEmptyTile();
  if (!target) {
    Logger::LogInfo(this, kNoPlace);
    return;
  }

  std::vector<ItemWithWeight<const Item*>> entries;
  for (const auto& entry : item->CurrencyItemWithPercent()) entries.emplace_back(entry.Item(), entry.DropChance());
  const Item* newItem = OwnRandom::OwnRandom<const Item*>::GetRandomByWeights(entries, nullptr);
  Logger::LogInfo(this, engine::Format("RAndom item: {0})", NameOf(newItem)));
  if (!newItem) {
    Logger::LogError(this, "The chest " + IdOf(item) + " has nothing to drop");
    return;
  }

  ItemManager* placed = PlaceItem(newItem, chestRect ? chestRect : target->RectTransform(), target);
  placed->OnItemSpawned(false, false);
  BoardLinks::Current().TryAddCollectedItem(newItem);
  // Only soft currency and energy have a drop sound; other items appear without one from here.
  if (newItem->CurrencyType() == CurrencyType::SOFT)
    PlaySound(_DropSoftCurrenyFromChestSound);
  else if (newItem->CurrencyType() == CurrencyType::ENERGY)
    PlaySound(_DropEnergyCurrenyFromChestSound);
  SavePlayer();
  GameAction::QuestShouldCheck.Invoke();
}

// The duplicate depends on `item` and its chain, the extra item on `prevItem` and its chain.
// Currency items give neither, and a full grid, a forced bag or a player without
// _canDropExtraItems stops both.
void ItemGenerator::OnItemMergedOnWorldGrid(const Item* item, const Item* prevItem, Grids::ITileManager* worldTile) {
  Grids::IWorldGrid* grid = WorldGrid();
  PlayerData* player = Player();
  if (forcedBag || !grid || !grid->IsEmptySpaceOnGrid() || !player || !player->_canDropExtraItems) return;
  if (!item || !worldTile || item->Type() == ItemType::CURRENCY) return;

  const auto [canDuplicate, duplicateChance] =
      item->ItemCategory() ? item->ItemCategory()->CanItemDropDuplicate(item) : std::pair<bool, float>{false, 0.0f};
  const auto [canExtra, extraChance] = prevItem && prevItem->ItemCategory()
                                           ? prevItem->ItemCategory()->CanItemDropExtraItem(prevItem)
                                           : std::pair<bool, float>{false, 0.0f};

  // The duplicate takes precedence: once it is possible, a failed roll ends the handler and the
  // extra item is not tried.
  if (canDuplicate) {
    const float roll = engine::Engine::Current().random.Range(0.0f, 100.0f);
    // The chance is a percentage and a roll equal to it still passes. At a chance of 25, a roll of
    // 25 gives the duplicate and 25.1 does not.
    if (roll > duplicateChance) return;
    const float lifetime = Tuning().DuplicateItem_TimeBeforeDissappear();
    ItemManager* placed = PlaceItem(item, worldTile->RectTransform(), worldTile, true, lifetime);
    placed->OnItemSpawned(false, true);
    // The tile index is handed to the player data before SavePlayer so that the save written next
    // can include it.
    player->OnShouldSaveDuplicate(worldTile->TileIndex());
    SavePlayer();
    SaveGridsFile();
    GameAction::QuestShouldCheck.Invoke();
    return;
  }
  if (canExtra) StartRoutine(ExtraItemDropRoutine(extraChance, prevItem, worldTile));
}

// Runs as a routine because a bomb may have to wait for its hint. Whatever was checked before the
// wait can be out of date after it, so grid, tile and save are looked up or tested again before
// anything is placed.
engine::Routine ItemGenerator::ExtraItemDropRoutine(float chance, const Item* prevItem, Grids::ITileManager* worldTile) {
  const float roll = engine::Engine::Current().random.Range(0.0f, 100.0f);
  if (roll > chance) co_return;
  const Item* newItem = prevItem->ItemCategory()->GetExtraItem(prevItem);
  if (!newItem) co_return;
  // The tile may go away while the bomb hint is open.
  engine::Ref<engine::Component> tileRef(dynamic_cast<engine::Component*>(worldTile));

  if (newItem->Type() == ItemType::BOMB) {
    GameAction::OnBombTutorialPopUpTryShown.Invoke();
    // Passes at once if the hint has been shown before. The player is fetched anew on each test,
    // and a null player keeps the routine waiting.
    co_await engine::WaitUntil([] {
      PlayerData* player = Player();
      return player && player->_BombTutorialShown;
    });
    if (auto save = WorldSave()) {
      const engine::DateTime now =
          TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
      const engine::TimeSpan since =
          StoredTime::Elapsed(StoredTime::SettleTicks(save->Bomb_DateOfLastSpawnTicks, now), now);
      // A bomb still cooling down ends the routine without a substitute item. With a cooldown of
      // 600 seconds, a last spawn 200 seconds ago stops here, while exactly 600 goes on. Without a
      // world save there is no cooldown to test.
      if (since.TotalSeconds() < newItem->BombSpawnCooldownTime()) co_return;
    }
  }

  // The hint was open in between: the player may have filled the emptied tile meanwhile.
  Grids::IWorldGrid* grid = WorldGrid();
  // Must come before any use of `worldTile`, because the raw pointer may dangle after the wait and
  // only tileRef can tell.
  if (!tileRef || !grid) co_return;
  auto* tile = dynamic_cast<Grids::WorldTileManager*>(tileRef.get());
  // If the tile has been filled, a random empty one takes its place, and with none left the drop
  // is given up. `tile` is cast again so that OnBombSpawned later reaches the tile really used.
  if (tile && tile->TileState() != Grids::WorldGridTileState::EMPTY) {
    worldTile = grid->GetRandomEmptyTile();
    if (!worldTile) co_return;
    tile = dynamic_cast<Grids::WorldTileManager*>(worldTile);
  }
  // Read after the possible change of tile, so the save row found below belongs to the tile that
  // gets the item.
  const Vector2Int target = worldTile->TileIndex();

  std::vector<const Item*> requiredCandidates;
  if (newItem->Type() == ItemType::BOMB) {
    // Gathered before PlaceItem, so a bomb that cannot be defused is turned down while the grid is
    // still untouched.
    requiredCandidates = BombRequiredItemCandidates();
    // Without a bag to drop its defusing item a bomb could never be cleared.
    if (requiredCandidates.empty()) {
      Logger::LogError(this, "No bag item can defuse the bomb " + IdOf(newItem));
      co_return;
    }
  }

  ItemManager* placed = PlaceItem(newItem, worldTile->RectTransform(), worldTile);
  if (auto row = Grids::FindWorldSaveRow(target); !row) {
    Logger::LogError(this, "No tile found to save!");
  } else {
    // Both counters are set for any extra item, whatever its type, and start at the item's full
    // amount: a wand with 3 uses begins with 3 left.
    row->_Chest_LeftCountToClick = newItem->Chest_DropCount();
    row->_Wand_LeftCountUse = newItem->Wand_UseCount();
    if (newItem->Type() == ItemType::BOMB) {
      // Dereferencing is valid because an empty candidate list has already ended the routine for
      // bombs.
      const Item* required = *ReadOnlyListExtensions::GetRandom(requiredCandidates);
      row->_Bomb_RequiredItem = required;
      row->_Bomb_HasBomb = true;
      Logger::LogInfo(this, "BOMB REQUIRED ITEM NAME: " + NameOf(required));
      if (tile) tile->OnBombSpawned();
      PlaySound(_BombAppear);
      // The callback may run later than this routine, so it holds the row weakly and skips it if
      // the save has dropped it by then.
      std::weak_ptr<Grids::WorldSaveRow> weakRow = row;
      if (TimeManager::Instance)
        TimeManager::Instance->DoWithValidTime([weakRow] {
          // One reading of the time serves both stamps: the row's cooldown start and the last
          // spawn time that the cooldown test above compares with on the next bomb.
          const std::int64_t now = TimeManager::Instance->GetActualTime().Ticks();
          if (auto r = weakRow.lock()) r->_Bomb_CooldownStartedTimeTicks = now;
          if (auto save = WorldSave()) save->Bomb_DateOfLastSpawnTicks = now;
        });
    } else if (newItem->Type() == ItemType::WAND) {
      UI_Actions::OnWandTutorialTryShown.Invoke();
      BoardLinks::Current().TryAddCollectedItem(newItem);
    }
  }

  // Called only after the save row is filled, so the spawn step can already find the counters and
  // the bomb's required item there.
  placed->OnItemSpawned(false, false);
  SavePlayer();
  SaveGridsFile();
  GameAction::QuestShouldCheck.Invoke();
  GridChanged();
}

// Lists the items that the bags now in the bar can drop at their levels. An item reachable through
// several bags or chains appears several times, which raises its odds in the random pick. Without
// a bar the list is empty, and no bomb is placed.
std::vector<const Item*> ItemGenerator::BombRequiredItemCandidates() const {
  std::vector<const Item*> out;
  UIBags* bar = UIBags::Find();
  if (!bar) return out;
  auto addFrom = [&out](const ItemCategory* chain, int levelIndex) {
    if (!chain || levelIndex < 0) return;
    for (const ItemInCategory& entry : chain->ItemInCategories()) {
      const auto& rows = entry.DropByBagLevel();
      // Rows are picked by position, so they must be in level order starting at level 1: a level 3
      // bag reads rows[2], and an entry with only two rows is skipped.
      if (levelIndex < static_cast<int>(rows.size()) && rows[levelIndex].DropChance() > 0) out.push_back(entry.Item());
    }
  };
  for (const auto& slot : bar->UIItemBags) {
    const Item* bag = slot ? slot->BagItem() : nullptr;
    if (!bag || !bag->BagLevel()) continue;
    const int levelIndex = bag->BagLevel()->Level() - 1;
    addFrom(bag->BasicItemCategoryToDrop(), levelIndex);
    // Uses the plain rare chance without the growing bonus, so a rare chain that only the bonus
    // could open is not counted.
    if (bag->RareItemCategoryToDropChance() > 0) addFrom(bag->RareItemCategoryToDrop(), levelIndex);
  }
  return out;
}

// Draws the energy chain with weight 70 or the soft currency chain with 30, then an item inside
// it. Bags play no part, so the first row's chance is the weight whatever its level, and an entry
// without rows stays in the list with weight 0. Returns null when no chain is drawn.
const Item* ItemGenerator::GetBombMergeItem() const {
  const std::vector<ItemWithWeight<const ItemCategory*>> chains{{_EnergyItemCategory, 70.0f},
                                                                  {_SoftCurrencyItemCategory, 30.0f}};
  const ItemCategory* chain = OwnRandom::OwnRandom<const ItemCategory*>::GetRandomByWeights(chains, nullptr);
  if (!chain) return nullptr;
  std::vector<ItemWithWeight<const Item*>> candidates;
  for (const ItemInCategory& entry : chain->ItemInCategories()) {
    const auto& rows = entry.DropByBagLevel();
    candidates.emplace_back(entry.Item(), rows.empty() ? 0.0f : rows.front().DropChance());
  }
  return OwnRandom::OwnRandom<const Item*>::GetRandomByWeightsGeneric(candidates, false);
}
