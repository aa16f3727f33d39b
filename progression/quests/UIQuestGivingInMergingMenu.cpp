/*
 * Decides which character stands beside the grid and when the speech bubble follows it. A new
 * quest or the build-town request selects a character, hides the others at once and starts a
 * routine that waits, shows the character and then fills the bubble. The routines read the
 * selected character, the record and its ready flag from members after the wait, so they use the
 * latest values and not those at the time of the call. At most one routine is pending, held in
 * `delayedShow`; it is stopped before another starts.
 */
#include "progression/quests/UIQuestGivingInMergingMenu.h"

#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Quest.h"
#include "engine/core/GameObject.h"
#include "progression/quests/WhimReadiness.h"

namespace Quests {

namespace {

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace

void UIQuestGivingInMergingMenu::BeforeQuestLoad() {
  for (auto& npc : _ListOfNPCTemplateInstance)
    if (npc) npc->Hide(true);
  // With nothing selected, the next quest cannot match a character already standing there, so it
  // takes the full path through ShowNextNPC.
  _SelectedNPC = nullptr;
}

// Characters are matched by the address of their NPC content object, not by name. The result is
// null for a null record, for a quest no longer in the content and for a quest whose character was
// not built.
UINPC* UIQuestGivingInMergingMenu::CharacterFor(const std::shared_ptr<WhimQuestProgress>& record) const {
  const ::Quest* quest = record ? QuestOf(*record) : nullptr;
  for (const auto& npc : _ListOfNPCTemplateInstance)
    if (npc && quest && npc->NPC() == quest->NPC()) return npc.get();
  return nullptr;
}

void UIQuestGivingInMergingMenu::OnPrioritizedQuestSetted(const std::shared_ptr<WhimQuestProgress>& record, bool ready) {
  _WhimQuestProgress = record;
  _IsPrioritizedQuestReadyToComplete = ready;
  UINPC* npc = CharacterFor(record);
  if (!npc) {
    // A quest whose character is missing still shows its bubble, over the first character.
    Logger::LogWarning(this, "No character for the quest " + (record ? record->_QuestID : std::string()));
    npc = _SelectedNPC ? _SelectedNPC.get() : (_ListOfNPCTemplateInstance.empty() ? nullptr : _ListOfNPCTemplateInstance.front().get());
    if (!npc) return;
  }
  // The character already standing there only changes its bubble; one still waiting for its
  // delayed show is shown afresh, so a second check right after the first cannot cancel it.
  if (npc == _SelectedNPC.get() && npc->npcState() == MergingNPCUIState::SHOWN) {
    StopPendingShow();
    // The slots of the record already on display are refreshed at once; a different record reaches
    // the bubble only after the delay started below.
    if (_WhimSpeechBubble) _WhimSpeechBubble->CheckStateOfItems(_WhimQuestProgress, ready);
    delayedShow = StartRoutine(DelayedBubbleChange(delayBeforeShow));
  } else {
    if (_WhimSpeechBubble) _WhimSpeechBubble->ShowHideCurrentBubble(false);
    ShowNextNPC(npc, delayBeforeShow, false);
  }
}

void UIQuestGivingInMergingMenu::ShowBuildCityBubble() {
  if (_WhimSpeechBubble) _WhimSpeechBubble->ShowHideCurrentBubble(false);
  if (!_SelectedNPC && !_ListOfNPCTemplateInstance.empty()) _SelectedNPC = _ListOfNPCTemplateInstance.front();
  if (!_SelectedNPC) return;
  if (_SelectedNPC->npcState() == MergingNPCUIState::SHOWN) {
    if (_WhimSpeechBubble) _WhimSpeechBubble->ShowBuildCityBubble();
  } else {
    ShowNextNPC(_SelectedNPC.get(), delayBeforeShow, true);
  }
}

void UIQuestGivingInMergingMenu::ShowNextNPC(UINPC* npc, float delay, bool showCityBuild) {
  _SelectedNPC = npc;
  for (auto& other : _ListOfNPCTemplateInstance)
    if (other && other.get() != npc) other->Hide(true);
  // The first show replaces the caller's delay, 0.5 seconds by default, with 0.1 seconds. The flag
  // is then cleared, so later swaps keep the delay they are given.
  if (firstNpcShow) {
    firstNpcShow = false;
    delay = kFirstShowDelay;
  }
  // This test has to come before StopPendingShow, which clears the handle.
  if (delayedShow.IsRunning() && _WhimSpeechBubble) _WhimSpeechBubble->ShowHideCurrentBubble(false);
  StopPendingShow();
  delayedShow = StartRoutine(DelayedShow(delay, showCityBuild));
}

void UIQuestGivingInMergingMenu::StopPendingShow() {
  if (delayedShow.IsRunning()) StopRoutine(delayedShow);
  delayedShow = {};
}

engine::Routine UIQuestGivingInMergingMenu::DelayedShow(float delay, bool showCityBuild) {
  co_await engine::WaitForSeconds(delay);
  if (_SelectedNPC) _SelectedNPC->Show();
  if (!_WhimSpeechBubble) co_return;
  if (showCityBuild)
    _WhimSpeechBubble->ShowBuildCityBubble();
  else
    _WhimSpeechBubble->SetupItemsOnCorrectBubble(_WhimQuestProgress, _IsPrioritizedQuestReadyToComplete, true);
}

// Unlike DelayedShow this leaves the character alone, because it is already shown, and only hands
// the record to the bubble.
engine::Routine UIQuestGivingInMergingMenu::DelayedBubbleChange(float delay) {
  co_await engine::WaitForSeconds(delay);
  if (_WhimSpeechBubble)
    _WhimSpeechBubble->SetupItemsOnCorrectBubble(_WhimQuestProgress, _IsPrioritizedQuestReadyToComplete, true);
}

// Hiding covers every character but keeps the selection, so a later call with false brings back
// the same one.
void UIQuestGivingInMergingMenu::HideNpcs(bool hide) {
  if (!hide) {
    if (_SelectedNPC) _SelectedNPC->Show();
    return;
  }
  for (auto& npc : _ListOfNPCTemplateInstance)
    if (npc) npc->Hide(true);
}

void UIQuestGivingInMergingMenu::OnQuestCompleted() {
  if (_SelectedNPC) _SelectedNPC->PlayAnimation("happy", true);
  PlaySound(_HappySound);
  if (_WhimSpeechBubble) _WhimSpeechBubble->ShowHideCurrentBubble(false);
  if (_SelectedNPC) _SelectedNPC->PlayStarsParticle();
}

void UIQuestGivingInMergingMenu::OnQuestPartCompleted() {
  if (_SelectedNPC) _SelectedNPC->PlayAnimation("shiny", true);
  PlaySound(_OnHalfQuestCompleted);
  PlaySound(_ShinySound);
  if (_SelectedNPC) _SelectedNPC->PlayShineParticle();
}

}  // namespace Quests
