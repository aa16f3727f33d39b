#include "core/save/SaveFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/save/DES.h"
#include "core/save/SaveWriteHealth.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
  std::string _name;
  std::int64_t _ticks = 0;
  bool _flag = true;
  std::vector<int> _list;
  template <class V>
  void Fields(V& v) {
    v("_name", _name);
    v("_ticks", _ticks);
    v("_flag", _flag);
    v("_list", _list);
  }
};

constexpr const char* kKey = "q7wz2kx9";

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

ino_t Inode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class SaveFilesTest : public ::testing::Test {
 protected:
  testsupport::TestEngine eng;
  fs::path dir = eng.dataDir();
  bool gate = true;
  SaveFiles files{std::string(kKey), [this] { return gate; }};

  Sample Filled() {
    Sample s;
    s._name = "Ola";
    s._ticks = 9223372036854775807LL;  // the largest tick count, exact through the JSON
    s._flag = false;
    s._list = {3, 1, 2};
    return s;
  }
};

TEST_F(SaveFilesTest, MissingFileGivesDefaultsAndIsWrittenOnlyThroughAnOpenGate) {
  gate = false;
  auto record = std::make_shared<Sample>();
  record->_name = "in memory";
  auto before = record;
  files.Load(record, "/sample.dat");
  EXPECT_NE(record, before);  // a new object; the old holder keeps the old one
  EXPECT_EQ(record->_name, "");
  EXPECT_TRUE(record->_flag);
  EXPECT_TRUE(Names(dir).empty());

  gate = true;
  files.Load(record, "/sample.dat");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"sample.dat"});
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey),
            R"({"_name":"","_ticks":0,"_flag":true,"_list":[]})");
}

TEST_F(SaveFilesTest, RecordRoundTripsThroughItsStoredForm) {
  ASSERT_TRUE(files.Save(Filled(), "/sample.dat"));
  const std::string stored = Slurp(dir / "sample.dat");
  EXPECT_EQ(stored, DES::EncryptToBase64(engine::io::ToText(Filled()), kKey));

  SaveFiles other{std::string(kKey), [] { return true; }};
  std::shared_ptr<Sample> back;
  other.Load(back, "/sample.dat");
  EXPECT_EQ(back->_name, "Ola");
  EXPECT_EQ(back->_ticks, 9223372036854775807LL);
  EXPECT_FALSE(back->_flag);
  EXPECT_EQ(back->_list, (std::vector<int>{3, 1, 2}));
}

TEST_F(SaveFilesTest, KeysMissingFromAnOlderFileKeepTheirDefaults) {
  Put(dir / "sample.dat", DES::EncryptToBase64(R"({"_name":"old","_unknown":5})", kKey));
  std::shared_ptr<Sample> record;
  files.Load(record, "/sample.dat");
  EXPECT_EQ(record->_name, "old");
  EXPECT_TRUE(record->_flag);
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(SaveFilesTest, UnreadableFileIsMovedAsideAndItsRecordStartsFromDefaults) {
  struct Case {
    const char* what;
    std::string content;
  };
  const std::vector<Case> cases = {
      {"written with another key", DES::EncryptToBase64(engine::io::ToText(Filled()), "abcdefgh")},
      {"not Base64", "%%% secret %%%"},
      {"cut short", DES::EncryptToBase64(engine::io::ToText(Filled()), kKey).substr(0, 20)},
      {"not JSON", DES::EncryptToBase64("secret text", kKey)},
      {"JSON but no object", DES::EncryptToBase64("[1,2]", kKey)},
      {"invalid UTF-8", DES::EncryptToBase64("{\"_name\":\"\xff\xfe\"}", kKey)},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng.log().Clear();
    Put(dir / "sample.dat", c.content);
    Put(dir / "other.dat", "left alone");
    gate = false;
    auto record = std::make_shared<Sample>();
    files.Load(record, "/sample.dat");

    EXPECT_EQ(record->_name, "");
    EXPECT_EQ(record->_ticks, 0);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"other.dat", "sample.dat.corrupt-20260601-120000"}));
    EXPECT_EQ(Slurp(dir / "sample.dat.corrupt-20260601-120000"), c.content);
    EXPECT_EQ(Slurp(dir / "other.dat"), "left alone");
    EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "\"/sample.dat\" cannot be read"));
    EXPECT_TRUE(eng.log().Contains("sample.dat.corrupt-20260601-120000"));
    EXPECT_FALSE(eng.log().Contains("secret"));
    EXPECT_FALSE(eng.log().Contains(kKey));

    // The next save through an open gate writes a fresh file; the damaged one stays aside.
    gate = true;
    EXPECT_TRUE(files.Save(*record, "/sample.dat"));
    EXPECT_TRUE(fs::exists(dir / "sample.dat"));
    EXPECT_TRUE(fs::exists(dir / "sample.dat.corrupt-20260601-120000"));
  }
}

