/*
 * Checks commits that replace several files as one, and the recovery that follows when one is cut
 * short. A commit writes new contents to temporary files, records them in a journal with their
 * sizes and checksums, renames them into place and removes the journal. Recovery reads a journal
 * left behind and either completes the renames or gives the commit up as a whole. The tests build
 * such leftovers by hand and compare contents and file names afterwards.
 */
#include "engine/io/FileCommit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::io::CommitFile;
using engine::io::CommitRecovery;
using Outcome = engine::io::CommitRecovery::Outcome;

// Reads the bytes as they are, including zero bytes. A missing file gives an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

// Sorted, because a directory is listed in no particular order. Comparing the full list also
// reveals leftover journals and temporary files.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class FileCommitTest : public ::testing::Test {
 protected:
  testsupport::TestEngine eng;
  fs::path dir = eng.dataDir();
  // Ends the names of the temporary files: a.dat is prepared as a.dat.tmp-77-1. The names written
  // out by hand in these tests rely on this value.
  const std::string tag = "77-1";

  // The folder as a commit of a.dat and b.dat leaves it when cut short after its journal: the
  // journal in place, both new contents in their temporary files.
  void CutShortAfterTheJournal() {
    Put(dir / "a.dat", "old a");
    Put(dir / "b.dat", "old b");
    Put(dir / "a.dat.tmp-77-1", "new a");
    Put(dir / "b.dat.tmp-77-1", "new b");
    // 5 is the length of "new a" in bytes. Length and checksum let recovery tell a complete
    // temporary file from a torn one.
    Put(dir / engine::io::kJournalName,
        engine::io::JournalText({{"a.dat", "a.dat.tmp-77-1", 5, engine::io::Checksum("new a")},
                                 {"b.dat", "b.dat.tmp-77-1", 5, engine::io::Checksum("new b")}}));
  }
};

TEST_F(FileCommitTest, FilesOfACommitAreAllReplacedAndNothingOfTheCommitStays) {
  Put(dir / "a.dat", "old a");
  // The length is given for the third text because a plain literal would end at its zero byte;
  // contents must be kept as bytes, not as C strings.
  engine::io::CommitFiles(dir, {{"a.dat", "new a"}, {"b.dat", "new b"}, {"c.dat", std::string("c\0c", 3)}}, tag);
  EXPECT_EQ(Slurp(dir / "a.dat"), "new a");
  EXPECT_EQ(Slurp(dir / "b.dat"), "new b");
  EXPECT_EQ(Slurp(dir / "c.dat"), std::string("c\0c", 3));
  // The same tag can be used again because the first commit left no temporary file under it.
  engine::io::CommitFiles(dir, {{"a.dat", "single"}}, tag);
  EXPECT_EQ(Slurp(dir / "a.dat"), "single");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
}

