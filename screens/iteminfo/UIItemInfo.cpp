/*
 * Fills the chain view for one item: its title, the bag that drops its chain, the grid of the
 * chain's items, and a background fitted to the rows used. What the player has discovered comes
 * from the collection record and affects both the choice of bag and how slots are drawn.
 * Everything is set again on each call, since the same view is reused for different chains.
 */
#include "screens/iteminfo/UIItemInfo.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/localization/Localization.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/collection/ItemIconLoad.h"

namespace ItemInfo {

namespace {

using Collection::CollectionRecord;

// A bag can name a chain with a chance of 0, which doesn't count as dropping it.
bool DropsAsBasic(const ::Item* bag, const ::ItemCategory* chain) {
  return bag && bag->BasicItemCategoryToDrop() == chain && bag->BasicItemCategoryToDropChance() > 0;
}
bool DropsAsRare(const ::Item* bag, const ::ItemCategory* chain) {
  return bag && bag->RareItemCategoryToDrop() == chain && bag->RareItemCategoryToDropChance() > 0;
}
int LevelOf(const ::Item* bag) { return bag->BagLevel() ? bag->BagLevel()->Level() : 0; }

}  // namespace

// Prefers discovered bags: those with the chain as basic drop, then those with it as rare drop. If
// neither exists, or no record is loaded, it takes the category's first basic dropper, else its
// first rare one. Null means no bag drops the chain.
const ::Item* UIItemInfo::ChooseGenerator(const ::ItemCategory* bags, const ::ItemCategory* chain) {
  if (!bags || !chain) return nullptr;
  std::vector<const ::Item*> candidates;
  if (const CollectedItemData* record = CollectionRecord::Loaded()) {
    const auto found = CollectionRecord::Discovered(*record, bags);
    for (const ::Item* bag : found)
      if (DropsAsBasic(bag, chain)) candidates.push_back(bag);
    if (candidates.empty())
      for (const ::Item* bag : found)
        if (DropsAsRare(bag, chain)) candidates.push_back(bag);
  }
  if (candidates.empty()) {
    const auto& entries = bags->ItemInCategories();
    auto basic = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return DropsAsBasic(e.Item(), chain); });
    if (basic != entries.end()) {
      candidates.push_back(basic->Item());
    } else {
      auto rare = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return DropsAsRare(e.Item(), chain); });
      if (rare != entries.end()) candidates.push_back(rare->Item());
    }
  }
  const ::Item* best = nullptr;
  // With levels 2, 3, 3 the third bag wins, because >= lets a later equal replace the earlier one.
  // Candidates are never null, as the drop tests reject null, so LevelOf can read them directly.
  for (const ::Item* bag : candidates)
    if (!best || LevelOf(bag) >= LevelOf(best)) best = bag;  // the last of equal levels
  return best;
}

void UIItemInfo::Init(ItemCallback callback) {
  if (generator) generator->Init(std::move(callback));
}

void UIItemInfo::ShowCategoryInfo(const ::Item* item) {
  if (!item) return;
  const ::ItemCategory* chain = item->ItemCategory();
  if (title) title->SetText(Localization::GetTranslation(item->Name));
  const bool currency =
      chain && std::find(coinsEnergyCategories.begin(), coinsEnergyCategories.end(), chain) != coinsEnergyCategories.end();
  // A chain that no bag drops shows no generator rather than a stale one.
  const ::Item* bag = currency ? nullptr : ChooseGenerator(bagsCategory, chain);
  if (generator) {
    generator->gameObject()->SetActive(bag != nullptr);
    if (bag) generator->Setup(bag);
  }

  const CollectedItemData* record = CollectionRecord::Loaded();
  static const std::vector<ItemInCategory> kNone;
  const auto& entries = chain ? chain->ItemInCategories() : kNone;
  int lastRow = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t s = 0; s < rows[r].Slots.size(); ++s) {
      Collection::CategoryPartSlot* slot = rows[r].Slots[s].get();
      if (!slot) continue;
      // With 4 per row and 6 entries, row 1 slot 1 is entry 5 and the last one shown; slot 2 gives
      // 6 and is hidden, leaving lastRow at 1. A row must not hold more than maxItemsInRow slots,
      // or its surplus would repeat the next row's entries.
      const std::size_t i = r * maxItemsInRow + s;
      if (i >= entries.size()) {
        slot->gameObject()->SetActive(false);
        continue;
      }
      const ::Item* shown = entries[i].Item();
      slot->gameObject()->SetActive(true);
      // Without a loaded record every item counts as not held.
      slot->Setup(Collection::ItemIconLoad::IconNow(shown), record && CollectionRecord::HoldsItem(*record, shown),
                  shown == item);
      lastRow = static_cast<int>(r);
    }

  // All are switched off first because the previous chain may have used a different row count.
  for (const auto& background : backgrounds)
    if (background) background->SetActive(false);
  auto* adjusted = adjustSettings.RectTransform.get();
  if (currency) {
    if (coinsEnergyBackground) coinsEnergyBackground->SetActive(true);
    if (adjusted) adjusted->gameObject()->SetActive(false);
  } else {
    if (coinsEnergyBackground) coinsEnergyBackground->SetActive(false);
    if (adjusted) {
      adjusted->gameObject()->SetActive(true);
      const engine::Vec3 at = adjusted->localPosition();
      adjusted->SetLocalPosition({at.x, adjustSettings.HeightAt(lastRow), 0});
    }
    if (!backgrounds.empty()) {
      // More rows than backgrounds fall back to the last one: lastRow 3 with two backgrounds picks
      // index 1.
      const std::size_t which = std::min<std::size_t>(static_cast<std::size_t>(lastRow), backgrounds.size() - 1);
      if (backgrounds[which]) backgrounds[which]->SetActive(true);
    }
  }
  if (auto* audio = AudioController::instance()) audio->UseSound(generatorInfoClickedSound);
}

}  // namespace ItemInfo