TEST_F(SaveFilesTest, AWrongTypedFieldReadsAsItsDefaultABadListElementIsLeftOutAndTheUntouchedFileIsKeptBeside) {
  const std::string original =
      DES::EncryptToBase64(R"({"_name":"secret","_ticks":"soon","_flag":false,"_list":[4,"secret",{}]})", kKey);
  Put(dir / "sample.dat", original);
  gate = false;
  std::shared_ptr<Sample> record;
  files.Load(record, "/sample.dat");

  EXPECT_EQ(record->_name, "secret");
  EXPECT_EQ(record->_ticks, 0);
  EXPECT_FALSE(record->_flag);
  EXPECT_EQ(record->_list, std::vector<int>{4});
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"sample.dat", "sample.dat.corrupt-20260601-120000"}));
  EXPECT_EQ(Slurp(dir / "sample.dat"), original);
  EXPECT_EQ(Slurp(dir / "sample.dat.corrupt-20260601-120000"), original);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning, "\"/sample.dat\" has a field it cannot use ('_ticks'"));
  for (const char* element : {"('_list[1]'", "('_list[2]'"})
    EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning,
                                   std::string("\"/sample.dat\" has a list element it cannot use ") + element))
        << element;
  EXPECT_TRUE(eng.log().Contains("that element is left out"));
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Error, ""));
  EXPECT_FALSE(eng.log().Contains("secret"));

  // The repaired record replaces the file at its next save; the original stays aside.
  gate = true;
  ASSERT_TRUE(files.Save(*record, "/sample.dat"));
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey),
            R"({"_name":"secret","_ticks":0,"_flag":false,"_list":[4]})");
  EXPECT_EQ(Slurp(dir / "sample.dat.corrupt-20260601-120000"), original);
}

// Read through an open gate, the repaired record replaces the damaged file at once: the next
// start reads it sound, with no warning and no second copy set aside.
TEST_F(SaveFilesTest, ARecordRepairedOnLoadIsWrittenBackSoTheNextStartFindsItSound) {
  const std::string original = DES::EncryptToBase64(R"({"_name":"Ola","_ticks":"soon","_flag":false})", kKey);
  Put(dir / "sample.dat", original);
  std::shared_ptr<Sample> record;
  files.Load(record, "/sample.dat");
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey),
            R"({"_name":"Ola","_ticks":0,"_flag":false,"_list":[]})");
  EXPECT_EQ(Slurp(dir / "sample.dat.corrupt-20260601-120000"), original);

  // The next start, a minute later: a second copy would take another name.
  eng.deviceClock().AdvanceSeconds(60);
  eng.log().Clear();
  SaveFiles restarted{std::string(kKey), [] { return true; }};
  std::shared_ptr<Sample> again;
  restarted.Load(again, "/sample.dat");
  EXPECT_EQ(again->_name, "Ola");
  EXPECT_FALSE(again->_flag);
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Warning, ""));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"sample.dat", "sample.dat.corrupt-20260601-120000"}));
}

TEST_F(SaveFilesTest, NullFieldsReadAsMissingKeysAndTheFileStays) {
  Put(dir / "sample.dat", DES::EncryptToBase64(R"({"_name":"Ola","_ticks":null,"_flag":null,"_list":null})", kKey));
  std::shared_ptr<Sample> record;
  files.Load(record, "/sample.dat");
  EXPECT_EQ(record->_name, "Ola");
  EXPECT_EQ(record->_ticks, 0);
  EXPECT_TRUE(record->_flag);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"sample.dat"});
  EXPECT_FALSE(eng.log().Contains(engine::LogLevel::Warning, ""));
}

