/*
 * Decides which tutorial is due and passes it to the scripts through the ShowTutorial event. A
 * start puts the type in pending_ and raises the event; a script's accepted TryShowTutorial call
 * takes it out again and creates the background; ComepleteTutorial records the end, saves, and
 * starts the chained tutorial or reports that it cannot run. Start must fill gaps in the saved
 * completions before SetupTutorial reads them, as the last completion decides what comes next.
 */
#include "screens/tutorial/TutorialManager.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/GameEnums.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialController.h"
#include "shop/AnalyticsController.h"

// The event shares its name with TryStartTutorial but runs SetupTutorial, the resume after
// loading.
void TutorialManager::OnEnable() { GameAction::TryStartTutorial.Add(this, &TutorialManager::SetupTutorial); }

void TutorialManager::OnDisable() { GameAction::TryStartTutorial.Remove(this, &TutorialManager::SetupTutorial); }

// Fields that Entry lacks keep their defaults, so an entry made this way has an empty background
// template and gets no background.
void TutorialManager::Register(TutorialType type, Entry entry) {
  TutorialManagerData data;
  data.tutorialType = type;
  data.markStart = entry.marksStart;
  data.playNextAfterComplete = entry.next.has_value();
  if (entry.next) data.nextTutorial = *entry.next;
  Register(data);
}

// Keeps one entry per type, replaced in place. Adding a new one may move the vector's storage, so
// pointers from Find must not be held across a call.
void TutorialManager::Register(TutorialManagerData entry) {
  for (auto& existing : tutorialManagerData)
    if (existing.tutorialType == entry.tutorialType) {
      existing = std::move(entry);
      return;
    }
  tutorialManagerData.push_back(std::move(entry));
}

const TutorialManagerData* TutorialManager::Find(TutorialType type) const {
  for (const auto& entry : tutorialManagerData)
    if (entry.tutorialType == type) return &entry;
  return nullptr;
}

// A missing database or data container counts as tutorials being on.
bool TutorialManager::TutorialsOn() {
  const auto* root = GameData::Instance()->DatabaseReferences;
  return !root || !root->DataContainer() || root->DataContainer()->showTutorial();
}

// An accepted TryShowTutorial already ends the pending state, so a running tutorial is usually not
// pending; TryStartTutorial therefore checks IsRunning as well.
bool TutorialManager::IsPending(TutorialType type) const {
  return std::find(pending_.begin(), pending_.end(), type) != pending_.end();
}

bool TutorialManager::HasEnabledScript(TutorialType type) const {
  for (TutorialController* script : engine::FindObjectsOfType<TutorialController>())
    if (script->tutorialType() == type && script->isActiveAndEnabled()) return true;
  return false;
}

void TutorialManager::OpenGateAndSaveAll(std::optional<TutorialType> endActionOf) {
  UserPreferences& prefs = *UserPreferences::Instance();
  // The gate opens first, or the closed gate would hold back the writes that follow.
  prefs.canSave(true);
  prefs.SaveAll();
  if (endActionOf) GameAction::InvokeTutorialEndAction.Invoke(*endActionOf);
}

void TutorialManager::ShowDueTutorial(TutorialType type, bool saveLoaded, std::optional<TutorialType> endActionOf) {
  // A tutorial that nothing would run would leave the gate closed for the rest of the game.
  const TutorialManagerData* entry = Find(type);
  if (!entry || entry->completed() || !HasEnabledScript(type)) {
    engine::Log::Warning(std::string("[TutorialManager]Tutorial ") + EnumName(type) +
                         " is due but cannot run here; the game carries on without it");
    OpenGateAndSaveAll(endActionOf);
    return;
  }
  // Listed before the event, because a script may call TryShowTutorial from inside it; the other
  // order would leave the type pending after it was accepted.
  if (!IsPending(type)) pending_.push_back(type);
  GameAction::ShowTutorial.Invoke(type, saveLoaded);
}

void TutorialManager::Start() { CompleteLinksTheSaveWentPast(); }

void TutorialManager::CompleteLinksTheSaveWentPast() const {
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->tutorialSaveData()) return;
  auto& ids = prefs->tutorialSaveData()->_completedTutorialsIds;
  // Repeats until a pass adds nothing, since one filled link can expose the one before it. With A
  // to B to C registered in that order and only C saved, the first pass gives B, C and the second
  // A, B, C. It ends because a name already present is not inserted again.
  for (bool changed = true; changed;) {
    changed = false;
    for (const TutorialManagerData& entry : tutorialManagerData) {
      if (!entry.playNextAfterComplete) continue;
      const std::string name = EnumName(entry.tutorialType);
      // Searched anew for each entry, because an insert invalidates iterators into the list.
      const auto next = std::find(ids.begin(), ids.end(), EnumName(entry.nextTutorial));
      if (next == ids.end() || std::find(ids.begin(), ids.end(), name) != ids.end()) continue;
      // Before the one that follows it, so the latest completion still decides what comes next.
      ids.insert(next, name);
      engine::Log::Info("[TutorialManager]" + name + " counts as completed: this save completed " +
                        EnumName(entry.nextTutorial) + ", which follows it");
      changed = true;
    }
  }
}

