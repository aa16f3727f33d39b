/*
 * Checks the engine::io file helpers against a real folder: atomic replacement, creating new
 * files, clearing up interrupted writes, flushing, reading, time stamps and setting files aside.
 * The fixture's TestEngine supplies the folder, and several tests compare its full listing, so it
 * has to start empty. Slurp reads contents without going through the helpers under test, and Names
 * lists the entries, so a temporary file left behind shows up as an extra name. Failures are
 * expected as FileError, followed by a look at what stayed on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::io::FileError;

// Binary mode hands the bytes back unchanged. A file that cannot be opened gives an empty string,
// not an error.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A directory iterator promises no order, so the names are sorted to be comparable. Expected lists
// must be in byte order too.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class FilesTest : public ::testing::Test {
 protected:
  // Must stay above dir: members are initialised in declaration order, and dir asks eng for its
  // folder.
  testsupport::TestEngine eng;
  fs::path dir = eng.dataDir();
};

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path file = dir / "a.dat";
  engine::io::WriteFileAtomically(file, "a long first content");
  // Shorter than the first text on purpose: writing over the old bytes in place would leave
  // "shortg first content".
  engine::io::WriteFileAtomically(file, "short");
  EXPECT_EQ(engine::io::ReadWholeFile(file), "short");
  // The length is given because the literal holds a zero byte, at which a plain C string would end
  // after "x".
  std::string binary("x\0y\xff", 4);
  engine::io::WriteFileAtomically(file, binary);
  EXPECT_EQ(engine::io::ReadWholeFile(file), binary);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"a.dat"});
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndCleansUp) {
  // The target is a folder: the rename over it fails after the data was written.
  fs::create_directory(dir / "taken.dat");
  EXPECT_THROW(engine::io::WriteFileAtomically(dir / "taken.dat", "new"), FileError);
  EXPECT_TRUE(fs::is_directory(dir / "taken.dat"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"taken.dat"});

  // The folder does not exist: nothing can be created.
  EXPECT_THROW(engine::io::WriteFileAtomically(dir / "missing" / "b.dat", "new"), FileError);

  if (::geteuid() != 0) {  // the super-user writes into read-only folders anyway
    engine::io::WriteFileAtomically(dir / "c.dat", "old");
    // Without write permission on the folder no entry can be created or renamed in it, though
    // c.dat itself stays writable. The expected error thus shows that the helper does not fall
    // back to writing into the old file.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(engine::io::WriteFileAtomically(dir / "c.dat", "new"), FileError);
    // Entries of a folder without write permission cannot be deleted, so it is given back here.
    // EXPECT_THROW lets the test run on after a mismatch, so this line is still reached.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Slurp(dir / "c.dat"), "old");
  }
}

TEST_F(FilesTest, OnlyTheTemporaryFilesOfInterruptedWritesAreRemoved) {
  const fs::path file = dir / "a.dat";
  EXPECT_EQ(engine::io::TemporaryPathOf(file, "12-3"), dir / "a.dat.tmp-12-3");
  EXPECT_NE(engine::io::WriterTag(), engine::io::WriterTag()) << "every writer has a name of its own";
  std::ofstream(dir / "a.dat") << "kept";
  std::ofstream(dir / "a.dat.tmp") << "half a write of an earlier version";
  // Both leftovers, the bare ".tmp" and the one with a writer tag, have to go in the single call
  // below, since the second call must find nothing.
  std::ofstream(dir / "a.dat.tmp-4321-1") << "half a write of a killed process";
  EXPECT_TRUE(engine::io::RemoveInterruptedWrite(file));
  EXPECT_FALSE(engine::io::RemoveInterruptedWrite(file));  // nothing left to remove
  EXPECT_EQ(Slurp(file), "kept");

  // What is not a plain file left by a write, or not named as one, is not ours to remove.
  fs::create_directory(dir / "b.dat.tmp");
  // The name has the form of a leftover of c.dat, so only its being a link keeps it from removal.
  fs::create_symlink(dir / "a.dat", dir / "c.dat.tmp-1-1");
  // "notes" lacks the number-dash-number form of a writer tag, and "a.dat.tmpl" merely begins like
  // a leftover.
  std::ofstream(dir / "a.dat.tmp-notes") << "someone's";
  std::ofstream(dir / "a.dat.tmpl") << "someone's";
  EXPECT_FALSE(engine::io::RemoveInterruptedWrite(dir / "b.dat"));
  EXPECT_FALSE(engine::io::RemoveInterruptedWrite(dir / "c.dat"));
  EXPECT_FALSE(engine::io::RemoveInterruptedWrite(file));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.dat", "a.dat.tmp-notes", "a.dat.tmpl", "b.dat.tmp", "c.dat.tmp-1-1"}));
}

TEST_F(FilesTest, ANewFileIsNeverWrittenThroughALinkOrOverAnythingThere) {
  std::ofstream(dir / "elsewhere") << "not the game's";
  // Opening this name for writing in the usual way would follow the link and change the file
  // elsewhere.
  fs::create_symlink(dir / "elsewhere", dir / "link.tmp-1-1");
  EXPECT_THROW(engine::io::WriteNewFile(dir / "link.tmp-1-1", "save"), FileError);
  EXPECT_EQ(Slurp(dir / "elsewhere"), "not the game's");
  std::ofstream(dir / "taken.tmp-1-1") << "another writer's";
  EXPECT_THROW(engine::io::WriteNewFile(dir / "taken.tmp-1-1", "save"), FileError);
  EXPECT_EQ(Slurp(dir / "taken.tmp-1-1"), "another writer's");
  engine::io::WriteNewFile(dir / "fresh.tmp-1-1", "save");
  EXPECT_EQ(Slurp(dir / "fresh.tmp-1-1"), "save");
}

TEST_F(FilesTest, FlushingAFolderNamesTheFolderItCannotOpen) {
  EXPECT_NO_THROW(engine::io::FlushFolder(dir));
  std::ofstream(dir / "plain") << "x";
  for (const fs::path& bad : {dir / "missing", dir / "plain"}) {
    try {
      engine::io::FlushFolder(bad);
      // ADD_FAILURE notes the failure and goes on, so the second path is still tried.
      ADD_FAILURE() << "flushed " << bad;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
    }
  }
}

TEST_F(FilesTest, ReadErrorsNameTheFile) {
  try {
    engine::io::ReadWholeFile(dir / "none.dat");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("none.dat"), std::string::npos);
  }
  fs::create_directory(dir / "folder.dat");
  // On Linux a folder can be opened for reading and only the read itself fails, so checking the
  // opening alone would miss this case.
  EXPECT_THROW(engine::io::ReadWholeFile(dir / "folder.dat"), FileError);
  EXPECT_FALSE(engine::io::FileExists(dir / "folder.dat"));
  EXPECT_FALSE(engine::io::FileExists(dir / "none.dat"));
}

// The stamp cuts fractions of a second: rounding the last moment below would give 20240301-000000.
TEST_F(FilesTest, UtcStampOfKnownMoments) {
  EXPECT_EQ(engine::io::UtcFileStamp(testsupport::TestEngine::kStartTicks), "20260601-120000");
  EXPECT_EQ(engine::io::UtcFileStamp(engine::kUnixEpochTicks), "19700101-000000");
  // 2024-02-29 23:59:59.9999999 (leap day, last tick of the day)
  EXPECT_EQ(engine::io::UtcFileStamp(638448479999999999LL), "20240229-235959");
}

TEST_F(FilesTest, MoveAsideNeverReplacesAnEarlierSetAsideFile) {
  const auto ticks = testsupport::TestEngine::kStartTicks;
  const fs::path file = dir / "x.dat";
  std::ofstream(file) << "first";
  EXPECT_EQ(engine::io::MoveAside(file, "corrupt", ticks), dir / "x.dat.corrupt-20260601-120000");
  std::ofstream(file) << "second";
  // The same ticks give the same stamp, so the name is already taken and "-2" is added instead of
  // replacing "first".
  EXPECT_EQ(engine::io::MoveAside(file, "corrupt", ticks), dir / "x.dat.corrupt-20260601-120000-2");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(Slurp(dir / "x.dat.corrupt-20260601-120000"), "first");
  EXPECT_EQ(Slurp(dir / "x.dat.corrupt-20260601-120000-2"), "second");
  // The second move took x.dat away, so there is nothing left to set aside.
  EXPECT_THROW(engine::io::MoveAside(file, "corrupt", ticks), FileError);
}

}  // namespace
