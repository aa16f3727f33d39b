/*
 * Drives the save system from first start to recovery after a kill, and judges it by what ends up
 * in the data folder and the log. A test reaches the records through the UserPreferences singleton
 * or through a SaveData built directly with a key and a gate callback, which stand for the running
 * game and for an earlier or later run. Disk contents and settings have to be prepared before
 * either one is created, because the records are already loaded when it is handed over. Writing
 * also needs an open gate, which starts closed for the singleton. The helpers at the top turn
 * folder and files into comparable values: sorted names, raw bytes, decrypted text and inode
 * numbers.
 */
#include "core/save/SaveData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/save/DES.h"
#include "core/save/UserPreferences.h"
#include "engine/io/FileCommit.h"
#include "tests/core/save/SaveRecordFiller.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::io::ToText;

// Same order as ForEachRecord but without the leading slash that SaveData's own file names carry.
// The list is not alphabetical, so a comparison with Names() goes through Sorted().
const std::vector<std::string> kFiles = {
    "userPreferences.dat", "tutorial.dat",  "gridsData.dat", "quest.dat",          "npc.dat",
    "townTasks.dat",       "spawner.dat",   "collectedItemData.dat", "skinsData.dat", "shopData.dat",
    "wheelOfFortuneData.dat", "dailyQuests.dat", "miniGames.dat", "halloween.dat"};

// Calls f(file name, record) for the fourteen records in load order.
template <class F>
void ForEachRecord(SaveData& d, F&& f) {
  // The records have different types, so f must be a generic callable. The fixed order of the
  // calls lets a test match two passes by index.
  f(d.userPreferencesFile, d.playerData());
  f(d.tutorialDataFile, d.tutorialSaveData());
  f(d.gridsDataFile, d.gridsData());
  f(d.questDataFile, d.questData());
  f(d.npcDataFile, d.npcData());
  f(d.townTasksDataFile, d.townTasksData());
  f(d.spawnerDataFile, d.spawnerData());
  f(d.collectedItemDataFile, d.collectedItemData());
  f(d.skinsDataFile, d.skinsData());
  f(d.shopDataFile, d.shopData());
  f(d.wheelOfFortuneDataFile, d.wheelOfFortuneSaveData());
  f(d.dailyQuestsDataFile, d.dailyQuestSaveData());
  f(d.miniGamesSaveDataFile, d.miniGamesSaveData);
  f(d.halloweenSaveDataFile, d.halloweenSaveData);
}

// Directory iteration has no defined order, hence the sort. Temporary files, journals and files
// set aside are listed too, so an equality check also proves that nothing was left over. A missing
// folder throws.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Takes a copy, so kFiles keeps its load order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save renames a new file over the old one. Both exist until the rename, so their inode numbers
// differ and a rewrite shows even when the bytes are equal. A missing path gives 0, because st
// starts zeroed.
ino_t Inode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

class SaveDataTest : public ::testing::Test {
 protected:
  testsupport::TestEngine eng;
  // Must be declared after eng, which it is initialised from. It is not const: tests that run
  // several engines point it at the current one's folder, and Plain() follows.
  fs::path dir = eng.dataDir();

  UserPreferences& Prefs() { return *Singleton<UserPreferences>::Instance(); }
  // Takes the name without a leading slash: joining a path with an absolute one drops the left
  // side, so "/quest.dat" would be looked up in the file system's root.
  std::string Plain(const std::string& file) {
    return DES::DecryptFromBase64(Slurp(dir / file), SaveData::DESKey);
  }
};

