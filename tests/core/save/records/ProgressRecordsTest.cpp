/*
 * Checks the records that track progress: tutorials, quests, NPC levels, town tasks, received
 * items and skins. The tests change a record through its methods, then compare its lists, the save
 * requests in `writes`, and the announcements that reach their handlers. Saved data holds ids, so
 * many checks pass in a small list of assets and expect the matching pointer back; how an id with
 * no asset is treated differs between records. The last test repeats such look-ups without a list,
 * against the loaded configuration.
 */
#include <memory>

#include "core/database/GameData.h"

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/NPCData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/save/records/TutorialSaveData.h"
#include "tests/core/save/records/RecordFixture.h"

using recordtest::Asset;

namespace {

using ProgressRecords = recordtest::RecordFixture;

TEST_F(ProgressRecords, CompletingATutorialListsItOnceAndWritesOnlyTheFirstTime) {
  TutorialSaveData tutorials;
  tutorials.CompleteTutorial("Merging");
  tutorials.CompleteTutorial("NPC");
  // Already listed, so neither the list nor the writes grow: two entries and two requests from
  // three calls.
  tutorials.CompleteTutorial("Merging");
  EXPECT_EQ(tutorials._completedTutorialsIds, (std::vector<std::string>{"Merging", "NPC"}));
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::TutorialData, SaveFileId::TutorialData}));

  EXPECT_TRUE(tutorials.TutorialIsCompleted("NPC", true));
  EXPECT_FALSE(tutorials.TutorialIsCompleted("Shop", true));
  // With tutorials switched off every tutorial counts as done, listed or not.
  EXPECT_TRUE(tutorials.TutorialIsCompleted("Shop", false));
  EXPECT_TRUE(tutorials.TutorialIsCompleted("", false));
  // Without the switch, the loaded tuning decides (tutorials are on in the shipped content).
  EXPECT_EQ(tutorials.TutorialIsCompleted("Shop"), !LoadedTuning().showTutorial());
}

TEST_F(ProgressRecords, CompletedQuestsKeepOnePlacePerSavedIdEvenWhenTheQuestIsGone) {
  const std::vector<Asset> quests = {{"q1", "A"}, {"q2", "B"}, {"q1", "C"}};
  WhimQuestProgressSave save;
  save.CompletedQuestsID = {"q2", "removed", "q1"};
  const auto completed = save.CompletedQuests(quests);
  // The result has to line up with the saved ids by position, so the id without a quest leaves a
  // null in the middle and callers must expect one.
  ASSERT_EQ(completed.size(), 3u);
  EXPECT_EQ(completed[0], &quests[1]);
  EXPECT_EQ(completed[1], nullptr);
  EXPECT_EQ(completed[2], &quests[0]);  // the first quest with the id wins
}

TEST_F(ProgressRecords, AQuestStartsWithAnAnnouncementAndIsCompletedByItsReward) {
  // Held by a shared pointer from the start, because the announcement hands out a shared pointer
  // to the quest itself.
  auto quest = std::make_shared<WhimQuestProgress>();
  std::shared_ptr<QuestProgress> announced;
  GameAction::QuestActivated.Add([&](std::shared_ptr<QuestProgress> q) { announced = q; });
  quest->OnQuestShouldStart();
  EXPECT_EQ(quest->State(), QuestState::IN_PROGRESS);
  EXPECT_EQ(announced, quest);
  // Starting a quest is announced but not stored; the only request comes with the reward.
  EXPECT_TRUE(writes.empty());
  quest->OnQuestRewardGained();
  EXPECT_EQ(quest->State(), QuestState::COMPLETED);
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::PlayerData}));
}

