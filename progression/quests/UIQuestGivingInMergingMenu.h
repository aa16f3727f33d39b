#pragma once
// Quests::UIQuestGivingInMergingMenu: the quest giver beside the merge grid. After every quest
// check it is told which quest to show (or that the town must be built first); it swaps the
// character after a short delay, lets the speech bubble show the wanted items and plays the
// character's reactions.
#include <memory>
#include <vector>

#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "progression/quests/UINPC.h"
#include "progression/quests/WhimSpeechBubble.h"

class WhimQuestProgress;

namespace Quests {

class UIQuestGivingInMergingMenu : public engine::Component {
 public:
  static constexpr float kFirstShowDelay = 0.1f;

  engine::Ref<UINPC> _SelectedNPC;
  float delayBeforeShow = 0.5f;
  std::vector<engine::Ref<UINPC>> _ListOfNPCTemplateInstance;
  engine::Ref<WhimSpeechBubble> _WhimSpeechBubble;
  std::shared_ptr<WhimQuestProgress> _WhimQuestProgress;
  bool _IsPrioritizedQuestReadyToComplete = false;
  AudioType _OnHalfQuestCompleted = AudioType::Dzwiek_spelnienia_warunku_questa;
  AudioType _HappySound = AudioType::Dzwiek_happy;
  AudioType _ShinySound = AudioType::Dzwiek_shiny;
  bool firstNpcShow = true;
  engine::RoutineHandle delayedShow{};

  UINPC* SelectedNPC() const { return _SelectedNPC.get(); }
  WhimSpeechBubble* whimSpeechBubble() const { return _WhimSpeechBubble.get(); }

  // Every character hidden at once; none selected.
  void BeforeQuestLoad();
  void OnPrioritizedQuestSetted(const std::shared_ptr<WhimQuestProgress>& record, bool ready);
  void ShowBuildCityBubble();
  void ShowNextNPC(UINPC* npc, float delay, bool showCityBuild);
  void HideNpcs(bool hide);
  // The quest was handed in: the character cheers and the bubble hides.
  void OnQuestCompleted();
  // A wanted item became complete: the character shines.
  void OnQuestPartCompleted();

 private:
  engine::Routine DelayedShow(float delay, bool showCityBuild);
  engine::Routine DelayedBubbleChange(float delay);
  UINPC* CharacterFor(const std::shared_ptr<WhimQuestProgress>& record) const;
  void StopPendingShow();
};

}  // namespace Quests