// Cases are tried in order: tutorials off, a new game, a tutorial recorded as started, then the
// latest completion. A new game returns with the save gate untouched.
void TutorialManager::SetupTutorial() {
  UserPreferences& prefs = *UserPreferences::Instance();
  if (!TutorialsOn()) {
    prefs.canSave(true);
    // Normally completing the Chest tutorial sets this; with tutorials off it would stay unset.
    prefs.playerData()->_canDropExtraItems = true;
    prefs.SavePlayerData();
    return;
  }
  const TutorialSaveData& tutorials = *prefs.tutorialSaveData();
  // A new game: the merge screen starts the first tutorial itself.
  if (tutorials._completedTutorialsIds.empty()) return;
  if (!tutorials.startedTutorial.empty()) {
    const auto started = ParseEnumName<TutorialType>(tutorials.startedTutorial);
    if (started) {
      ShowDueTutorial(*started, true, std::nullopt);
      return;
    }
    engine::Log::Warning("[TutorialManager]The saved started tutorial '" + tutorials.startedTutorial +
                         "' is unknown; it is ignored");
  }
  // The most recent completion that this game still knows decides what follows it.
  const TutorialManagerData* last = nullptr;
  // Walks from the newest completion back, skipping names that do not parse or have no entry. With
  // A, B and an unknown name saved, B decides.
  for (auto it = tutorials._completedTutorialsIds.rbegin(); it != tutorials._completedTutorialsIds.rend() && !last; ++it)
    if (const auto type = ParseEnumName<TutorialType>(*it)) last = Find(*type);
  if (!last) {
    OpenGateAndSaveAll(std::nullopt);
    return;
  }
  if (!last->playNextAfterComplete) {
    OpenGateAndSaveAll(last->tutorialType);
    return;
  }
  // The finished type goes along so that its end action is still raised if the next tutorial
  // cannot run.
  ShowDueTutorial(last->nextTutorial, true, last->tutorialType);
}

bool TutorialManager::TryStartTutorial(TutorialType tutorialType) {
  const TutorialManagerData* entry = Find(tutorialType);
  if (!entry || entry->completed()) return false;
  // A second request while it waits for its start or runs would stack a second copy of it.
  if (IsPending(tutorialType)) return false;
  for (TutorialController* script : engine::FindObjectsOfType<TutorialController>())
    if (script->tutorialType() == tutorialType && script->IsRunning()) return false;
  // Nothing would run it: it would wait for its start for ever, and what it guards (a free
  // speed-up while the bag-cooldown tutorial is due) would stay open.
  if (!HasEnabledScript(tutorialType)) return false;
  // Must precede the event, as a script may accept the tutorial during the call and remove it from
  // the list.
  pending_.push_back(tutorialType);
  GameAction::ShowTutorial.Invoke(entry->tutorialType, true);
  if (entry->markStart) {
    UserPreferences& prefs = *UserPreferences::Instance();
    prefs.tutorialSaveData()->startedTutorial = EnumName(tutorialType);
    // The gate is opened for this one write and then put back as it was, so a restart can resume
    // the tutorial even if saving was off.
    const bool wasOpen = prefs.canSave();
    prefs.canSave(true);
    prefs.SaveTutorialData();
    prefs.canSave(wasOpen);
  }
  if (AudioController* audio = AudioController::instance()) audio->UseSound(showTotorialInfoSound);
  return true;
}

bool TutorialManager::TryShowTutorial(TutorialType type) {
  const TutorialManagerData* entry = Find(type);
  if (!entry || entry->completed()) return false;
  pending_.erase(std::remove(pending_.begin(), pending_.end(), type), pending_.end());
  engine::GameObject* bg = nullptr;
  if (!entry->bgControllerTemplate.empty()) {
    // A background that cannot be made is logged only; the tutorial is still accepted, with a null
    // background controller.
    try {
      bg = engine::Instantiate(entry->bgControllerTemplate);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[TutorialManager]") + e.what());
    }
  }
  currentTutorialBgController = bg ? bg->GetComponent<TutorialBgController>() : nullptr;
  if (currentTutorialBgController && entry->bgControllerShowingAtStart) currentTutorialBgController->Show();
  return true;
}

void TutorialManager::ComepleteTutorial(TutorialType type) {
  UserPreferences& prefs = *UserPreferences::Instance();
  if (type == TutorialType::Collection) {
    prefs.playerData()->_collectionTutorialShown = true;
    GameAction::CompletedWholeTutorial.Invoke();
  }
  if (type == TutorialType::Chest) prefs.playerData()->_canDropExtraItems = true;
  pending_.erase(std::remove(pending_.begin(), pending_.end(), type), pending_.end());
  if (const TutorialManagerData* entry = Find(type)) {
    // The completion and the cleared start mark are set before the save below, so both reach the
    // disk together. A mark left behind would make SetupTutorial take this type as the one to
    // resume.
    entry->CompleteTutorial();
    if (entry->markStart) prefs.tutorialSaveData()->startedTutorial.clear();
    if (auto* bg = currentTutorialBgController.get()) bg->Hide(true);
    OpenGateAndSaveAll(std::nullopt);
    if (entry->playNextAfterComplete) {
      const TutorialManagerData* next = Find(entry->nextTutorial);
      if (next && !next->completed() && HasEnabledScript(next->tutorialType)) {
        // Everything up to this completion has just been saved. A restart before the next tutorial
        // ends finds this type as the latest completion and shows the chained one again.
        prefs.canSave(false);
        if (!IsPending(next->tutorialType)) pending_.push_back(next->tutorialType);
        GameAction::ShowTutorial.Invoke(next->tutorialType, false);
      } else {
        engine::Log::Warning(std::string("[TutorialManager]Tutorial ") + EnumName(entry->nextTutorial) +
                             " follows " + EnumName(type) + " but cannot run here; the game carries on without it");
        // With no chained tutorial to run, listeners are told that this one has ended.
        GameAction::InvokeTutorialEndAction.Invoke(type);
      }
    }
  }
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnTutorialStageCompleted(EnumName(type));
}

bool TutorialManager::TutorialCompleted(TutorialType type) const {
  if (const TutorialManagerData* entry = Find(type)) return entry->completed();
  // A type the game room has no tutorial for counts as done, so nothing waits on it for ever.
  return true;
}
