/*
 * Fills the drop view for one bag: works out which found items the bag can give at its level, then
 * spreads them over the prebuilt rows of slots. ShowSpawnerInfo takes its list from
 * DroppableItems, which first counts the lowest item of each drop chain as found and then filters
 * the collection record through DropChance. The last row in use decides which rows show, which
 * background is active and how tall the frame is. Init hands the click callback to the slots.
 */
#include "screens/iteminfo/UISpawnerInfo.h"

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

const ::Item* FirstOf(const ::ItemCategory* chain) {
  return chain && !chain->ItemInCategories().empty() ? chain->ItemInCategories().front().Item() : nullptr;
}

// The chance that a bag of `level` drops `item` from `chain`; 0 where the table has no such level.
float DropChance(const ::ItemCategory* chain, const ::Item* item, int level) {
  const auto& entries = chain->ItemInCategories();
  auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Item() == item; });
  // Levels count from 1, so level 1 reads table[0]. A level below 1 has to leave here, before the
  // subtraction below wraps to a huge unsigned index.
  if (entry == entries.end() || level < 1) return 0;
  const auto& table = entry->DropByBagLevel();
  return static_cast<std::size_t>(level) <= table.size() ? table[static_cast<std::size_t>(level) - 1].DropChance() : 0;
}

void Append(std::vector<const ::Item*>& out, const CollectedItemData& record, const ::ItemCategory* chain, int level) {
  if (!chain || !CollectionRecord::ContainsCategory(record, chain)) return;
  for (const ::Item* item : CollectionRecord::Discovered(record, chain))
    if (DropChance(chain, item, level) != 0) out.push_back(item);
}

}  // namespace

std::vector<const ::Item*> UISpawnerInfo::DroppableItems(const ::Item* bag) {
  std::vector<const ::Item*> out;
  if (!bag) return out;
  // A bag without a level counts as level 0, for which DropChance gives 0, so its list stays
  // empty.
  const int level = bag->BagLevel() ? bag->BagLevel()->Level() : 0;
  const ::ItemCategory* basic = bag->BasicItemCategoryToDrop();
  const ::ItemCategory* rare = bag->RareItemCategoryToDrop();
  // The lowest item of each drop chain always counts as found.
  if (const ::Item* first = FirstOf(basic)) CollectionRecord::TryAddItem(first);
  if (const ::Item* first = FirstOf(rare)) CollectionRecord::TryAddItem(first);
  // Read after the TryAddItem calls, so that the items just counted as found are already in the
  // list on the first opening.
  const CollectedItemData* record = CollectionRecord::Loaded();
  if (!record) return out;
  Append(out, *record, basic, level);
  if (bag->RareItemCategoryToDropChance() != 0) Append(out, *record, rare, level);
  return out;
}

void UISpawnerInfo::Init(ItemCallback callback) {
  for (auto& row : rowsDatas)
    for (auto& slot : row.Items)
      if (slot) slot->Init(callback);
}

void UISpawnerInfo::ShowSpawnerInfo(const ::Item* bag) {
  if (!bag) return;
  const int level = bag->BagLevel() ? bag->BagLevel()->Level() : 0;
  if (titleData.GeneratorName) titleData.GeneratorName->SetText(Localization::GetTranslation(bag->Name));
  if (titleData.GeneratorLevel)
    titleData.GeneratorLevel->SetText(" (" + Localization::GetTranslation(lvlKey) + " " + std::to_string(level) + ")");

  const std::vector<const ::Item*> list = DroppableItems(bag);
  int lastRow = 0;
  for (std::size_t r = 0; r < rowsDatas.size(); ++r)
    for (std::size_t s = 0; s < rowsDatas[r].Items.size(); ++s) {
      UIItemSlot* slot = rowsDatas[r].Items[s].get();
      if (!slot) continue;
      // Slots are numbered across the rows: row 1, slot 2 takes item 1 * 4 + 2 = 6. Items beyond
      // the last slot are not shown.
      const std::size_t i = r * maxItemsInRow + s;
      if (i >= list.size()) {
        slot->gameObject()->SetActive(false);
        continue;
      }
      slot->Setup(list[i]);
      lastRow = static_cast<int>(r);
    }
  // lastRow starts at 0, so the first row stays on even when the list is empty.
  for (std::size_t r = 0; r < rowsDatas.size(); ++r)
    if (rowsDatas[r].Row) rowsDatas[r].Row->SetActive(static_cast<int>(r) <= lastRow);

  for (const auto& background : backgrounds)
    if (background) background->SetActive(false);
  if (!backgrounds.empty()) {
    // Background 0 goes with one row, background 1 with two; when there are more rows than
    // backgrounds, the last background serves.
    const std::size_t which = std::min<std::size_t>(static_cast<std::size_t>(lastRow), backgrounds.size() - 1);
    if (backgrounds[which]) backgrounds[which]->SetActive(true);
  }
  if (auto* frame = adjustFrameData.RectTransform.get()) {
    engine::Vec2 size = frame->sizeDelta();
    size.y = adjustFrameData.HeightAt(lastRow);
    frame->SetSizeDelta(size);
  }
  if (itemImage) itemImage->SetSprite(Collection::ItemIconLoad::IconNow(bag));
  if (auto* audio = AudioController::instance()) audio->UseSound(showSpawnerInfoSound);
}

}  // namespace ItemInfo
