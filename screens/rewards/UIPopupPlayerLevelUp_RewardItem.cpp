/*
 * Shows one reward on the level-up popup, either a chest or a character that levels up. Awake
 * finds the button that leads back to the merging grid, a setup method picks the picture, and
 * OnPopupClosing uses the button when the popup goes. _LevelRewardPopupType, written by the setup
 * methods, decides whether closing does anything.
 */
#include "screens/rewards/UIPopupPlayerLevelUp_RewardItem.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ui/UIButton.h"

namespace UI {

// The first button of the right type wins. If there is none, the error is logged and the reference
// stays empty, which OnPopupClosing allows for.
void UIPopupPlayerLevelUp_RewardItem::Awake() {
  for (UIButton* button : engine::FindObjectsOfType<UIButton>()) {
    if (button->Type() != UIButtonType::BACK_TO_MERGING_GRID) continue;
    _UIBackToMergingGridButtonRectTransform = button->GetComponent<engine::RectTransform>();
    return;
  }
  Logger::LogError(this, "No UIButton Back to merging grid found");
}

void UIPopupPlayerLevelUp_RewardItem::SetupChestReward(const Rewards::Reward& reward, const Item* item) {
  _Reward = reward;
  _LevelRewardPopupType = LevelRewardPopupType::CURRENCY_CHEST;
  if (_Image) _Image->SetSprite(item ? item->Icon() : nullptr);
  // A chest is shown by its picture alone, so the text object is switched off.
  if (_Text) _Text->gameObject()->SetActive(false);
}

void UIPopupPlayerLevelUp_RewardItem::SetupNPCReward(const ::NPC* npc) {
  _NPCToLevelUp = npc;
  _LevelRewardPopupType = LevelRewardPopupType::NPC_LEVELING_UP;
  if (_Text) {
    _Text->SetText(npc ? npc->Name : "");
    _Text->gameObject()->SetActive(false);
  }
  // A null character matches no entry, so it takes the error path, as does one without an icon;
  // the picture and the arrow are then left as they were.
  auto entry = std::find_if(_NPCIcons.begin(), _NPCIcons.end(), [npc](const NPCIcons& e) { return npc && e.NPC() == npc; });
  if (entry == _NPCIcons.end()) {
    Logger::LogError(this, engine::Format("Not found icon for NPC {0}", npc ? npc->Name : std::string("null")));
    return;
  }
  if (_Image) _Image->SetSprite(entry->Sprite());
  if (_ArrowUp) _ArrowUp->SetActive(true);
}

void UIPopupPlayerLevelUp_RewardItem::Setup(LevelRewardPopupType type, const Rewards::Reward& reward, const ::NPC* npc) {
  _LevelRewardPopupType = type;
  _Reward = reward;
  if (type == LevelRewardPopupType::NPC_LEVELING_UP) {
    _NPCToLevelUp = npc;
    if (_Text) _Text->SetText(npc ? npc->Name : "");
    return;
  }
  // Here the chest's picture is chosen by its currency type, whereas SetupChestReward takes the
  // item's own icon. Without a match the picture stays unchanged.
  auto entry = std::find_if(_ChestCurrencyIcons.begin(), _ChestCurrencyIcons.end(),
                            [&](const ChestCurrenyIcons& e) { return e.Type() == reward.ChestCurrencyType(); });
  if (_Image && entry != _ChestCurrencyIcons.end()) _Image->SetSprite(entry->Icon());
  if (_Text) _Text->gameObject()->SetActive(false);
}

void UIPopupPlayerLevelUp_RewardItem::OnPopupClosing() {
  // A character item stays in place and fades with the popup it belongs to.
  if (_LevelRewardPopupType == LevelRewardPopupType::NPC_LEVELING_UP) return;
  engine::RectTransform* button = _UIBackToMergingGridButtonRectTransform.get();
  auto* picture = _Image ? _Image->GetComponent<engine::RectTransform>() : nullptr;
  // Without the button there is nowhere to send the chest; it simply goes with the popup.
  if (button && picture) {
    engine::GameObject* go = picture->gameObject();
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Popup");
    // The world position is kept through the parent change; the size and scale are then set to
    // match the button.
    picture->SetParent(button, true);
    picture->SetSizeDelta({button->rect().width, button->rect().height});
    picture->SetLocalScale({1, 1, 1});
  }
  // Once under the button, the picture is no longer a child of this item, so it needs its own
  // Destroy call.
  if (_Image) engine::Object::Destroy(_Image->gameObject());
  engine::Object::Destroy(gameObject());
}

}  // namespace UI