TEST_F(ProgressRecords, LevellingUpAnNpcRaisesItsFirstEntryOrReportsItHasNone) {
  NPCData npcs;
  // The id "n2" is entered twice, so the checks below can tell raising the first match from
  // raising every match.
  for (const char* id : {"n1", "n2", "n2"}) {
    auto entry = std::make_shared<NPCSave>();
    entry->_npcID = id;
    entry->_Level = 1;
    npcs._NPCSave.push_back(entry);
  }
  EXPECT_TRUE(npcs.LevelUPNPC(std::string("n2")));
  EXPECT_EQ(npcs._NPCSave[1]->_Level, 2);
  EXPECT_EQ(npcs._NPCSave[2]->_Level, 1);
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::NPC}));

  writes.clear();
  const Asset stranger{"n9", "Stranger"};
  EXPECT_FALSE(npcs.LevelUPNPC(&stranger));
  // A null NPC is answered like an unknown one: false, with nothing written.
  EXPECT_FALSE(npcs.LevelUPNPC(static_cast<const Asset*>(nullptr)));
  EXPECT_TRUE(writes.empty());

  const std::vector<Asset> container = {{"n2", "Baker"}};
  EXPECT_EQ(npcs._NPCSave[1]->NPC(container), &container[0]);
  EXPECT_EQ(npcs._NPCSave[0]->NPC(container), nullptr);
}

struct World {
  std::string ID, Name, townFurnisingId;
};

TEST_F(ProgressRecords, TownEntriesFollowTheWorldsAndNewWorldsGetTheirsByPosition) {
  std::vector<World> worlds = {{"1", "W1", "f1"}, {"2", "W2", "f2"}, {"3", "W3", "f3"}};
  TownTasksDatas towns;
  towns.Setup(worlds);
  ASSERT_EQ(towns.Datas.size(), 3u);
  towns.Datas[1]->_IsConfigured = true;
  towns.Datas[1]->_TownTaskSave->_AcquiredTownFurnishingObjectsID = {"chair"};
  // Kept to show later that an update leaves this very entry in the list, with its progress, and
  // does not build an equal one.
  const auto second = towns.Datas[1];

  // An update adds two worlds at the end (and renames a furnishing id of an old one).
  worlds[1].townFurnisingId = "renamed";
  worlds.push_back({"4", "W4", "f4"});
  worlds.push_back({"5", "W5", "f5"});
  // Only the worlds beyond the existing three get new entries, in the order of the world list. New
  // worlds therefore have to be added at the end; one put in the middle would shift the positions
  // the entries are matched by.
  towns.ValidateDatas(worlds);
  ASSERT_EQ(towns.Datas.size(), 5u);
  EXPECT_EQ(towns.Datas[1], second);
  EXPECT_EQ(second->_TownTaskSave->_TownFurnishingID, "f2");
  EXPECT_EQ(second->_TownTaskSave->_AcquiredTownFurnishingObjectsID, (std::vector<std::string>{"chair"}));
  EXPECT_EQ(towns.Datas[3]->_TownTaskSave->_TownFurnishingID, "f4");
  EXPECT_EQ(towns.Datas[4]->_TownTaskSave->_TownFurnishingID, "f5");
  EXPECT_FALSE(towns.Datas[4]->_IsConfigured);
  // Five entries for five worlds: a repeated call finds nothing to add.
  towns.ValidateDatas(worlds);
  EXPECT_EQ(towns.Datas.size(), 5u);
  EXPECT_TRUE(writes.empty());

  EXPECT_EQ(towns.GetCurrentTownTasksData("f2"), second);
  // The entry keeps the furnishing id it was made with, so the world's new id does not find it
  // while "f2" still does.
  EXPECT_EQ(towns.GetCurrentTownTasksData("renamed"), nullptr);
  // Next means the following entry in the list, so the last entry has none, and neither does an id
  // that is not found.
  EXPECT_EQ(towns.GetNextTownTaskData("f2"), towns.Datas[2]);
  EXPECT_EQ(towns.GetNextTownTaskData("f5"), nullptr);
  EXPECT_EQ(towns.GetNextTownTaskData("nowhere"), nullptr);
}

struct Furniture {
  std::string ID, Name;
  std::vector<const Furniture*> townFurnishingObjectsToUnlockAfterBuy;
};
struct Furnishing {
  std::vector<const Furniture*> TownFurnishingObjects;
};

