/*
 * Fills the two kinds of cell in a quest row, each through a Setup that sets the picture and text,
 * marks the cell as set up and activates its object. The wanted-item cell keeps its progress
 * entry, so RefreshCount can later rewrite the count alone. The reward cell picks its picture by
 * reward type and logs what it cannot show.
 */
#include "screens/quests/UIQuestListCells.h"

#include "core/Logger.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/RewardTypeNames.h"
#include "core/save/records/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace Quests {

namespace {
constexpr engine::Color kNoIcon{1, 0, 1, 1};  // a missing picture shows as magenta, as in the editor
}

void UIQuestList_ItemToObtain::Setup(const std::shared_ptr<::WhimProgression>& whim) {
  _WhimProgression = whim;
  const ::Item* item = whim ? whim->Item() : nullptr;
  const engine::SpritePtr icon = item ? item->Icon() : nullptr;
  if (_ItemImage) {
    // The colour is written in both cases, so a cell that was magenta turns white again once its
    // item has an icon.
    _ItemImage->SetColor(icon ? engine::Color::White() : kNoIcon);
    _ItemImage->SetSprite(icon);
  }
  RefreshCount();
  _IsSettedUp = true;
  gameObject()->SetActive(true);
}

void UIQuestList_ItemToObtain::RefreshCount() {
  if (_CountStatusText && _WhimProgression)
    _CountStatusText->SetText(
        engine::Format("{0}/{1}", _WhimProgression->QuantityObtained(), _WhimProgression->QuantityToObtain()));
}

void UIQuestOnListRewardItem::Setup(const Rewards::Reward& reward) {
  _Reward = reward;
  // The count starts hidden and only the currency branch brings it back, so an item reward shows
  // no number while a currency value of 5 reads "+5".
  if (_CountStatusText) _CountStatusText->gameObject()->SetActive(false);
  if (reward.Type() == Rewards::RewardType::CURRENCY) {
    // A currency reward without a currency object is looked up as SOFT; its amount is still shown.
    const CurrencyType type = reward.Currency() ? reward.Currency()->Type : CurrencyType::SOFT;
    if (_CountStatusText) {
      _CountStatusText->gameObject()->SetActive(true);
      _CountStatusText->SetText(engine::Format("+{0}", reward.CurrencyValue()));
    }
    // The first entry with the matching type wins, so a later duplicate has no effect.
    const CurrencyRewardIcons* entry = nullptr;
    for (const auto& icons : _CurrencyRewardIcons)
      if (icons._CurrencyType == type) {
        entry = &icons;
        break;
      }
    if (!entry)
      Logger::LogError(this, engine::Format("No icon setupped for currency reward type {0}", EnumName(type)));
    else if (!entry->_Icon)
      Logger::LogError(this, engine::Format("No icon sprite setted for currency reward type {0}", EnumName(type)));
    else if (_ItemIconImage)
      _ItemIconImage->SetSprite(entry->_Icon);
  } else if (reward.Type() == Rewards::RewardType::ITEM) {
    if (_ItemIconImage && reward.ItemToGive()) _ItemIconImage->SetSprite(reward.ItemToGive()->Icon());
  } else {
    Logger::LogError(this, engine::Format("Reward type {0} not managed by script!", EnumName(reward.Type())));
  }
  // Reached after the logged errors too: a cell without a picture still counts as set up and is
  // shown.
  _IsSettedUp = true;
  gameObject()->SetActive(true);
}

}  // namespace Quests
