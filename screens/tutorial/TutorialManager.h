#pragma once
// TutorialManager: decides when the save files may be written. While a tutorial runs the game
// keeps its changes in memory (a player who quits mid-tutorial starts it again); the gate opens
// once the tutorials are done or switched off. The tutorials themselves register here; until
// one is registered, none starts.
#include <map>
#include <optional>
#include <string>

#include "core/database/GameEnums.h"
#include "engine/core/Component.h"

class TutorialManager : public engine::Component {
 public:
  struct Entry {
    bool marksStart = false;                 // stores itself as started when it begins
    std::optional<TutorialType> next;        // the tutorial that follows it
  };

  static inline engine::Ref<TutorialManager> Instance;

  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  void Register(TutorialType type, Entry entry) { entries_[type] = entry; }

  // Sets the save gate up when the tutorials start (the end of the game room's set-up).
  void SetupTutorial();
  // Records the tutorial as done, opens the gate and writes every file; a tutorial that chains
  // on closes the gate again and shows the next one.
  void ComepleteTutorial(TutorialType type);
  // False when the tutorial has no entry here or is done already.
  bool TryStartTutorial(TutorialType type);
  bool TutorialCompleted(TutorialType type) const;

  // The tutorial shown last (a stand-in for its screen until the tutorials arrive).
  std::optional<TutorialType> shownTutorial;

 private:
  void ShowTutorial(TutorialType type) { shownTutorial = type; }
  static bool TutorialsOn();
  std::map<TutorialType, Entry> entries_;
};