TEST_F(ProgressRecords, FurnitureIdsResolveInTheSetThenInUnlockListsAndUnknownOnesAreSkipped) {
  const Furniture lamp{"lamp", "Lamp", {}};
  const Furniture rug{"rug", "Rug", {}};
  const Furniture otherRug{"rug", "Rug 2", {}};
  const Furniture table{"table", "Table", {&lamp}};
  const Furniture bench{"bench", "Bench", {&otherRug, &lamp}};
  const Furniture chair{"chair", "Chair", {&rug}};
  const Furnishing set{{&table, &bench, &chair}};

  TownTaskSave save;
  // Five ids give four objects: "gone" is left out without a null in its place, so positions in
  // the result need not match positions in the saved list. "chair" and "table" are in the set
  // itself, while "lamp" is reached only through an unlock list.
  save._AcquiredTownFurnishingObjectsID = {"chair", "gone", "rug", "lamp", "table"};
  save._InprogressTownFurnishingObjectsID = {"bench"};
  const auto acquired = save.AcquiredTownFurnishingObjects(&set);
  // "rug" is found in bench's list first: objects are searched in order, stopping at the first match.
  EXPECT_EQ(acquired, (std::vector<const Furniture*>{&chair, &otherRug, &lamp, &table}));
  EXPECT_EQ(save.InprogressTownFurnishingObjects(&set), (std::vector<const Furniture*>{&bench}));
  EXPECT_TRUE(save.AcquiredTownFurnishingObjects(static_cast<const Furnishing*>(nullptr)).empty());
}

TEST_F(ProgressRecords, ReceivedItemsWriteAndAnnounceOnlyWhenAsked) {
  int refreshes = 0;
  GameAction::SpawnerRefresh.Add([&] { ++refreshes; });
  SpawnerData spawner;
  const Asset apple{"i1", "Apple"};
  spawner.AddItem(&apple, false);
  // A null item is dropped before the flag counts, so even with true there is no entry, no write
  // and no refresh.
  spawner.AddItem(static_cast<const Asset*>(nullptr), true);
  EXPECT_EQ(spawner._SpawnerSavableObject.size(), 1u);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(refreshes, 0);

  spawner.AddItem(std::string("i2"), true);
  ASSERT_EQ(spawner._SpawnerSavableObject.size(), 2u);
  EXPECT_EQ(spawner._SpawnerSavableObject[1]->_ItemId, "i2");
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::Spawner}));
  EXPECT_EQ(refreshes, 1);

  // Only that very entry is taken; an equal-looking one or one already taken changes nothing.
  writes.clear();
  // Holds its own shared pointer, so the entry still exists for the second removal, after the list
  // has let go of it.
  const auto first = spawner._SpawnerSavableObject[0];
  // Has the same item id as the first entry but is another object; a comparison by id would
  // wrongly take the first one out.
  spawner.RemoveItem(std::make_shared<SpawnerSavableObject>("i1"));
  EXPECT_EQ(spawner._SpawnerSavableObject.size(), 2u);
  spawner.RemoveItem(first);
  spawner.RemoveItem(first);
  spawner.RemoveItem(nullptr);
  ASSERT_EQ(spawner._SpawnerSavableObject.size(), 1u);
  EXPECT_EQ(spawner._SpawnerSavableObject[0]->_ItemId, "i2");
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::Spawner}));
  // Still 1 from the added item: a removal is written but not announced.
  EXPECT_EQ(refreshes, 1);
}

struct Skin {
  std::string ID, Name, MirelSkinName, ZaphelSkinName;
};

