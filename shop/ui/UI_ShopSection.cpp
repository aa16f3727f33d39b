/*
 * Binds a section to its title and card generator, sizes the view to its cards and keeps the timed
 * sections' countdowns. Setup stores currentSection, from which the daily deal and flash sale
 * views get their own section type by a cast; their start times come from the shop's save record.
 * Update compares the two and regenerates the cards at zero. A paid refresh goes through the
 * controller's purchase watch and ends in a rebuild of the window.
 */
#include "shop/ui/UI_ShopSection.h"

#include <cmath>

#include "core/ShopActions.h"
#include "core/database/content/ShopSection.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/ui/LayoutGroup.h"
#include "shop/ShopController.h"
#include "shop/ShopSections.h"
#include "shop/ui/UI_ShopItem.h"

namespace {

// The record stays owned by the preferences; callers get a borrowed pointer, or null when there
// are no preferences.
ShopSaveData* Record() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->shopSaveData().get() : nullptr;
}

}  // namespace

void UI_ShopSection::Setup(const ShopSection* section) {
  currentSection = section;
  if (!section) return;
  if (sectionNameText) sectionNameText->SetTextAndOutline(Shop::GetSectionName(*section));
  if (sectionGenerator) {
    engine::Ref<UI_ShopSection> self = this;
    // Set before Generate, so the height is fitted even when the cards are finished during that
    // call.
    sectionGenerator->onGenerated = [self] {
      if (self) self->FitHeight();
    };
    sectionGenerator->Generate(section);
  }
  FitHeight();
}

void UI_ShopSection::FitHeight() {
  if (!content || !rectTransform) return;
  engine::LayoutGroup::ForceRebuildLayoutImmediate(*content);
  engine::LayoutGroup::ForceRebuildLayoutImmediate(*content);
  float height = content->sizeDelta().y;
  // A grid's height is computed from its active cards, rounding the rows up. Seven cards in 3
  // columns give (7 + 2) / 3 = 3 rows, so three cell heights and two gaps plus the padding; no
  // cards give 0 rows and the padding alone.
  if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
    int cards = 0;
    for (int i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->gameObject()->activeSelf()) ++cards;
    const int columns = std::max(1, grid->constraintCount);
    const int rows = (cards + columns - 1) / columns;
    height = grid->padding.top + grid->padding.bottom + rows * grid->cellSize.y +
             std::max(0, rows - 1) * grid->spacing.y;
    content->SetSizeDelta({content->sizeDelta().x, height});
  }
  const engine::Vec2 size = rectTransform->sizeDelta();
  rectTransform->SetSizeDelta({size.x, headerHeight + height});
}

void UI_ShopSectionTimed::Update() {
  if (!TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  // Zero also stands for a missing section or record. No flag stops the calls here, so Regenerate
  // is asked for on each update until the time left is positive again.
  const float remaining = GetRemainingTime();
  if (remaining > 0) {
    if (_timeTextMesh) _timeTextMesh->SetText(ExtensionMethods::GetFormatedTime(remaining));
  } else if (sectionGenerator) {
    sectionGenerator->Regenerate();
  }
}

// Null when no section is bound or it is of another kind; the time methods then return 0.
const ShopSectionDailyDeal* UI_ShopSectionDailyDeal::shopSectionDailyDeal() const {
  return dynamic_cast<const ShopSectionDailyDeal*>(currentSection);
}
ShopDailyDealData* UI_ShopSectionDailyDeal::shopDailyDealData() const {
  ShopSaveData* shop = Record();
  return shop ? shop->shopDailyDealData.get() : nullptr;
}
float UI_ShopSectionDailyDeal::GetRemainingTime() {
  const auto* section = shopSectionDailyDeal();
  const auto* deal = shopDailyDealData();
  if (!section || !deal) return 0;
  return static_cast<float>(Shop::RemainingSeconds(deal->dealGenerationData, section->timeData().TimeInSeconds()));
}
// The full duration less the time left: 3600 seconds with 600 left give 3000. Without a saved deal
// the time left is 0, so the whole duration counts as elapsed.
float UI_ShopSectionDailyDeal::GetElapasedTime() {
  const auto* section = shopSectionDailyDeal();
  return section ? section->timeData().TimeInSeconds() - GetRemainingTime() : 0;
}

const ShopSectionFlashSale* UI_ShopSectionFlashSale::shopSectionFlashSale() const {
  return dynamic_cast<const ShopSectionFlashSale*>(currentSection);
}
ShopFlashSaleData* UI_ShopSectionFlashSale::shopFlashSaleData() const {
  ShopSaveData* shop = Record();
  return shop ? shop->shopFlashSaleData.get() : nullptr;
}
float UI_ShopSectionFlashSale::GetRemainingTime() {
  const auto* section = shopSectionFlashSale();
  const auto* sale = shopFlashSaleData();
  if (!section || !sale) return 0;
  return static_cast<float>(Shop::RemainingSeconds(sale->flashSaleGenerationData, section->timeData().TimeInSeconds()));
}
float UI_ShopSectionFlashSale::GetElapasedTime() {
  const auto* section = shopSectionFlashSale();
  return section ? section->timeData().TimeInSeconds() - GetRemainingTime() : 0;
}

void UI_ShopSectionFlashSale::Setup(const ShopSection* section) {
  // The base must run first, because it sets currentSection, which the cast on the next line
  // reads.
  UI_ShopSection::Setup(section);
  const auto* sale = shopSectionFlashSale();
  if (!sale) return;
  refreshByCurrencyItem = sale->refreshCurrencyShopItem();
  refreshByRewardedItem = sale->refreshRewardItem();
  auto* shop = ShopController::Instance();
  if (refreshForCurrencyButton && refreshByCurrencyItem)
    refreshForCurrencyButton->Setup(shop->CanBuyItem(refreshByCurrencyItem, 0), refreshByCurrencyItem);
  if (refreshForRewardButton && refreshByRewardedItem)
    refreshForRewardButton->Setup(shop->CanBuyItem(refreshByRewardedItem, 0), refreshByRewardedItem);
}

void UI_ShopSectionFlashSale::RefreshForCurrency() { RefreshBy(refreshByCurrencyItem); }
void UI_ShopSectionFlashSale::RefreshForReward() { RefreshBy(refreshByRewardedItem); }

// Shared by both refresh buttons. The watch is placed before the purchase starts, so an
// announcement made during BuyShopItem is not missed; if Watch returns false, nothing is bought.
void UI_ShopSectionFlashSale::RefreshBy(const ShopItem* item) {
  auto* shop = ShopController::Instance();
  const auto* sale = shopSectionFlashSale();
  if (!shop || !item || !sale || !shop->CanBuyItem(item, 0)) return;
  // The section asset outlives this view, which the rebuild after the refresh replaces.
  if (!shop->purchaseWatch().Watch(item->itemID(), [sale] {
        Shop::Refresh(*sale);
        // The window is rebuilt on the new sale: after its drawing, which waits for valid time.
        auto rebuild = [] {
          ShopActions::UpdateShopItems.Invoke();
          UI_ShopItem::PlayBuySound();
        };
        if (TimeManager::Instance)
          TimeManager::Instance->DoWithValidTime(rebuild);
        else
          rebuild();
      }))
    return;
  shop->BuyShopItem(item, 0);
}
