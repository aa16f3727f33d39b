#pragma once
// QuestLinks: what the quests and the speech bubble ask of the subsystems assembled above them -
// the reward popup and the item information of the screens, and analytics. The game's assembly
// fills each; an empty one does the least harm (no popup, no event) and says so in the log.
#include <functional>
#include <string>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

class Item;
class UIBag;

namespace Quests {

class QuestLinks {
 public:
  static QuestLinks& Current() { return engine::Engine::Current().Service<QuestLinks>(); }

  // The quest reward popup: shows the bag flying into `slot` and calls `arrived` with the slot
  // once its icon lands.
  Link<void(const Item* bag, UIBag* slot, bool isNewSlot, std::function<void(UIBag*)> arrived)> showQuestRewardPopup{
      "QuestLinks.showQuestRewardPopup"};
  // The item information strip for an item the player tapped in a speech bubble.
  Link<void(const Item* item)> showItemInfo{"QuestLinks.showItemInfo"};
  // Analytics: a quest handed in from the speech bubble, by its Name.
  Link<void(const std::string& questName)> onQuestCompleted{"QuestLinks.onQuestCompleted"};

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(showQuestRewardPopup);
    visit(showItemInfo);
    visit(onQuestCompleted);
  }
};

}  // namespace Quests
