/*
 * Answers whether a tutorial is done and records completions by exact ID; the file is saved only
 * when the list grows.
 */
#include "core/save/records/TutorialSaveData.h"

#include <algorithm>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/RecordFileWriter.h"

bool TutorialSaveData::TutorialIsCompleted(const std::string& tutorialId) const {
  return TutorialIsCompleted(tutorialId, LoadedTuning().showTutorial());
}

bool TutorialSaveData::TutorialIsCompleted(const std::string& tutorialId, bool showTutorial) const {
  if (!showTutorial) return true;
  return std::find(_completedTutorialsIds.begin(), _completedTutorialsIds.end(), tutorialId) !=
         _completedTutorialsIds.end();
}

void TutorialSaveData::CompleteTutorial(const std::string& tutorialId) {
  // Searches the list directly because TutorialIsCompleted returns true for every ID while
  // tutorials are switched off, which would keep the completion from being recorded.
  if (std::find(_completedTutorialsIds.begin(), _completedTutorialsIds.end(), tutorialId) !=
      _completedTutorialsIds.end())
    return;
  _completedTutorialsIds.push_back(tutorialId);
  RecordFileWriter::Save(SaveFileId::TutorialData);
}