TEST_F(SaveDataTest, FirstStartHoldsFourteenDefaultRecordsAndWritesNothingWhileTheGateIsClosed) {
  UserPreferences& prefs = Prefs();
  EXPECT_FALSE(prefs.canSave());
  int records = 0;
  ForEachRecord(prefs.saveData(), [&](const std::string& file, const auto& record) {
    // A failed ASSERT leaves only this lambda, not the test, and the loop goes on with the next
    // record.
    ASSERT_TRUE(record) << file;
    using R = typename std::decay_t<decltype(record)>::element_type;
    EXPECT_EQ(ToText(*record), ToText(*NewRecord<R>())) << file;
    ++records;
  });
  // Catches a record that was skipped above or dropped from ForEachRecord.
  EXPECT_EQ(records, 14);
  prefs.SaveAll();
  prefs.SavePlayerData();
  prefs.saveData().SaveQuests();
  prefs.tutorialSaveData()->CompleteTutorial("Merging");  // a record writing its own file
  EXPECT_TRUE(Names(dir).empty());
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Error, ""));

  // Opening the gate lets SaveAll write every file; the new tutorial record is stored as ever.
  prefs.tutorialSaveData()->_completedTutorialsIds.clear();
  prefs.canSave(true);
  prefs.SaveAll();
  EXPECT_EQ(Names(dir), Sorted(kFiles));
  // Fixed text instead of a computed value: if the key, the cipher or the JSON layout changed,
  // writer and reader would change together and the round-trip tests would still pass, but
  // existing saves would no longer open.
  EXPECT_EQ(Slurp(dir / "tutorial.dat"), "9PjhtMdGdC1EKuadauAaLGDNqYIvpN7NRWJY+9X46xoeWVbyIPjE0yMoQGvjiHzwisLhT4hZ/sc=");
}

TEST_F(SaveDataTest, EveryRecordRoundTripsThroughItsFile) {
  UserPreferences& prefs = Prefs();
  std::vector<std::string> written;
  ForEachRecord(prefs.saveData(), [&](const std::string& file, const auto& record) {
    using R = typename std::decay_t<decltype(record)>::element_type;
    testsupport::SaveRecordFiller filler;
    record->Fields(filler);
    written.push_back(ToText(*record));
    // A record the filler left at its defaults would pass the comparison below even if its file
    // were never read.
    EXPECT_NE(written.back(), ToText(*NewRecord<R>())) << file << " was not filled";
  });
  prefs.canSave(true);
  prefs.SaveAll();

  // The constructor loads the files. The closed gate keeps this instance from writing, so what is
  // compared below is what SaveAll stored.
  SaveData reread(std::string(SaveData::DESKey), [] { return false; });
  std::size_t i = 0;
  ForEachRecord(reread, [&](const std::string& file, const auto& record) {
    EXPECT_EQ(ToText(*record), written[i]) << file;
    // substr(1) drops the leading slash for Plain(). This checks the stored text itself, where the
    // line above checks what was parsed from it.
    EXPECT_EQ(Plain(file.substr(1)), written[i]) << file;
    ++i;
  });
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Error, ""));
}

// The files are written straight from the records; their texts must stay what the JSON tree gave.
TEST_F(SaveDataTest, StraightWriterGivesTheTreeTextOfEveryRecordEmptyAndFilled) {
  ForEachRecord(Prefs().saveData(), [&](const std::string& file, const auto& record) {
    EXPECT_EQ(engine::io::RecordText(*record), ToText(*record)) << file << " with its defaults";
    testsupport::SaveRecordFiller filler;
    record->Fields(filler);
    // Taken after the filling, so both functions below are measured against the same reference
    // text.
    const std::string tree = ToText(*record);
    EXPECT_EQ(engine::io::RecordText(*record), tree) << file << " filled";
    EXPECT_TRUE(engine::io::RecordTextIs(*record, tree)) << file;
  });
}

