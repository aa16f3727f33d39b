#include "screens/collection/UIItem.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/records/CurrencyType.h"
#include "progression/currencies/CurrencyManager.h"
#include "screens/collection/CollectionRecord.h"

namespace Collection {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void PlaySound(AudioType type) {
  if (auto* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace

void UIItem::WireButton() {
  if (!button) return;
  engine::Ref<UIItem> self(this);
  button->onClick.Add([self] {
    if (self) self->OnClick();
  });
}

void UIItem::OnDestroy() { icon_.Release(); }

void UIItem::ResetItem() {
  SetActive(itemBackground, false);
  if (image) image->gameObject()->SetActive(false);
  SetActive(loadingImage, false);
  SetActive(standardGift, false);
  SetActive(finalGift, false);
  SetActive(questionMark, true);
  if (button) button->SetInteractable(false);
}

void UIItem::Init() {
  if (image) image->SetSprite(nullptr);
  SetActive(questionMark, true);
}

engine::Routine UIItem::Setup(const ::Item* item, bool isCategoryUnlocker) {
  SetActive(questionMark, false);
  item_ = item;
  isCategoryUnlocker_ = isCategoryUnlocker;
  if (item && giftPrizeText) giftPrizeText->SetText("+" + std::to_string(item->UnlockedPrize()));
  const ::ItemCategory* chain = item ? item->ItemCategory() : nullptr;
  if (chain && finalPrizeText) finalPrizeText->SetText("+" + std::to_string(chain->UnlockedPrize()));
  if (!icon_.Begin(item)) {
    SetActive(itemBackground, false);
    if (image) image->gameObject()->SetActive(false);
    SetActive(loadingImage, true);
    co_await engine::WaitUntil([this] { return icon_.Done(); });
  }
  if (image) image->SetSprite(icon_.Sprite());
  SetActive(loadingImage, false);
  const CollectedItemData* record = CollectionRecord::Loaded();
  const bool claimed = record && CollectionRecord::IsItemUnlocked(*record, item);
  // The chain's last item pays the chain's gift in place of its own: one gift shows, not the
  // coins' under the gems'.
  SetActive(standardGift, !claimed && !isCategoryUnlocker);
  // A found item's slot shows its gift (or, claimed, the item), never the mark of one not found.
  SetActive(questionMark, false);
  if (button) button->SetInteractable(!claimed);
  SetActive(itemBackground, claimed);
  if (image) image->gameObject()->SetActive(claimed);
  SetActive(finalGift, !claimed && isCategoryUnlocker);
}

void UIItem::OnClick() {
  if (!item_) return;
  SetActive(standardGift, false);
  SetActive(questionMark, false);
  if (button) button->SetInteractable(false);
  // Paid only when this tap is what claimed it: a book opened twice cannot pay twice. Either
  // way the slot now shows the item as claimed.
  const bool claimedNow = CollectionRecord::UnlockedItem(item_);
  SetActive(itemBackground, true);
  if (image) image->gameObject()->SetActive(true);
  if (!claimedNow) {
    SetActive(finalGift, false);
    return;
  }
  const engine::Vec3 from = image ? image->transform()->position() : transform()->position();
  auto* currencies = Currencies::CurrencyManager::Instance();
  if (isCategoryUnlocker_ && CollectionRecord::UnlockedCategory(item_)) {
    const ::ItemCategory* chain = item_->ItemCategory();
    if (currencies && chain) currencies->AddCurrencyWithParticle(CurrencyType::HARD, chain->UnlockedPrize(), from);
    SetActive(finalGift, false);
    isCategoryUnlocker_ = false;
    PlaySound(hardCurencyGiftClickSound);
    return;
  }
  SetActive(finalGift, false);
  isCategoryUnlocker_ = false;
  if (currencies) currencies->AddCurrencyWithParticle(CurrencyType::SOFT, item_->UnlockedPrize(), from);
  PlaySound(softCurencyGiftClickSound);
}

}  // namespace Collection
