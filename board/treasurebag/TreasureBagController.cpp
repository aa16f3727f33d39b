/*
 * Turns items into points for the treasure bag meter and full meters into free wheel spins. When a
 * player save is loaded, it decides whether the bag is visible and collects the chains that bags
 * can drop. Those name sets then decide which items are accepted and which count as rare, so the
 * checks reject everything until they are filled. An item's tier gives its points, and adding them
 * updates the record, saves it, redraws the fill and reports a filled meter.
 */
#include "board/treasurebag/TreasureBagController.h"

#include <algorithm>
#include <cctype>

#include "board/items/ItemManager.h"
#include "core/database/GlobalEventManager.h"
#include "core/UI_Actions.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/TreasureBagSettings.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/TreasureBag.h"
#include "engine/core/Log.h"

namespace {

const GameWindow::DatabaseReferences* Root() {
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

// The quitting flag is tested before Instance() is asked for.
UserPreferences* Prefs() { return UserPreferences::applicationIsQuitting() ? nullptr : UserPreferences::Instance(); }

PlayerData* Player() {
  UserPreferences* prefs = Prefs();
  return prefs && prefs->playerData() ? prefs->playerData().get() : nullptr;
}

// Points at the category's own name instead of copying it, so it must not outlive the category.
const std::string* ChainName(const ::Item* item) {
  return item && item->ItemCategory() ? &item->ItemCategory()->Name : nullptr;
}

}  // namespace

const TreasureBagSettings* TreasureBagController::Settings() {
  const auto* root = Root();
  return root ? root->TreasureBagSettings() : nullptr;
}

// Creates the bag record on first use, so null means that no player data is available.
TreasureBag* TreasureBagController::Record() {
  PlayerData* player = Player();
  if (!player) return nullptr;
  if (!player->_TreasureBag) player->_TreasureBag = std::make_shared<TreasureBag>();
  return player->_TreasureBag.get();
}

// The order of the cases matters: disabled settings hide even an unlocked bag, and an unlocked bag
// stays visible whatever world the player is in.
void TreasureBagController::OnPlayerSaveLoaded() {
  const TreasureBagSettings* settings = Settings();
  TreasureBag* bag = Record();
  if (!settings || !settings->IsEnabled()) {
    ShowBag(false);
  } else if (bag && bag->IsUnlocked()) {
    ShowBag(true);
    UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
  } else if (IsCorrectWorld(settings->ShowFromWorld())) {
    ShowBag(true);
    UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
    if (bag) {
      // Saved at once, so later loads take the unlocked case and no longer depend on the world.
      bag->IsUnlocked(true);
      if (UserPreferences* prefs = Prefs()) prefs->SavePlayerData();
    }
  } else {
    ShowBag(false);
  }
  RefreshFill();
  SetupBasicAndRareCategories();
}

// Compares places in the worlds list. If the bag starts at the second world (1), a player in the
// third (2) passes and one in the first (0) does not. A current world not in the list ranks as -1,
// below every listed one.
bool TreasureBagController::IsCorrectWorld(const Worlds::World* world) const {
  const auto* root = Root();
  const PlayerData* player = Player();
  if (!root || !root->WorldsContainer() || !player) return false;
  const auto& worlds = root->WorldsContainer()->Items;
  auto position = [&worlds](const Worlds::World* w) {
    auto it = std::find(worlds.begin(), worlds.end(), w);
    return it == worlds.end() ? -1 : static_cast<int>(it - worlds.begin());
  };
  return position(player->CurrentWorld()) >= position(world);
}

// Rebuilt from nothing, so loading another save leaves no old entries. The sets hold chain names,
// and a chain dropped by several bags appears once.
void TreasureBagController::SetupBasicAndRareCategories() {
  _basicItemCategories.clear();
  _rareItemCategories.clear();
  const auto* root = Root();
  if (!root || !root->ItemContainer()) return;
  for (const ::Item* item : root->ItemContainer()->Items) {
    if (!item || item->Type() != ItemType::BAG) continue;
    if (const ::ItemCategory* basic = item->BasicItemCategoryToDrop()) _basicItemCategories.insert(basic->Name);
    if (const ::ItemCategory* rare = item->RareItemCategoryToDrop()) _rareItemCategories.insert(rare->Name);
  }
}

bool TreasureBagController::CanHandleThatItem(const ItemManager* itemManager) const {
  return itemManager && CanHandleThatItem(itemManager->Item());
}

// Takes BASIC items alone, and of those just the chains that some bag can drop.
bool TreasureBagController::CanHandleThatItem(const ::Item* item) const {
  if (!item || item->Type() != ItemType::BASIC) return false;
  const std::string* chain = ChainName(item);
  return chain && (_basicItemCategories.count(*chain) > 0 || _rareItemCategories.count(*chain) > 0);
}

bool TreasureBagController::IsRareItem(const ItemManager* itemManager) const {
  return itemManager && IsRareItem(itemManager->Item());
}

// A chain that is in both sets counts as rare. The item's type is not tested here.
bool TreasureBagController::IsRareItem(const ::Item* item) const {
  const std::string* chain = ChainName(item);
  return chain && _rareItemCategories.count(*chain) > 0;
}

// Reads the first run of digits: "Rose_03b2" gives 3. The result -1 stands for no digits as well
// as for a run that is too long.
int TreasureBagController::TierOf(const std::string& name) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  auto first = std::find_if(name.begin(), name.end(), digit);
  if (first == name.end()) return -1;
  int tier = 0;
  for (auto it = first; it != name.end() && digit(*it); ++it) {
    // A run of digits longer than any tier table stays out of range instead of overflowing.
    if (tier > 100000) return -1;
    tier = tier * 10 + (*it - '0');
  }
  return tier;
}

