#pragma once
// Tutorial progress ("/tutorial.dat"): the tutorial that marked its start, and the completed ones
// by their TutorialType names, in completion order.
#include <string>
#include <vector>

struct TutorialSaveData {
  std::string startedTutorial;  // "" when none
  std::vector<std::string> _completedTutorialsIds;

  const std::vector<std::string>& completedTutorialsIds() const { return _completedTutorialsIds; }

  // Every tutorial counts as done while tutorials are switched off (the tuning's showTutorial).
  bool TutorialIsCompleted(const std::string& tutorialId) const;
  bool TutorialIsCompleted(const std::string& tutorialId, bool showTutorial) const;
  // Records a completion once and writes the tutorial file; a listed id changes and writes nothing.
  void CompleteTutorial(const std::string& tutorialId);

  template <class V>
  void Fields(V& v) {
    v("startedTutorial", startedTutorial);
    v("_completedTutorialsIds", _completedTutorialsIds);
  }
};