TEST_F(FileCommitTest, ACommitThatFailsBeforeItsJournalLeavesEveryFileAsItWas) {
  Put(dir / "a.dat", "old a");
  Put(dir / "b.dat", "old b");
  // Another writer's file (or a planted link) under the temporary name of the second file.
  Put(dir / "elsewhere", "not the game's");
  // The link has the very name the commit needs for its second temporary file. Writing through it
  // would change "elsewhere", so the commit has to fail there.
  fs::create_symlink(dir / "elsewhere", dir / "b.dat.tmp-77-1");
  try {
    engine::io::CommitFiles(dir, {{"a.dat", "new a"}, {"b.dat", "new b"}}, tag);
    FAIL() << "the commit went through a link";
  } catch (const engine::io::CommitError& e) {
    EXPECT_EQ(e.file(), "b.dat");
    EXPECT_NE(std::string(e.what()).find("b.dat.tmp-77-1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Slurp(dir / "a.dat"), "old a");
  EXPECT_EQ(Slurp(dir / "b.dat"), "old b");
  EXPECT_EQ(Slurp(dir / "elsewhere"), "not the game's");
  // The commit's own temporary file for a.dat is gone and there is no journal, but the link stays,
  // since the commit did not create it.
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.dat", "b.dat", "b.dat.tmp-77-1", "elsewhere"}));
}

TEST_F(FileCommitTest, AJournalLeftByAKillIsRolledForwardOrBackAsItsFilesAllow) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> then;  // what happened after the cut
    Outcome outcome;
    std::string a, b;
    // The files whose recorded content recovery finds neither in the temporary file nor under the
    // final name.
    std::vector<std::string> missing = {};
  };
  // Rolling forward needs the complete new content of every file, either still in its temporary
  // file or already renamed. One file without it turns the whole commit back: the torn case has 3
  // bytes where the journal says 5, so a.dat keeps its old content too, although its own temporary
  // file is good.
  const std::vector<Case> cases = {
      {"cut before any rename", [](const fs::path&) {}, Outcome::RolledForward, "new a", "new b"},
      {"cut between the renames", [](const fs::path& d) { fs::rename(d / "a.dat.tmp-77-1", d / "a.dat"); },
       Outcome::RolledForward, "new a", "new b"},
      {"cut after the renames, before the journal went",
       [](const fs::path& d) {
         // Both temporary files are gone, but the files themselves match the journal, so this
         // counts as a finished commit and not as a lost one.
         fs::rename(d / "a.dat.tmp-77-1", d / "a.dat");
         fs::rename(d / "b.dat.tmp-77-1", d / "b.dat");
       },
       Outcome::RolledForward, "new a", "new b"},
      {"a temporary file lost", [](const fs::path& d) { fs::remove(d / "b.dat.tmp-77-1"); }, Outcome::RolledBack,
       "old a", "old b", {"b.dat"}},
      {"a temporary file torn", [](const fs::path& d) { Put(d / "b.dat.tmp-77-1", "new"); }, Outcome::RolledBack,
       "old a", "old b", {"b.dat"}},
      {"a stale journal: both files written again since",
       [](const fs::path& d) {
         // Neither the temporary files nor the current contents match the journal. Recovery must
         // leave the newer contents alone and only drop the journal.
         fs::remove(d / "a.dat.tmp-77-1");
         fs::remove(d / "b.dat.tmp-77-1");
         Put(d / "a.dat", "newer a");
         Put(d / "b.dat", "newer b");
       },
       Outcome::RolledBack, "newer a", "newer b", {"a.dat", "b.dat"}},
      {"a torn journal", [](const fs::path& d) { Put(d / engine::io::kJournalName, "lanternfield save commit 1\n5 0"); },
       Outcome::Unreadable, "old a", "old b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts in a fresh folder, so leftovers of the one before cannot change its
    // outcome.
    fs::remove_all(dir);
    fs::create_directories(dir);
    CutShortAfterTheJournal();
    c.then(dir);
    const CommitRecovery r = engine::io::RecoverCommit(dir);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(Slurp(dir / "a.dat"), c.a);
    EXPECT_EQ(Slurp(dir / "b.dat"), c.b);
    // The journal goes whatever the outcome, so the same leftover is not dealt with twice.
    EXPECT_FALSE(fs::exists(dir / engine::io::kJournalName));
    EXPECT_EQ(r.missing, c.missing);
    // A journal that cannot be read does not say which temporary files belong to it, so their
    // removal is not expected in that case.
    if (c.outcome != Outcome::Unreadable) {
      EXPECT_FALSE(fs::exists(dir / "a.dat.tmp-77-1"));
      EXPECT_FALSE(fs::exists(dir / "b.dat.tmp-77-1"));
    }
  }
  // The last case has already removed its journal, so a second recovery finds nothing to do.
  EXPECT_EQ(engine::io::RecoverCommit(dir).outcome, Outcome::Nothing);
}

TEST_F(FileCommitTest, AJournalThatNamesAPathOutsideTheFolderIsNotFollowed) {
  // Lies next to the data folder, where "../" and its name would lead from inside.
  const fs::path outside = dir.parent_path() / ("outside-" + dir.filename().string());
  Put(outside, "not the game's");
  // Matches the length and checksum in the journal, so the target's name is the only reason left
  // to refuse the entry.
  Put(dir / "a.dat.tmp-77-1", "new a");
  for (const std::string& name : {"../" + outside.filename().string(), std::string("a b"), std::string("..")}) {
    SCOPED_TRACE(name);
    std::vector<engine::io::JournalEntry> entries;
    // The reader is tried by itself first, then the same text goes through recovery from disk.
    EXPECT_FALSE(engine::io::ReadJournal(
        engine::io::JournalText({{name, "a.dat.tmp-77-1", 5, engine::io::Checksum("new a")}}), entries));
    Put(dir / engine::io::kJournalName,
        engine::io::JournalText({{name, "a.dat.tmp-77-1", 5, engine::io::Checksum("new a")}}));
    EXPECT_EQ(engine::io::RecoverCommit(dir).outcome, Outcome::Unreadable);
  }
  EXPECT_EQ(Slurp(outside), "not the game's");
  // Outside the data folder, so the test has to remove it itself.
  fs::remove(outside);
}

TEST_F(FileCommitTest, TheNextCommitFinishesOneAFailureLeftHalfDone) {
  CutShortAfterTheJournal();
  // The new commit does not name a.dat, yet that file ends as "new a": the leftover journal is
  // rolled forward before the new files are put in place. For b.dat the order matters, since
  // finishing the old commit last would replace "newest b" with "new b". The different tag keeps
  // the new temporary files apart from the old ones.
  engine::io::CommitFiles(dir, {{"b.dat", "newest b"}}, "78-1");
  EXPECT_EQ(Slurp(dir / "a.dat"), "new a");
  EXPECT_EQ(Slurp(dir / "b.dat"), "newest b");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.dat", "b.dat"}));
}

}  // namespace
