/*
 * Shows one pass level's two rewards and pays them out. SetLevelData stores the level, fills
 * pictures and amounts, and sets both claims from the level's record entry. That entry is found by
 * the level's position in the pass, so the record's entries must keep the pass's order. A button
 * click claims the basic reward and the shop item's onBuy the premium one; each handler checks the
 * entry again, gives the reward, marks the entry, saves, and lastly calls the virtual hook through
 * which a row or popup reacts.
 */
#include "minigames/candy/levelpass/BattlePassLevelRewards.h"

#include "core/Logger.h"
#include "core/database/content/BattlePassLevel.h"
#include "core/database/content/Containers.h"
#include "core/database/content/Currency.h"
#include "core/database/content/HalloweenMiniGameSettings.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/Reward.h"
#include "engine/text/Format.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/levelpass/UI_ShopItemBPRewardClaim.h"
#include "progression/currencies/CurrencyManager.h"

namespace Game::MiniGame::Halloween::BattlePass {

using Rewards::RewardType;

// Compares pointers, not contents, so the level must be the very object held by the pass; a copy
// gives -1.
int BattlePassLevelRewards::LevelIndex() const {
  const BattlePassLevelContainer* pass = CandyGame::Pass();
  if (!pass || !_levelData) return -1;
  for (std::size_t i = 0; i < pass->Items.size(); ++i)
    if (pass->Items[i] == _levelData) return static_cast<int>(i);
  return -1;
}

HalloweenMiniGameSave::BattlePassSavedLevel* BattlePassLevelRewards::Entry() const {
  HalloweenMiniGameSave* record = CandyGame::Record();
  const int i = LevelIndex();
  // The negative test comes before the cast, which would turn -1 into a huge index. A record with
  // 3 entries has none for index 3, so that level gets null.
  if (!record || i < 0 || static_cast<std::size_t>(i) >= record->battlePassProgress.size()) return nullptr;
  return record->battlePassProgress[static_cast<std::size_t>(i)].get();
}

void BattlePassLevelRewards::ShowAmount(const engine::Ref<engine::Text>& text, const Rewards::Reward& reward) {
  if (!text) return;
  switch (reward.Type()) {
    case RewardType::ITEM:
    case RewardType::CHEST:
      text->gameObject()->SetActive(true);
      text->SetText(engine::Format("x{0}", reward.CountOfItemsOnBuy()));
      break;
    case RewardType::CURRENCY:
      text->gameObject()->SetActive(true);
      text->SetText(engine::Format("x{0}", reward.CurrencyValue()));
      break;
    // A skin has no count to show. The other cases switch the text on again, so a view can go from
    // a skin to a counted reward.
    case RewardType::SKIN: text->gameObject()->SetActive(false); break;
    default: break;
  }
}

void BattlePassLevelRewards::SetLevelData(const BattlePassLevel* level) {
  _levelData = level;
  if (!level) return;
  if (_basicRewardImage) _basicRewardImage->SetSprite(level->basicRewardIcon);
  if (_premiumRewardImage) _premiumRewardImage->SetSprite(level->premiumRewardIcon);
  ShowAmount(_basicRewardText, level->basicReward);
  ShowAmount(_premiumRewardText, level->premiumReward);

  const int i = LevelIndex();
  const HalloweenMiniGameSave::BattlePassSavedLevel* entry = Entry();
  if (!entry) Logger::LogWarning(this, engine::Format("The record has no pass entry {0}; its rewards cannot be claimed", i));
  // Without an entry the level counts as neither completed nor claimed: the basic button shows but
  // is disabled.
  const bool completed = entry && entry->completed;
  const bool basicClaimed = entry && entry->basicRewardClaimed;
  const bool premiumClaimed = entry && entry->premiumRewardClaimed;

  if (_basicClaimButton) {
    _basicClaimButton->gameObject()->SetActive(!basicClaimed);
    _basicClaimButton->SetInteractable(completed);
  }
  Show(_basicClaimedOverlay, basicClaimed);
  Show(_basicClaimedText, basicClaimed);

  if (UI_ShopItemBPRewardClaim* premium = _premiumClaimButton.get()) {
    premium->gameObject()->SetActive(!premiumClaimed);
    premium->levelCompleted = completed;
    const HalloweenMiniGameSettings* settings = CandyGame::Settings();
    premium->Setup(settings ? settings->rewardedClaimShopItem : nullptr);
    // SetLevelData may run again on the same view. Removing the old subscription first keeps a
    // single one; otherwise one watched ad would call the handler twice.
    if (subscribed_) premium->onBuy.Remove(this, &BattlePassLevelRewards::RewardedAdWatched);
    premium->onBuy.Add(this, &BattlePassLevelRewards::RewardedAdWatched);
    subscribed_ = true;
  }
  Show(_premiumClaimedText, premiumClaimed);
  Show(_premiumClaimedOverlay, premiumClaimed);
  // Numbers start at 1, so index 0 reads "1"; a level outside the pass reads "0".
  if (_levelText) _levelText->SetText(engine::Format("{0}", i + 1));
}

void BattlePassLevelRewards::OnNormalClaimButtonClicked() {
  HalloweenMiniGameSave::BattlePassSavedLevel* entry = Entry();
  // The record decides, not the button's look, so a second click after a claim gives nothing.
  if (!_levelData || !entry || !entry->completed || entry->basicRewardClaimed) return;
  if (const HalloweenMiniGameSettings* settings = CandyGame::Settings())
    CandyGame::PlaySound(settings->basicRewardClaimedAudioClip);
  GiveReward(_levelData->basicReward);
  if (_basicClaimButton) _basicClaimButton->gameObject()->SetActive(false);
  Show(_basicClaimedOverlay, true);
  Show(_basicClaimedText, true);
  // Set before the save, so that the write contains it; otherwise the reward could be claimed
  // again after a restart.
  entry->basicRewardClaimed = true;
  SaveClaim();
  OnBasicClaimed();
}

void BattlePassLevelRewards::RewardedAdWatched() {
  HalloweenMiniGameSave::BattlePassSavedLevel* entry = Entry();
  // onBuy may arrive long after the view was filled, so the entry is read afresh; a repeated event
  // for a claimed reward stops here.
  if (!_levelData || !entry || !entry->completed || entry->premiumRewardClaimed) return;
  if (const HalloweenMiniGameSettings* settings = CandyGame::Settings())
    CandyGame::PlaySound(settings->premiumRewardClaimedAudioClip);
  GiveReward(_levelData->premiumReward);
  if (_premiumClaimButton) _premiumClaimButton->gameObject()->SetActive(false);
  Show(_premiumClaimedOverlay, true);
  Show(_premiumClaimedText, true);
  entry->premiumRewardClaimed = true;
  SaveClaim();
  OnPremiumClaimed();
}

void BattlePassLevelRewards::OnDestroy() {
  // The event was given this object's plain pointer, so it has to be withdrawn before the object
  // goes. The claim button is tested because it may already be gone.
  if (subscribed_ && _premiumClaimButton)
    _premiumClaimButton->onBuy.Remove(this, &BattlePassLevelRewards::RewardedAdWatched);
  subscribed_ = false;
}

void BattlePassLevelRewards::SaveClaim() {
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get())
    screen->SaveProgress();
  else
    CandyGame::SaveRecord();
}

void BattlePassLevelRewards::GiveReward(const Rewards::Reward& reward) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return;
  switch (reward.Type()) {
    case RewardType::ITEM:
    case RewardType::CHEST:
      // A chest reward gives its item, as an item reward does; one received item per write.
      if (!reward.ItemToGive()) {
        engine::Log::Warning("[BattlePass]A pass reward gives items but names none; nothing was given");
        break;
      }
      // Adds the item once per unit, so a count of 3 makes three calls and a count of 0 none.
      for (int i = 0; i < reward.CountOfItemsOnBuy(); ++i) prefs->spawnerData()->AddItem(reward.ItemToGive(), true);
      break;
    case RewardType::CURRENCY:
      if (!reward.Currency()) {
        engine::Log::Warning("[BattlePass]A pass reward pays currency but names none; nothing was paid");
        break;
      }
      if (auto* currencies = Currencies::CurrencyManager::Instance())
        currencies->AddCurrency(reward.Currency()->Type, reward.CurrencyValue());
      break;
    case RewardType::SKIN:
      prefs->skinsData()->TryAddSkin(reward.Skin());
      break;
    default: break;
  }
}

}  // namespace Game::MiniGame::Halloween::BattlePass
