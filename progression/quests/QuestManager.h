#pragma once
// Quests::QuestManager: the current world's whim quests. It starts or resumes them, re-checks them
// against the grid whenever the grid changes, chooses the one quest the merge screen's character
// shows, keeps the single pin, hands quests in, pays their bags and stars and starts the next
// quest of the world's list. Up to three quests are in progress at a time.
#include <memory>
#include <tuple>
#include <vector>

#include "core/Singleton.h"
#include "core/database/content/Quest.h"
#include "core/save/records/QuestProgress.h"
#include "engine/core/Math.h"

class ItemManager;
class UIBag;
struct QuestData;
struct WhimQuestProgressSave;
namespace engine {
class RectTransform;
}

namespace Quests {

class UIQuestGivingInMergingMenu;

class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr int kQuestsInProgress = 3;

  std::shared_ptr<WhimQuestProgress> _PrioritizedWhimQuest;
  std::vector<QuestWithNPC> WhimQuests;

  const std::shared_ptr<WhimQuestProgress>& PrioritizedWhimQuest() const { return _PrioritizedWhimQuest; }

  void OnEnable() override;
  void OnDisable() override;

  // Binds the current world's list and resumes its saved quests (a ready one waits for the next
  // check) or starts the first three, the first pinned. Writes the quest file.
  void InitWorldQuests();
  // Re-evaluates every quest in progress against the grid, marks the tiles and items they want,
  // chooses the prioritized quest and tells the quest giver.
  void OnQuestShouldCheck();
  // Moves the single pin to `whimQuestFromUI` (or clears it), writes the quest file and checks.
  void SetPinnedButton(const std::shared_ptr<WhimQuestProgress>& whimQuestFromUI, bool pinnedValue);
  // Hands a ready quest in: pays its rewards from the give button to the stars counter, completes
  // it, starts the next and checks again. Returns whether it was handed in and the items the
  // caller takes off the grid (in the order they were reserved).
  std::tuple<bool, std::vector<ItemManager*>> OnUserClickedGiveButtonOnWhimSpeech(
      const std::shared_ptr<WhimQuestProgress>& questProgress, engine::RectTransform* giveButtonTransform,
      engine::RectTransform* uiStarsCounter);
  // Completes `record` and appends the next unstarted quest of the world's list: (done, the new
  // record, the completed record, whether the list is exhausted).
  std::tuple<bool, std::shared_ptr<WhimQuestProgress>, std::shared_ptr<WhimQuestProgress>, bool> ManageSetupNewQuest(
      const std::shared_ptr<WhimQuestProgress>& record);
  // Pays each reward in order: a generator bag to the bag bar, stars to the counter.
  void GiveRewardOnGiveButtonClicked(const std::vector<Rewards::Reward>& rewards, engine::Vec3 startPosition,
                                     engine::Vec3 endPosition);
  // The reward popup's bag has landed in `slot`: the slot shows it and pulses.
  void ActionOnQuestRewardItemAnimationMoveEnded(UIBag* slot);

  // A fresh record of `quest` in progress, one wanted-item entry per whim.
  static std::shared_ptr<WhimQuestProgress> NewRecord(const ::Quest* quest, QuestState state);
  // The record in the quest file that stands for `record`: itself, or after a reload of the saves
  // the record of the same quest (none when that quest is no longer in progress).
  std::shared_ptr<WhimQuestProgress> Rebind(const std::shared_ptr<WhimQuestProgress>& record) const;

 private:
  QuestData& Data() const;
  WhimQuestProgressSave& Progress() const;
  UIQuestGivingInMergingMenu* QuestGiver() const;
  void PayBag(const ::Item* bag);
};

}  // namespace Quests