TEST_F(SaveDataTest, EachSaveMethodWritesItsOwnFile) {
  using Method = void (UserPreferences::*)();
  // Fifteen methods for fourteen files: SavePlayerData and SaveLocalPlayerData share
  // userPreferences.dat.
  const std::vector<std::pair<Method, std::string>> methods = {
      {&UserPreferences::SavePlayerData, "userPreferences.dat"},
      {&UserPreferences::SaveTutorialData, "tutorial.dat"},
      {&UserPreferences::SaveGrids, "gridsData.dat"},
      {&UserPreferences::SaveQuests, "quest.dat"},
      {&UserPreferences::SaveNPC, "npc.dat"},
      {&UserPreferences::SaveTownTasks, "townTasks.dat"},
      {&UserPreferences::SaveSpawner, "spawner.dat"},
      {&UserPreferences::SaveCollectedItems, "collectedItemData.dat"},
      {&UserPreferences::SaveSkinsData, "skinsData.dat"},
      {&UserPreferences::SaveShopData, "shopData.dat"},
      {&UserPreferences::SaveWheelOfFortuneData, "wheelOfFortuneData.dat"},
      {&UserPreferences::SaveDailyQuests, "dailyQuests.dat"},
      {&UserPreferences::SaveMiniGames, "miniGames.dat"},
      {&UserPreferences::SaveHalloween, "halloween.dat"},
      {&UserPreferences::SaveLocalPlayerData, "userPreferences.dat"},
  };
  UserPreferences& prefs = Prefs();
  prefs.canSave(true);
  // The records of the missing files waited for the gate; they are written with the first save.
  prefs.SaveAll();
  // An unchanged record is normally not written again, but a missing file is. Removing the files
  // therefore makes each method below write without any change to its record.
  for (const auto& f : kFiles) fs::remove(dir / f);
  for (const auto& [method, file] : methods) {
    (prefs.*method)();
    // Comparing the whole listing shows both that the method wrote its file and that it touched no
    // other.
    EXPECT_EQ(Names(dir), std::vector<std::string>{file});
    // Leaves the folder empty for the next method; otherwise two names would be listed.
    fs::remove(dir / file);
  }
  // The records' own write requests reach the same files.
  prefs.skinsData()->TryAddSkin(std::string("skin-2"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"skinsData.dat"});
  EXPECT_NE(Plain("skinsData.dat").find("skin-2"), std::string::npos);
}

TEST_F(SaveDataTest, ChangeMadeWhileTheGateIsClosedIsLostOnLoadAndOldHoldersKeepTheirObject) {
  UserPreferences& prefs = Prefs();
  prefs.canSave(true);
  prefs.playerData()->_questDoneCount = 3;
  prefs.SavePlayerData();
  prefs.canSave(false);
  prefs.playerData()->_questDoneCount = 4;
  prefs.SavePlayerData();  // not written: the gate is closed
  // Holding the pointer keeps the old object alive, so the new one cannot get the same address and
  // the inequality below means something.
  auto held = prefs.playerData();

  prefs.Load();
  // 3 is the last value that reached the disk; the 4 existed only in the old object.
  EXPECT_EQ(prefs.playerData()->_questDoneCount, 3);
  EXPECT_NE(prefs.playerData(), held);
  EXPECT_EQ(held->_questDoneCount, 4);

  // ClearAll gives fresh records and writes them once the gate lets it.
  prefs.canSave(true);
  prefs.ClearAll();
  EXPECT_EQ(prefs.playerData()->_questDoneCount, 0);
  EXPECT_EQ(Names(dir), Sorted(kFiles));
  // The save asked for while the gate was closed must not bring the 4 back after the records were
  // cleared.
  EXPECT_EQ(Plain("userPreferences.dat"), ToText(PlayerData{}));
}

TEST_F(SaveDataTest, OlderFileWithoutAKeyReadsThatFieldAtItsDefault) {
  auto j = engine::io::ToJson(PlayerData{});
  j.erase("_ShowNotifications");
  // Differs from the default 0, which shows that the file was read and not replaced by a fresh
  // record.
  j["_questDoneCount"] = 12;
  j["_DateTimeValue"] = "";
  // The unnamed stream is closed at the end of the statement, so the file is complete before
  // Prefs() loads it.
  std::ofstream(dir / "userPreferences.dat") << DES::EncryptToBase64(j.dump(), SaveData::DESKey);

  UserPreferences& prefs = Prefs();
  EXPECT_EQ(prefs.playerData()->_questDoneCount, 12);
  EXPECT_TRUE(prefs.playerData()->_ShowNotifications);
  EXPECT_EQ(prefs.playerData()->_DateTimeValue, "");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"userPreferences.dat"});  // nothing else written
}

