/*
 * Shows the pending win when the panel is enabled, and passes the claim on to the wheel window,
 * which has the reward given.
 */
#include "shop/wheel/ui/UIWheelWinPanel.h"

#include "core/Logger.h"
#include "engine/text/Format.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"

namespace WheelOfFortune::UI {

void UIWheelWinPanel::OnEnable() {
  auto* wheel = WheelOfFortuneController::Instance();
  const WheelOfFortuneReward* reward = wheel ? wheel->GetSpinResultItem() : nullptr;
  if (!reward) {
    Logger::LogError(this, "Winning item is null");
    return;
  }
  if (_itemIconImage) _itemIconImage->SetSprite(reward->Icon);
  const bool skin = reward->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin;
  // For a skin the amount object is hidden and its text emptied; an item with amount 5 reads "x
  // 5".
  if (_itemAmount) _itemAmount->SetActive(!skin);
  if (_itemAmountText) _itemAmountText->SetText(skin ? std::string() : engine::Format("x {0}", reward->Amount));
}

void UIWheelWinPanel::ClaimReward() {
  if (_mainPanel) _mainPanel->ClaimReward();
}

}  // namespace WheelOfFortune::UI
