#pragma once
// Whim-quest progress ("/quest.dat"): the quests in progress and the ids of those handed in.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/FindById.h"
#include "core/save/records/QuestProgress.h"

struct WhimQuestProgressSave {
  bool _IsQuestsCompleted = false;
  std::vector<std::shared_ptr<WhimQuestProgress>> _WhimQuestsInProgress;
  std::vector<std::string> CompletedQuestsID;

  // One quest per saved id, in order, from the quest container (or `quests`); an id whose
  // quest is gone gives nullptr in its place, so the list is as long as the ids.
  template <AssetList Quests>
  auto CompletedQuests(const Quests& quests) const {
    std::vector<decltype(FindById(quests, std::string()))> out;
    out.reserve(CompletedQuestsID.size());
    for (const auto& id : CompletedQuestsID) out.push_back(FindById(quests, id));
    return out;
  }
  std::vector<const Quest*> CompletedQuests() const { return CompletedQuests(ContentAssetsOf<Quest>()); }

  template <class V>
  void Fields(V& v) {
    v("_IsQuestsCompleted", _IsQuestsCompleted);
    v("_WhimQuestsInProgress", _WhimQuestsInProgress);
    v("CompletedQuestsID", CompletedQuestsID);
  }
};

struct QuestData {
  bool _IsWhimQuestProgressSaveConfigured = false;
  bool _canDoExtraWorldQuests = false;
  std::shared_ptr<WhimQuestProgressSave> _WhimQuestProgressSaved = std::make_shared<WhimQuestProgressSave>();

  template <class V>
  void Fields(V& v) {
    v("_IsWhimQuestProgressSaveConfigured", _IsWhimQuestProgressSaveConfigured);
    v("_canDoExtraWorldQuests", _canDoExtraWorldQuests);
    v("_WhimQuestProgressSaved", _WhimQuestProgressSaved);
  }
};