// Tells a wrong key from a damaged file by looking at all the files present. If files of the right
// form exist and the key opens none of them, the key is at fault and the game stops: 14 of 14, or
// 1 of 1. If 1 of 14 fails while the others open, that file is damaged and is set aside. Content
// that is not in the stored form at all says nothing about the key, so it is set aside even when
// it is the only file.
TEST_F(SaveDataTest, AKeyThatOpensNoFileStopsTheGameAndSetsNothingAsideWhileOneDamagedFileCostsItsRecordAlone) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // after every file was written with the usual key
    bool stops;
    std::vector<std::string> aside;
  };
  auto another = [&](const std::string& file) {
    // The old text must be read before the stream below is opened, since opening truncates the
    // file.
    const std::string other = DES::EncryptToBase64(Plain(file), "abcdefgh");
    std::ofstream(dir / file, std::ios::trunc) << other;
  };
  const std::vector<Case> cases = {
      {"every file written with another key", [&] { for (const auto& f : kFiles) another(f); }, true, {}},
      {"the one file there written with another key",
       [&] {
         for (const auto& f : kFiles) fs::remove(dir / f);
         std::ofstream(dir / "quest.dat") << DES::EncryptToBase64("{}", "abcdefgh");
       },
       true, {}},
      {"one file of fourteen written with another key", [&] { another("npc.dat"); }, false,
       {"npc.dat.corrupt-20260601-120000"}},
      {"the one file there damaged past its form",
       [&] {
         for (const auto& f : kFiles) fs::remove(dir / f);
         std::ofstream(dir / "quest.dat") << "not a save at all";
       },
       false, {"quest.dat.corrupt-20260601-120000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own engine, so the quit flag, the log and the folder start fresh. The
    // lambdas in cases use the fixture's dir, which is why it is redirected before prepare() runs.
    testsupport::TestEngine t;
    dir = t.dataDir();
    {
      SaveData earlier(std::string(SaveData::DESKey), [] { return true; });
      earlier.playerData()->_questDoneCount = 9;
      earlier.SaveAllData();
    }
    c.prepare();
    // Taken after prepare() and before the load, so it also covers anything the constructor might
    // change.
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(dir)) before[e.path().filename().string()] = Slurp(e.path());

    SaveData data(std::string(SaveData::DESKey), [] { return true; });
    EXPECT_EQ(t->app.quitRequested, c.stops);
    EXPECT_EQ(t->app.exitCode, c.stops ? engine::kExitBadConfiguration : 0);
    EXPECT_EQ(t.log().Contains(engine::LogLevel::Error, "with the save key of the setting \"save.key\""), c.stops);
    if (c.stops) {
      data.SaveAllData();  // nothing is read, so nothing may be written either
      std::map<std::string, std::string> after;
      for (const auto& e : fs::directory_iterator(dir)) after[e.path().filename().string()] = Slurp(e.path());
      // Comparing names and bytes together catches added, removed and altered files alike.
      EXPECT_EQ(after, before);
    } else {
      // The suffix of the name comes from the test engine's clock, which makes it predictable.
      for (const auto& name : c.aside) EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    // Neither key may reach the log, whichever way the case ends.
    EXPECT_FALSE(t.log().Contains("abcdefgh"));
    EXPECT_FALSE(t.log().Contains(SaveData::DESKey));
  }
}

TEST_F(SaveDataTest, SaveKeyOfTheWrongLengthStopsTheGameAndLeavesTheFolderAlone) {
  {
    SaveData earlier(std::string(SaveData::DESKey), [] { return true; });
    earlier.playerData()->_questDoneCount = 9;
    // One call is enough to get all fourteen files: through an open gate, the records whose files
    // are missing are written as well.
    earlier.SavePlayerData();
  }
  std::vector<std::string> before;
  for (const auto& f : kFiles) before.push_back(Slurp(dir / f));
  // Has to come before the first Prefs(), which reads the setting. The value has 12 bytes where 8
  // are required.
  eng->settings.Set("save.key", "too-long-key");
  UserPreferences& prefs = Prefs();
  EXPECT_TRUE(eng->app.quitRequested);
  EXPECT_EQ(eng->app.exitCode, engine::kExitBadConfiguration);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "\"save.key\" must be exactly 8 bytes"));
  EXPECT_FALSE(eng.log().Contains("too-long-key"));
  // The file holds 9; the default 0 shows that it was not read.
  EXPECT_EQ(prefs.playerData()->_questDoneCount, 0);
  // With the gate open, only the refused key is left to hold the writes back.
  prefs.canSave(true);
  prefs.SaveAll();
  EXPECT_EQ(Names(dir), Sorted(kFiles));
  for (std::size_t i = 0; i < kFiles.size(); ++i) EXPECT_EQ(Slurp(dir / kFiles[i]), before[i]) << kFiles[i];
}