TEST_F(ProgressRecords, TheFirstSkinIsOwnedAndWornByBothWithoutAnnouncingIt) {
  const std::vector<Skin> skins = {{"s1", "Basic", "mirel_basic", "zaphel_basic"}, {"s2", "Sea", "mirel_sea", "zaphel_sea"}};
  const std::vector<Skin> bonus = {{"b1", "Gold", "mirel_gold", "zaphel_gold"}};
  SkinsData data;
  std::vector<std::string> changes;
  data.OnMirelSkinChanged.Add([&](std::string name) { changes.push_back("M:" + name); });
  data.OnZaphelSkinChanged.Add([&](std::string name) { changes.push_back("Z:" + name); });

  // One call gives the skin to the player and puts it on both characters, yet makes a single write
  // and calls neither handler.
  data.Setup(&skins[0]);
  EXPECT_EQ(data.npcSkinsID, (std::vector<std::string>{"s1"}));
  EXPECT_EQ(data.MirelCurrentSkin(skins, bonus), &skins[0]);
  EXPECT_EQ(data.ZaphelCurrentSkin(skins, bonus), &skins[0]);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::SkinsData}));

  writes.clear();
  // Adding an owned skin again changes nothing, so it is not written; the bonus skin two lines on
  // is new and is.
  data.TryAddSkin(&skins[0]);
  EXPECT_TRUE(writes.empty());
  data.TryAddSkin(&bonus[0]);
  EXPECT_TRUE(data.PlayerOwnsSkin(&bonus[0]));
  EXPECT_FALSE(data.PlayerOwnsSkin(&skins[1]));

  data.MirelCurrentSkin(&bonus[0]);
  // Putting on a skin does not depend on owning it: skins[1] was just shown not to be owned, and
  // it is still worn and announced.
  data.ZaphelCurrentSkin(&skins[1]);
  EXPECT_EQ(changes, (std::vector<std::string>{"M:mirel_gold", "Z:zaphel_sea"}));
  EXPECT_EQ(data.MirelCurrentSkin(skins, bonus), &bonus[0]);  // found in the bonus skins
  // One request each for the added skin, Mirel's change and Zaphel's change.
  EXPECT_EQ(writes.size(), 3u);

  data.zaphelCurrentSkinID = "unknown";
  EXPECT_EQ(data.ZaphelCurrentSkin(skins, bonus), nullptr);
  data.npcSkinsID.push_back("unknown");
  // The unknown id keeps its place as a null, as completed quests do, so callers have to check
  // each pointer.
  EXPECT_EQ(data.GetNPCSkins(skins, bonus), (std::vector<const Skin*>{&skins[0], &bonus[0], nullptr}));
}

}  // namespace

namespace {

// The look-ups without a list search the loaded configuration.
TEST_F(ProgressRecords, SavedIdsResolveInTheLoadedConfiguration) {
  const auto& items = ContentAssetsOf<Item>();
  const auto& npcs = ContentAssetsOf<NPC>();
  const auto& quests = ContentAssetsOf<Quest>();
  const auto& skins = ContentAssetsOf<NPCSkins>();
  const auto& worlds = ContentAssetsOf<Worlds::World>();
  // These stop the test before front(), back() or an index is used on a list that is too short;
  // the worlds need two entries because the second one is read below.
  ASSERT_FALSE(items.empty());
  ASSERT_FALSE(npcs.empty());
  ASSERT_FALSE(quests.empty());
  ASSERT_FALSE(skins.empty());
  ASSERT_GE(worlds.size(), 2u);

  SpawnerSavableObject received(items.back()->ID);
  EXPECT_EQ(received.Item(), items.back());
  received._ItemId = "no such item";
  EXPECT_EQ(received.Item(), nullptr);

  NPCSave npc;
  // The same name serves both ways: with an NPC it stores the id, without arguments it looks the
  // stored id up.
  npc.NPC(npcs.front());
  EXPECT_EQ(npc.NPC(), npcs.front());

  WhimQuestProgressSave progress;
  progress.CompletedQuestsID = {quests.front()->ID, "gone"};
  EXPECT_EQ(progress.CompletedQuests(), (std::vector<const Quest*>{quests.front(), nullptr}));

  // Bonus skins come after the skins, so a bonus skin is found too.
  const auto& bonus = GameData::Instance()->DatabaseReferences->BonusNpcSkinsContainer()->Items;
  ASSERT_FALSE(bonus.empty());
  EXPECT_EQ(skins.back(), bonus.back());
  SkinsData data;
  // Setting up with a bonus skin makes the look-up below pass only if the bonus list is searched
  // as well.
  data.Setup(bonus.front());
  EXPECT_EQ(data.MirelCurrentSkin(), bonus.front());
  data.npcSkinsID.push_back("gone");
  EXPECT_EQ(data.GetNPCSkins(), (std::vector<const NPCSkins*>{bonus.front(), nullptr}));

  TownTasksDatas towns;
  towns.Setup();
  ASSERT_EQ(towns.Datas.size(), worlds.size());
  EXPECT_EQ(towns.Datas[1]->_TownTaskSave->_TownFurnishingID, worlds[1]->townFurnisingId);
  // Taking off the last entry imitates a save made when there was one world fewer, which
  // ValidateDatas then fills up again.
  towns.Datas.pop_back();
  towns.ValidateDatas();
  EXPECT_EQ(towns.Datas.size(), worlds.size());
}

}  // namespace
