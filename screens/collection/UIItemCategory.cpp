/*
 * Lays out one chain over a fixed set of slots in two passes. The first clears the slots, hides
 * those past the chain's end and picks the row's size; the second starts Setup on the slots of
 * items the record holds. Slots it skips keep the question mark from Init.
 */
#include "screens/collection/UIItemCategory.h"

#include <cctype>

#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/localization/Localization.h"
#include "screens/collection/CollectionRecord.h"

namespace Collection {

namespace {

// "FLOWER POTS" -> "Flower pots".
std::string SentenceCase(std::string text) {
  // The cast keeps bytes above 127 within the range tolower accepts.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

float Pick(const UIItemCategory::SizeData& data, int size) {
  return size == 0 ? data.SmallerSize : size == 1 ? data.NormalSize : data.BigSize;
}

}  // namespace

void UIItemCategory::SetSize(Size size) {
  const int which = static_cast<int>(size);
  if (auto* row = categoryHeightData.RectTransform.get()) {
    engine::Vec2 delta = row->sizeDelta();
    delta.y = Pick(categoryHeightData, which);
    row->SetSizeDelta(delta);
  }
  if (auto* area = itemsPlacementSizeData.RectTransform.get()) {
    engine::Vec3 at = area->localPosition();
    area->SetLocalPosition({at.x, Pick(itemsPlacementSizeData, which), 0});
  }
}

void UIItemCategory::ShowNewCategory(const ::ItemCategory* chain) {
  if (!chain) return;
  if (categoryName) categoryName->SetText(SentenceCase(Localization::GetTranslation(chain->Name)));
  for (const auto& slot : items) {
    if (!slot) continue;
    // Slots are shared between pages, so the previous chain's gifts and pictures must go first.
    slot->ResetItem();
    slot->gameObject()->SetActive(true);
  }
  const auto& entries = chain->ItemInCategories();
  for (std::size_t i = 0; i < items.size(); ++i) {
    UIItem* slot = items[i].get();
    if (!slot) continue;
    if (i >= entries.size()) {
      slot->gameObject()->SetActive(false);
      // The size follows from which slots are used. Four items leave slot 4 empty, giving Smaller;
      // six fill it, giving Normal; ten give Normal at slot 4 and then Big at slot 8, where the
      // later call wins.
      if (i == firstIndexInSecondRow) SetSize(Size::Smaller);
      continue;
    }
    if (i == firstIndexInThirdRow) SetSize(Size::Big);
    if (i == firstIndexInSecondRow) SetSize(Size::Normal);
    slot->Init();
  }

  const CollectedItemData* record = CollectionRecord::Loaded();
  // A chain not yet met stops here, with its name and question marks shown.
  if (!record || !CollectionRecord::ContainsCategory(*record, chain) || entries.empty()) return;
  const ::Item* last = entries.back().Item();
  const bool prizeClaimed = CollectionRecord::IsCategoryUnlocked(*record, chain);
  // A chain longer than the row shows the slots it has; the rest stay unlisted.
  for (std::size_t i = 0; i < entries.size() && i < items.size(); ++i) {
    const ::Item* item = entries[i].Item();
    UIItem* slot = items[i].get();
    if (!item || !slot || !CollectionRecord::HoldsItem(*record, item)) continue;
    // Compared by name, as the record does; once the chain's prize is claimed, no slot is the
    // unlocker.
    const bool unlocker = last && item->Name == last->Name && !prizeClaimed;
    slot->StartRoutine(slot->Setup(item, unlocker));
  }
}

}  // namespace Collection