TEST_F(SaveDataTest, PlayerFileSavedEveryFrameIsRewrittenOnlyWhenItChanges) {
  UserPreferences& prefs = Prefs();
  prefs.canSave(true);
  prefs.SavePlayerData();
  const ino_t first = Inode(dir / "userPreferences.dat");
  for (int frame = 0; frame < 5; ++frame) prefs.SavePlayerData();
  // Five requests with unchanged text must not replace the file even once.
  EXPECT_EQ(Inode(dir / "userPreferences.dat"), first);
  prefs.playerData()->_EnergyTime = "06/01/2026 12:00:05";
  prefs.SavePlayerData();
  EXPECT_NE(Inode(dir / "userPreferences.dat"), first);
}

TEST_F(SaveDataTest, FailedWriteKeepsTheOldFile) {
  UserPreferences& prefs = Prefs();
  prefs.canSave(true);
  prefs.playerData()->_questDoneCount = 1;
  prefs.SavePlayerData();
  const std::string old = Slurp(dir / "userPreferences.dat");
  // A directory at the temporary path cannot be opened as a file, so the save fails before the
  // rename that would replace the old file.
  fs::create_directory(prefs.saveData().files().TemporaryPathOf("/userPreferences.dat"));
  prefs.playerData()->_questDoneCount = 2;
  prefs.SavePlayerData();
  EXPECT_EQ(Slurp(dir / "userPreferences.dat"), old);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "\"/userPreferences.dat\" was not written"));

  // A later save of another file is not held up by it.
  prefs.SaveQuests();
  EXPECT_TRUE(fs::exists(dir / "quest.dat"));
}

TEST_F(SaveDataTest, WhatAKilledWriteLeftIsRemovedAtStartAndTheLastCompleteFileRead) {
  {
    SaveData earlier(std::string(SaveData::DESKey), [] { return true; });
    earlier.playerData()->_questDoneCount = 4;
    earlier.SavePlayerData();
  }
  // Processes (this version's and an earlier one's) died after writing temporary files, before
  // their renames and before any journal.
  std::ofstream(dir / "userPreferences.dat.tmp-999-1")
      << DES::EncryptToBase64("{\"_questDoneCount\":5}", SaveData::DESKey);
  // The other form of temporary name, without a suffix after ".tmp". It has to be cleaned up as
  // well.
  std::ofstream(dir / "quest.dat.tmp") << "half";
  // Ends in ".tmp" but does not begin with the name of a save file, so the cleanup must leave it.
  std::ofstream(dir / "notes.tmp") << "not ours";
  SaveData started(std::string(SaveData::DESKey), [] { return false; });
  // The temporary file is complete and holds 5, but without a journal it was never committed, so
  // the 4 stands.
  EXPECT_EQ(started.playerData()->_questDoneCount, 4);
  std::vector<std::string> expected = kFiles;
  expected.push_back("notes.tmp");
  EXPECT_EQ(Names(dir), Sorted(expected));
  EXPECT_TRUE(eng.log().Contains("Removed what a write of \"/userPreferences.dat\" cut short left behind"));
}

TEST_F(SaveDataTest, ACommitAKillCutShortIsFinishedBeforeAnythingIsRead) {
  {
    SaveData earlier(std::string(SaveData::DESKey), [] { return true; });
    earlier.playerData()->_questDoneCount = 4;
    earlier.SaveAllData();
  }
  // Stars paid and the quest recorded, cut short after the journal and one of the renames.
  auto player = PlayerData{};
  player._questDoneCount = 5;
  QuestData quests;
  quests._WhimQuestProgressSaved->CompletedQuestsID = {"quest-1"};
  const std::string playerBytes = DES::EncryptToBase64(ToText(player), SaveData::DESKey);
  const std::string questBytes = DES::EncryptToBase64(ToText(quests), SaveData::DESKey);
  // Stands for the rename that was already done: quest.dat has its new bytes and its temporary
  // file is gone, while the player's data is still in its temporary file.
  std::ofstream(dir / "quest.dat", std::ios::trunc) << questBytes;
  std::ofstream(dir / "userPreferences.dat.tmp-999-1") << playerBytes;
  // Each entry gives the target, its temporary file, and the size and checksum of the new bytes.
  // The quest entry names a temporary file that no longer exists, and recovery has to accept that
  // because the target already holds those bytes.
  std::ofstream(dir / engine::io::kJournalName) << engine::io::JournalText(
      {{"userPreferences.dat", "userPreferences.dat.tmp-999-1", playerBytes.size(), engine::io::Checksum(playerBytes)},
       {"quest.dat", "quest.dat.tmp-999-1", questBytes.size(), engine::io::Checksum(questBytes)}});

  // The gate is closed, yet the commit is finished: recovery completes a save that was allowed in
  // the earlier run.
  SaveData started(std::string(SaveData::DESKey), [] { return false; });
  EXPECT_EQ(started.playerData()->_questDoneCount, 5);
  EXPECT_EQ(started.questData()->_WhimQuestProgressSaved->CompletedQuestsID, std::vector<std::string>{"quest-1"});
  // The temporary file and the journal must both be gone.
  EXPECT_EQ(Names(dir), Sorted(kFiles));
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Info, "The last run was stopped while it saved"));
}

