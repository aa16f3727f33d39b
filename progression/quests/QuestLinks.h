#pragma once
// QuestLinks: what the quests and the speech bubble ask of the subsystems assembled above them -
// the reward popup and the item information of the screens, and analytics.
// The game's assembly fills each; one left empty logs an error that names it and does the least
// harm (no popup, no event), so a player's progress is never held up by a missing window.
#include <functional>
#include <string>
#include <vector>

#include "core/save/records/Reward.h"
#include "engine/core/Engine.h"

class Item;
class UIBag;

namespace Quests {

class QuestLinks {
 public:
  static QuestLinks& Current() { return engine::Engine::Current().Service<QuestLinks>(); }

  // The quest reward popup: shows the bag flying into `slot` and calls `arrived` with the slot
  // once its icon lands.
  std::function<void(const Item* bag, UIBag* slot, bool isNewSlot, std::function<void(UIBag*)> arrived)>
      showQuestRewardPopup;
  // The item information strip for an item the player tapped in a speech bubble.
  std::function<void(const Item* item)> showItemInfo;
  // Analytics: a quest handed in from the speech bubble, by its Name.
  std::function<void(const std::string& questName)> onQuestCompleted;

  // Calls `link` with `args`; an empty link logs "<name> link is not filled" and returns false.
  template <class F, class... A>
  static bool Call(const char* name, const F& link, A&&... args) {
    if (!link) {
      LogEmpty(name);
      return false;
    }
    link(std::forward<A>(args)...);
    return true;
  }

 private:
  static void LogEmpty(const char* name);
};

}  // namespace Quests
