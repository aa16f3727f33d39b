#include "core/save/SaveCommits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
  std::string _name;
  template <class V>
  void Fields(V& v) {
    v("_name", _name);
  }
};

constexpr const char* kKey = "q7wz2kx9";

Sample Named(const std::string& name) {
  Sample s;
  s._name = name;
  return s;
}

class SaveCommitsTest : public ::testing::Test {
 protected:
  testsupport::TestEngine eng;
  fs::path dir = eng.dataDir();
  SaveFiles files{std::string(kKey), [] { return true; }};

  // The name the file holds; "" when there is no file.
  std::string Held(const std::string& file) {
    std::ifstream in(dir / file, std::ios::binary);
    if (!in) return "";
    Sample s;
    engine::io::FromText(DES::DecryptFromBase64(std::string(std::istreambuf_iterator<char>(in), {}), kKey), s);
    return s._name;
  }
  // One frame in which `during` runs (between the frame's updates, as a player's tap would).
  void Frame(const std::function<void()>& during) {
    const int hook = eng->AddStageHook(engine::FrameStage::Tweens, during);
    eng.Step();
    eng->RemoveStageHook(hook);
  }
};

TEST_F(SaveCommitsTest, TheSavesOfOneFrameLandTogetherOrNotAtAll) {
  Frame([&] {
    files.Save(Named("a1"), "/a.dat");
    files.Save(Named("b1"), "/b.dat");
    EXPECT_EQ(Held("a.dat"), "") << "nothing lands before the frame ends";
  });
  EXPECT_EQ(Held("a.dat"), "a1");
  EXPECT_EQ(Held("b.dat"), "b1");

  // One file of the frame cannot be written: neither is.
  fs::create_directory(files.TemporaryPathOf("/b.dat"));
  Frame([&] {
    files.Save(Named("a2"), "/a.dat");
    files.Save(Named("b2"), "/b.dat");
  });
  EXPECT_EQ(Held("a.dat"), "a1");
  EXPECT_EQ(Held("b.dat"), "b1");
  EXPECT_EQ(eng.log().Count("was not written"), 2);
  EXPECT_TRUE(files.writesFailing());

  // A later frame that saves one of them only keeps its newer text with the waiting commit; a
  // frame that shares nothing with it lands at once.
  Frame([&] {
    files.Save(Named("a3"), "/a.dat");
    files.Save(Named("c1"), "/c.dat");
  });
  EXPECT_EQ(Held("a.dat"), "a1");
  EXPECT_EQ(Held("c.dat"), "c1");

  // Once the folder mends and the pause is over, the waiting files land together, newest texts.
  fs::remove(files.TemporaryPathOf("/b.dat"));
  eng.RunFor(1.1);
  EXPECT_EQ(Held("a.dat"), "a3");
  EXPECT_EQ(Held("b.dat"), "b2");
  EXPECT_FALSE(files.writesFailing());
  EXPECT_EQ(eng.log().Count("was written again"), 2);
}

TEST_F(SaveCommitsTest, ASaveCommitHoldsAnActionOverFramesAndOneCutShortLandsNotAtAll) {
  files.Save(Named("a0"), "/a.dat");
  {
    SaveCommit action;
    Frame([&] { files.Save(Named("a1"), "/a.dat"); });
    eng.RunFor(0.5);
    Frame([&] { files.Save(Named("b1"), "/b.dat"); });
    EXPECT_EQ(Held("a.dat"), "a0");
    EXPECT_EQ(Held("b.dat"), "");
    action.Close();
  }
  EXPECT_EQ(Held("a.dat"), "a1");
  EXPECT_EQ(Held("b.dat"), "b1");

  {
    auto cut = std::make_unique<SaveCommit>();
    Frame([&] { files.Save(Named("a2"), "/a.dat"); });
    cut.reset();  // destroyed unclosed, as the routine of a game that quits halfway
  }
  eng.Step();
  EXPECT_EQ(Held("a.dat"), "a1");
  // What was dropped is not known as written: the next save of the same text writes it.
  files.Save(Named("a2"), "/a.dat");
  EXPECT_EQ(Held("a.dat"), "a2");
}

TEST_F(SaveCommitsTest, OnTheWritersThreadTheMainThreadHandsTextsOverAndFinishAllWaitsForTheDisk) {
  SaveCommits::Get().UseWriterThread(true);
  for (int i = 0; i < 50; ++i) Frame([&] { files.Save(Named("a" + std::to_string(i)), "/a.dat"); });
  // Read back before the disk may have it: the newest text, not the file's older one.
  std::shared_ptr<Sample> read;
  files.Load(read, "/a.dat");
  EXPECT_EQ(read->_name, "a49");
  SaveCommits::FinishAll(*eng);
  EXPECT_EQ(Held("a.dat"), "a49");

  fs::create_directory(files.TemporaryPathOf("/b.dat"));
  Frame([&] { files.Save(Named("b1"), "/b.dat"); });
  SaveCommits::FinishAll(*eng);
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Error, "\"/b.dat\" was not written"));
  EXPECT_TRUE(files.writesFailing());
  SaveCommits::Get().UseWriterThread(false);
}

}  // namespace
