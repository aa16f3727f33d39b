/*
 * Connects the quests and the player levels to the reward popups. RegisterRewardPopups registers
 * the popup templates and stores one function in each of two links; a later call through a link
 * makes a popup with CreatePopup and passes it the data to show.
 */
#include "screens/rewards/RewardPopupServices.h"

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "progression/levels/LevelLinks.h"
#include "progression/quests/QuestLinks.h"
#include "screens/rewards/RewardPopupTemplates.h"
#include "screens/rewards/UIPopup.h"
#include "screens/rewards/builders/RewardPopupBuilders.h"

namespace UI {

namespace {

// Returns null, after logging the key, both when nothing was instantiated and when the object has
// no UIPopup, so callers must test the result.
UIPopup* CreatePopup(const char* key) {
  engine::GameObject* go = engine::Instantiate(key, nullptr);
  UIPopup* popup = go ? go->GetComponent<UIPopup>() : nullptr;
  if (!popup) {
    engine::Log::Error(std::string("[RewardPopups]The template \"") + key + "\" made no popup");
    return nullptr;
  }
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
  return popup;
}

}  // namespace

void RegisterRewardPopups(engine::Engine& eng) {
  Builders::RegisterRewardPopupTemplates(eng);
  // Assigning replaces whatever function the link held before.
  Quests::QuestLinks::Current().showQuestRewardPopup = [](const Item* bag, UIBag* slot, bool isNewSlot,
                                                          std::function<void(UIBag*)> arrived) {
    UIPopup* popup = CreatePopup(RewardPopupTemplates::QuestReward);
    if (popup) {
      // The callback is moved only in this branch, so it is still intact for the fallback below.
      popup->SetupQuestRewardType(bag, {slot, isNewSlot}, std::move(arrived));
    } else if (arrived) {
      arrived(slot);  // the bag is in its slot already; show it there
    }
  };
  Level::LevelLinks::Current().showLevelUpPopup = [](const std::vector<Rewards::Reward>& rewards,
                                                     const PlayerLevelParameters* level) {
    if (UIPopup* popup = CreatePopup(RewardPopupTemplates::LevelUp)) popup->SetupLevelRewardType(rewards, level);
  };
}

}  // namespace UI
