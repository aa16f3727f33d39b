#pragma once
// TutorialManager: decides which tutorial may run, resumes them after a restart, records their
// completions and chains one to the next. It also holds the save gate while a new player goes
// through the first tutorials: nothing of a new game reaches the disk until its first tutorial
// is done, and between two chained tutorials saving is off. The dim background, the blocked
// images and the switched-off buttons live here so that every tutorial script shares them.
#include <optional>
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/TutorialType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/tutorial/RaycastTargetData.h"
#include "screens/tutorial/TutorialManagerData.h"

class TutorialBgController;
struct TutorialSaveData;

class TutorialManager : public engine::Component {
 public:
  // The stand-in's shape, kept for callers that set entries up in code.
  struct Entry {
    bool marksStart = false;
    std::optional<TutorialType> next;
  };

  static inline engine::Ref<TutorialManager> Instance;

  std::vector<TutorialManagerData> tutorialManagerData;
  std::vector<RaycastTargetData> _raycastTargetData;
  AudioType showTotorialInfoSound{};
  engine::Ref<TutorialBgController> currentTutorialBgController;
  std::vector<engine::Ref<engine::Button>> _disabledButtonsList;

  std::vector<RaycastTargetData>& raycastTargets() { return _raycastTargetData; }
  std::vector<engine::Ref<engine::Button>>& _disabledButtons() { return _disabledButtonsList; }

  void Awake() override { Instance = this; }
  // Before the town and the home buttons read the completions at their own starts.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Adds (or replaces) the entry of `type`.
  void Register(TutorialType type, Entry entry);
  void Register(TutorialManagerData entry);

  // The resume at start-up: opens the gate, or shows the tutorial that is due.
  void SetupTutorial();
  // Starts a tutorial at a moment of the caller's own; false when it has no entry, is done, is
  // already waiting to start or running, or has no script here to run it.
  bool TryStartTutorial(TutorialType tutorialType);
  // A script asks to run: creates its background. False when it has no entry or is done.
  bool TryShowTutorial(TutorialType type);
  // The end of a tutorial: side effects, the record, every file written, the chained one.
  void ComepleteTutorial(TutorialType type);
  bool TutorialCompleted(TutorialType type) const;
  TutorialBgController* GetUIBgController() const { return currentTutorialBgController.get(); }

  // True when another tutorial is chained to start once `type` completes.
  bool HasNextTutorial(TutorialType type) const {
    const TutorialManagerData* entry = Find(type);
    return entry && entry->playNextAfterComplete;
  }
  // True from a start (chained, resumed or on request) until its completion.
  bool IsPending(TutorialType type) const;
  // A script that listens for `type` and is switched on; set up by each script.
  bool HasEnabledScript(TutorialType type) const;

 private:
  const TutorialManagerData* Find(TutorialType type) const;
  static bool TutorialsOn();
  // Shows `type` unless nothing can run it, then ends as if no tutorial were chained.
  void ShowDueTutorial(TutorialType type, bool saveLoaded, std::optional<TutorialType> endActionOf);
  void OpenGateAndSaveAll(std::optional<TutorialType> endActionOf);
  // A save made before a tutorial joined the chain has completed the ones after it but never
  // met it; such a link counts as done, or what it unlocks would stay locked for that player.
  void CompleteLinksTheSaveWentPast() const;
  std::vector<TutorialType> pending_;
};