TEST_F(SaveDataTest, FilesAskedForWhileTheGateIsClosedAreWrittenAtTheFirstCommitWithTheGateOpen) {
  UserPreferences& prefs = Prefs();
  prefs.playerData()->_questDoneCount = 7;
  prefs.SavePlayerData();
  prefs.skinsData()->TryAddSkin(std::string("skin-2"));  // a record writing its own file
  EXPECT_TRUE(Names(dir).empty());

  // A frame in which the gate opens for one write only, as a tutorial marking its start does:
  // that file is written, the files waiting for the gate wait on.
  const int hook = eng->AddStageHook(engine::FrameStage::Tweens, [&] {
    prefs.canSave(true);
    prefs.SaveTutorialData();
    // The gate is closed again before the frame ends. The tutorial file was asked for while it was
    // open and still goes out; the waiting files find it closed.
    prefs.canSave(false);
  });
  eng.Step();
  // Left in place, the hook would close the gate again in the next step.
  eng->RemoveStageHook(hook);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"tutorial.dat"});

  // Once the gate stays open, the first commit takes them along, with what they hold by then -
  // the records of the files missing at the start among them.
  prefs.playerData()->_questDoneCount = 8;
  prefs.canSave(true);
  eng.Step();
  EXPECT_EQ(Names(dir), Sorted(kFiles));
  EXPECT_NE(Plain("skinsData.dat").find("skin-2"), std::string::npos);
  // 8, not the 7 held when the save was asked for: a waiting request remembers the file, not its
  // text.
  EXPECT_NE(Plain("userPreferences.dat").find("\"_questDoneCount\":8"), std::string::npos);
}

TEST_F(SaveDataTest, AFolderRemovedOrReplacedWhileTheGameRunsGetsEveryRecordAgainWithOneLogLine) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced by an empty folder" : "removed");
    testsupport::TestEngine t;
    dir = t.dataDir();
    UserPreferences& prefs = *Singleton<UserPreferences>::Instance();
    prefs.canSave(true);
    prefs.playerData()->_questDoneCount = 6;
    prefs.SaveAll();
    // Beside the data folder, not inside it, so it does not show up in Names(dir).
    const fs::path old = dir.string() + "-old";
    if (replaced) {
      fs::rename(dir, old);
      // The path exists again at once, so checking only for its existence would miss the
      // replacement.
      fs::create_directories(dir);
    } else {
      fs::remove_all(dir);
    }
    t.RunFor(2.5);  // an idle game looks at its folder every 2 s; nothing was saved meanwhile
    EXPECT_EQ(Names(dir), Sorted(kFiles));
    EXPECT_NE(Plain("userPreferences.dat").find("\"_questDoneCount\":6"), std::string::npos);
    EXPECT_EQ(t.log().Count("was removed or replaced while the game ran"), 1);
    // Long enough for another look at the folder, which must find it in order and add no second
    // line.
    t.RunFor(2.5);
    EXPECT_EQ(t.log().Count("was removed or replaced while the game ran"), 1);
    // In the "removed" pass this path does not exist; remove_all then simply does nothing.
    fs::remove_all(old);
  }
}

}  // namespace