TEST_F(SaveFilesTest, AFileLargerThanAnySaveIsMovedAsideUnread) {
  {
    std::ofstream(dir / "sample.dat") << "x";
  }
  // Sparse, so the test costs no disk.
  fs::resize_file(dir / "sample.dat", SaveFiles::kMaxFileBytes + 1);
  gate = false;
  std::shared_ptr<Sample> record;
  files.Load(record, "/sample.dat");
  EXPECT_EQ(record->_name, "");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"sample.dat.corrupt-20260601-120000"});
  EXPECT_EQ(fs::file_size(dir / "sample.dat.corrupt-20260601-120000"), SaveFiles::kMaxFileBytes + 1);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "it is 16777217 bytes, more than any save can be"));
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(files.Save(Filled(), "/sample.dat"));
  const std::string old = Slurp(dir / "sample.dat");
  // A folder where the temporary file would go makes the write fail before the rename.
  fs::create_directory(files.TemporaryPathOf("/sample.dat"));
  Sample changed = Filled();
  changed._name = "new";
  EXPECT_FALSE(files.Save(changed, "/sample.dat"));
  EXPECT_EQ(Slurp(dir / "sample.dat"), old);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "\"/sample.dat\" was not written"));
  EXPECT_FALSE(eng.log().Contains(kKey));

  // Once the way is clear again (and the retry pause is over) the change is written; the failure
  // was not taken for a write.
  fs::remove(files.TemporaryPathOf("/sample.dat"));
  eng.monotonicClock().Advance(1);
  EXPECT_TRUE(files.Save(changed, "/sample.dat"));
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey), engine::io::ToText(changed));

  // The target itself is a folder.
  fs::create_directory(dir / "folder.dat");
  EXPECT_FALSE(files.Save(changed, "/folder.dat"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.dat"));
}

TEST_F(SaveFilesTest, AFolderThatCannotBeWrittenIsReportedOncePerFileAndGetsEveryRecordOnceItCan) {
  // Folders where the temporary files go make every write fail, for the super-user too.
  for (const char* name : {"/sample.dat", "/other.dat"}) fs::create_directory(files.TemporaryPathOf(name));
  Sample sample = Filled(), other = Filled();
  other._name = "other";
  EXPECT_FALSE(files.Save(other, "/other.dat"));  // asked once, never again
  for (int frame = 0; frame < 200; ++frame) {     // asked every frame, as the player file is
    sample._ticks = frame;
    EXPECT_FALSE(files.Save(sample, "/sample.dat"));
    eng.monotonicClock().Advance(0.01);
  }
  EXPECT_EQ(eng.log().Count("was not written"), 2);
  EXPECT_EQ(eng.log().Count("\"/sample.dat\" was not written in the data folder '" + dir.string() + "'"), 1);
  EXPECT_EQ(eng.log().Count("\"/other.dat\" was not written in the data folder '" + dir.string() + "'"), 1);
  EXPECT_TRUE(eng.log().Contains("progress is not being saved"));
  EXPECT_TRUE(files.writesFailing());
  EXPECT_TRUE(SaveWriteHealth::Get().failing);

  // The folder mends: the next request writes its file, and the file nobody asked for again
  // follows with a request once its pause (never above 30 s) is over.
  for (const char* name : {"/sample.dat", "/other.dat"}) fs::remove(files.TemporaryPathOf(name));
  eng.monotonicClock().Advance(30);
  EXPECT_TRUE(files.Save(sample, "/sample.dat"));
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey), engine::io::ToText(sample));
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "other.dat"), kKey), engine::io::ToText(other));
  EXPECT_FALSE(files.writesFailing());
  EXPECT_FALSE(SaveWriteHealth::Get().failing);
  EXPECT_EQ(eng.log().Count("was written again"), 2);

  // A new failure is a new episode, reported again.
  fs::create_directory(files.TemporaryPathOf("/sample.dat"));
  sample._name = "later";
  EXPECT_FALSE(files.Save(sample, "/sample.dat"));
  EXPECT_EQ(eng.log().Count("\"/sample.dat\" was not written"), 2);
}