int TreasureBagController::GetTierValue(const ItemManager* itemManager, bool isRare) const {
  return itemManager ? GetTierValue(itemManager->Item(), isRare) : 0;
}

int TreasureBagController::GetTierValue(const ::Item* item, bool isRare) const {
  const TreasureBagSettings* settings = Settings();
  if (!item || !settings) return 0;
  int tier = TierOf(item->Name);
  // Just a negative tier falls back to the chain; a name with the number 0 keeps tier 0.
  if (tier < 0 && item->ItemCategory()) {
    // A name without a number (a plain "Rose") counts with the item's level in its chain.
    const auto& entries = item->ItemCategory()->ItemInCategories();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].Item() == item) tier = static_cast<int>(i) + 1;
  }
  const auto& values = isRare ? settings->RareTierValues() : settings->BasicTierValues();
  for (const auto& entry : values)
    if (entry.Tier() == tier) return entry.Value();
  // A tier missing from the table is worth nothing.
  return 0;
}

// The player data is saved while adding the points; the grids are a separate save and are written
// here.
void TreasureBagController::HandleItem(const ItemManager* itemManager) {
  AddTreasureBagPoints(GetTierValue(itemManager, IsRareItem(itemManager)));
  if (UserPreferences* prefs = Prefs()) prefs->SaveGrids();
}

void TreasureBagController::AddTreasureBagPoints(int count) {
  TreasureBag* bag = Record();
  PlayerData* player = Player();
  if (!bag || !player) return;
  const std::vector<int>& maxima = LoadedTuning().treasureBagmaxPoints();
  const int before = bag->Points();
  // Kept from before the loop, which may move on to another maximum; the full-meter test below
  // needs the one that applied when the points arrived.
  const int firstMax = bag->MaxPoints(maxima);
  bag->Points(before + count);
  if (bag->MaxPoints(maxima) <= 0) {
    // A meter without a positive maximum could never be filled; the points wait for content that
    // gives it one instead of granting spins for ever.
    engine::Log::Error("[" + name() + "]The treasure bag has no maximum above 0; its points only add up.");
  } else {
    // One large gain can fill several meters. With maxima of 50 and 100 applying in turn, 40
    // points plus 120 make 160: the first pass leaves 110 and the second 10, for two spins.
    while (bag->Points() >= bag->MaxPoints(maxima)) {
      bag->Points(bag->Points() - bag->MaxPoints(maxima));
      player->_FreeWheelOfFortuneSpins += 1;
      // The index stops at the last entry, so that maximum applies to all later fills.
      if (bag->MaxPointsIndex() < static_cast<int>(maxima.size()) - 1) bag->MaxPointsIndex(bag->MaxPointsIndex() + 1);
    }
  }
  if (UserPreferences* prefs = Prefs()) prefs->SavePlayerData();
  RefreshFill();
  // Uses the sum before the loop, since the stored points have already been reduced. The event
  // fires once per call however many meters were filled, after the data is saved and the fill
  // redrawn.
  if (firstMax > 0 && before + count >= firstMax) {
    if (GlobalEventManager* events = GlobalEventManager::Instance()) events->OnTreasureBagFull.Invoke();
  }
}

// Empty entries in the list are skipped.
void TreasureBagController::ShowBag(bool show) {
  for (const auto& object : nonBounceObjects)
    if (object) object->SetActive(show);
  if (_treasureBagButton) _treasureBagButton->SetActive(show);
}

void TreasureBagController::RefreshFill() const {
  if (!fill) return;
  const TreasureBag* bag = Record();
  const int max = bag ? bag->MaxPoints() : 0;
  // 30 of 120 points fill a quarter. Without a record max is 0, so bag is not dereferenced and the
  // meter shows empty; the clamp covers points beyond the maximum.
  fill->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(bag->Points()) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f);
}
