/*
 * Fills a row of bag icons for one chain. ShowNewGenerator gathers the bags that drop the chain,
 * picks out and sorts the collected ones, then gives each icon a bag, a locked look or nothing.
 * UIGeneratorIcon::Setup is a routine, so an icon may show its loading image for a while before
 * its sprite.
 */
#include "screens/collection/UIGenerator.h"

#include <algorithm>

#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/localization/Localization.h"
#include "screens/collection/CollectionRecord.h"

namespace Collection {

namespace {

// A bag without a level counts as 0 and sorts first.
int LevelOf(const ::Item* bag) { return bag->BagLevel() ? bag->BagLevel()->Level() : 0; }

}  // namespace

void UIGeneratorIcon::OnDestroy() { icon_.Release(); }

engine::Routine UIGeneratorIcon::Setup(const ::Item* item) {
  if (questionMark) questionMark->SetActive(false);
  // False means a load has started, so the loading image stands in for the picture until Done().
  if (!icon_.Begin(item)) {
    if (itemImage) itemImage->gameObject()->SetActive(false);
    if (loadingImage) loadingImage->SetActive(true);
    co_await engine::WaitUntil([this] { return icon_.Done(); });
  }
  if (itemImage) {
    itemImage->SetSprite(icon_.Sprite());
    itemImage->gameObject()->SetActive(true);
  }
  if (loadingImage) loadingImage->SetActive(false);
}

void UIGeneratorIcon::SetupAsLocked() {
  if (questionMark) questionMark->SetActive(true);
  if (itemImage) itemImage->gameObject()->SetActive(false);
  if (loadingImage) loadingImage->SetActive(false);
}

void UIGenerator::ShowNewGenerator(const ::ItemCategory* chain) {
  std::vector<const ::Item*> bags;
  if (bagCategory)
    for (const auto& entry : bagCategory->ItemInCategories())
      if (entry.Item() && entry.Item()->BasicItemCategoryToDrop() == chain) bags.push_back(entry.Item());

  // A chain no bag drops has no generator to show: the row stays out of the way.
  if (bags.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  std::vector<const ::Item*> collected;
  if (const CollectedItemData* record = CollectionRecord::Loaded())
    for (const ::Item* bag : CollectionRecord::Discovered(*record, bagCategory))
      if (bag->BasicItemCategoryToDrop() == chain) collected.push_back(bag);
  // Bags of equal level keep the order in which Discovered returned them.
  std::stable_sort(collected.begin(), collected.end(),
                   [](const ::Item* a, const ::Item* b) { return LevelOf(a) < LevelOf(b); });

  for (std::size_t i = 0; i < generatorsIcons.size(); ++i) {
    UIGeneratorIcon* icon = generatorsIcons[i].get();
    if (!icon) continue;
    if (i >= bags.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->gameObject()->SetActive(true);
    const ::Item* named = bags.front();
    if (i >= collected.size()) {
      icon->SetupAsLocked();
    } else {
      icon->StartRoutine(icon->Setup(collected[i]));
      named = collected[i];
    }
    // Set again for each icon in use, so the last one decides. With three icons and three bags of
    // which two are collected, the third pass names bags.front(); with all three collected it
    // names the highest level.
    if (title) title->SetText(Localization::GetTranslation(named->Name));
  }
}

}  // namespace Collection