TEST_F(SaveFilesTest, AFailedFileIsRetriedOnlyAfterItsPause) {
  fs::create_directory(files.TemporaryPathOf("/other.dat"));
  EXPECT_FALSE(files.Save(Filled(), "/other.dat"));
  fs::remove(files.TemporaryPathOf("/other.dat"));
  eng.monotonicClock().Advance(0.5);
  ASSERT_TRUE(files.Save(Filled(), "/sample.dat"));
  EXPECT_FALSE(fs::exists(dir / "other.dat"));  // its pause (1 s) is not over
  eng.monotonicClock().Advance(0.6);
  ASSERT_TRUE(files.Save(Filled(), "/sample.dat"));  // unchanged, yet the retry runs
  EXPECT_TRUE(fs::exists(dir / "other.dat"));
  EXPECT_FALSE(files.writesFailing());

  // Asked for again within its pause (the player file is asked for every frame), the failed
  // file waits too, keeping only its newest text, which it writes once the pause is over.
  fs::create_directory(files.TemporaryPathOf("/sample.dat"));
  Sample changed = Filled();
  changed._name = "first";
  EXPECT_FALSE(files.Save(changed, "/sample.dat"));
  fs::remove(files.TemporaryPathOf("/sample.dat"));
  changed._name = "newest";
  EXPECT_FALSE(files.Save(changed, "/sample.dat"));
  EXPECT_TRUE(files.writesFailing());
  eng.monotonicClock().Advance(1.1);
  EXPECT_TRUE(files.Save(Filled(), "/other.dat"));  // any request runs the due retry
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "sample.dat"), kKey), engine::io::ToText(changed));
  EXPECT_FALSE(files.writesFailing());
}

// A file that keeps failing is tried again after pauses of 1, 2, 4, 8, 16 and then 30 s, however
// often it is asked for: a folder mended while the file waits is only found at the next retry.
TEST_F(SaveFilesTest, AFailingFilesRetryPauseDoublesUpToThirtySeconds) {
  struct Case {
    double mendedAt;   // seconds after the first failure
    double writtenAt;  // the retry that finds the folder mended
  };
  const Case cases[] = {{0.5, 1}, {1.5, 3}, {5, 7}, {10, 15}, {20, 31}, {40, 61}, {65, 91}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mendedAt);
    testsupport::TestEngine local;
    SaveFiles broken{std::string(kKey), [] { return true; }};
    const fs::path blocker = broken.TemporaryPathOf("/sample.dat");
    fs::create_directory(blocker);
    Sample sample = Filled();
    double now = 0;
    std::optional<double> written;
    // Asked for four times a second, as a file saved every frame is.
    while (!written && now < 200) {
      if (now >= c.mendedAt) fs::remove(blocker);
      sample._ticks = static_cast<std::int64_t>(now * 4);
      if (broken.Save(sample, "/sample.dat")) written = now;
      local.monotonicClock().Advance(0.25);
      now += 0.25;
    }
    EXPECT_EQ(written, c.writtenAt);
    EXPECT_EQ(DES::DecryptFromBase64(Slurp(local.dataDir() / "sample.dat"), kKey), engine::io::ToText(sample));
  }
}

TEST_F(SaveFilesTest, ASaveTextNestedTooDeeplyIsSetAsideNotRead) {
  for (int depth : {64, 65, 200000}) {
    SCOPED_TRACE(depth);
    eng.log().Clear();
    const std::string text = "{\"_list\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    Put(dir / "sample.dat", DES::EncryptToBase64(text, kKey));
    auto record = std::make_shared<Sample>();
    files.Load(record, "/sample.dat");
    const bool refused = eng.log().Contains(engine::LogLevel::Error, "nests deeper than 64 levels");
    EXPECT_EQ(refused, depth > 64);
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("sample.dat.corrupt", 0) == 0) fs::remove(e.path());
  }
}

TEST_F(SaveFilesTest, UnchangedTextIsNotRewritten) {
  ASSERT_TRUE(files.Save(Filled(), "/sample.dat"));
  const ino_t first = Inode(dir / "sample.dat");
  EXPECT_TRUE(files.Save(Filled(), "/sample.dat"));
  EXPECT_EQ(Inode(dir / "sample.dat"), first);  // every real write renames a new file in

  Sample changed = Filled();
  changed._ticks -= 1;
  EXPECT_TRUE(files.Save(changed, "/sample.dat"));
  const ino_t second = Inode(dir / "sample.dat");
  EXPECT_NE(second, first);

  // A file read at load counts as known; a file removed behind our back is written again.
  SaveFiles fresh{std::string(kKey), [] { return true; }};
  std::shared_ptr<Sample> loaded;
  fresh.Load(loaded, "/sample.dat");
  EXPECT_TRUE(fresh.Save(*loaded, "/sample.dat"));
  EXPECT_EQ(Inode(dir / "sample.dat"), second);
  fs::remove(dir / "sample.dat");
  EXPECT_TRUE(fresh.Save(*loaded, "/sample.dat"));
  EXPECT_TRUE(fs::exists(dir / "sample.dat"));
}

struct Nested {
  std::shared_ptr<Sample> _inner;
  std::vector<std::shared_ptr<Sample>> _rows;
  template <class V>
  void Fields(V& v) {
    v("_inner", _inner);
    v("_rows", _rows);
  }
};

// The game loads every file twice at start; the second load reuses the first one's parse, which
// must never hand out shared objects or outlive a change of the file.
TEST_F(SaveFilesTest, ReloadOfUnchangedBytesGivesAFreshCopyAndChangedBytesAreReadAgain) {
  Nested saved;
  saved._inner = std::make_shared<Sample>(Filled());
  saved._rows = {std::make_shared<Sample>(Filled()), nullptr};
  ASSERT_TRUE(files.Save(saved, "/nested.dat"));
  const std::string savedText = engine::io::ToText(saved);

  std::shared_ptr<Nested> first, second;
  files.Load(first, "/nested.dat");
  first->_inner->_name = "changed in memory";
  first->_rows[0]->_list.push_back(9);
  files.Load(second, "/nested.dat");
  EXPECT_NE(first, second);
  EXPECT_NE(first->_inner, second->_inner);
  EXPECT_NE(first->_rows[0], second->_rows[0]);
  EXPECT_EQ(engine::io::ToText(*second), savedText) << "unsaved changes are lost on load, as ever";

  // Bytes changed behind the game's back (a restored backup) are read anew, each time.
  Nested backup;
  backup._inner = std::make_shared<Sample>();
  backup._inner->_name = "backup";
  const std::string backupBytes = DES::EncryptToBase64(engine::io::ToText(backup), kKey);
  Put(dir / "nested.dat", backupBytes);
  files.Load(second, "/nested.dat");
  EXPECT_EQ(second->_inner->_name, "backup");
  second->_inner->_name = "written";
  ASSERT_TRUE(files.Save(*second, "/nested.dat"));
  Put(dir / "nested.dat", backupBytes);
  files.Load(first, "/nested.dat");
  EXPECT_EQ(first->_inner->_name, "backup") << "the bytes parsed before the write are read again";
  const ino_t restored = Inode(dir / "nested.dat");
  ASSERT_TRUE(files.Save(*second, "/nested.dat"));
  EXPECT_NE(Inode(dir / "nested.dat"), restored) << "the file holds the backup, so the record is written";
  EXPECT_EQ(DES::DecryptFromBase64(Slurp(dir / "nested.dat"), kKey), engine::io::ToText(*second));
}

TEST_F(SaveFilesTest, WithoutAKeyTheFolderIsLeftAlone) {
  Put(dir / "sample.dat", "anything");
  SaveFiles keyless{std::nullopt, [] { return true; }};
  std::shared_ptr<Sample> record;
  keyless.Load(record, "/sample.dat");
  keyless.Load(record, "/missing.dat");
  ASSERT_TRUE(record);
  EXPECT_FALSE(keyless.Save(Filled(), "/sample.dat"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"sample.dat"});
  EXPECT_EQ(Slurp(dir / "sample.dat"), "anything");
}

TEST_F(SaveFilesTest, KeyComesFromTheSettingsAndMustBeEightBytes) {
  engine::Settings settings;
  EXPECT_EQ(SaveFiles::KeyFromSettings(settings, "q7wz2kx9"), "q7wz2kx9");
  settings.Set("save.key", "abcdefgh");
  EXPECT_EQ(SaveFiles::KeyFromSettings(settings, "q7wz2kx9"), "abcdefgh");
  for (const char* bad : {"", "sevenXX", "nine-long"}) {
    settings.Set("save.key", bad);
    try {
      SaveFiles::KeyFromSettings(settings, "q7wz2kx9");
      ADD_FAILURE() << "accepted a key of " << std::string(bad).size() << " bytes";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("save.key"), std::string::npos);
      if (*bad) {
        EXPECT_EQ(message.find(bad), std::string::npos) << "the key must not appear";
      }
    }
  }
}

}  // namespace
