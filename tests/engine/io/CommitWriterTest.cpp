/*
 * Checks the writer that carries out commits of whole files, on a thread of its own or inline, and
 * the lock that keeps a folder to one process. A test hands over requests with Submit and collects
 * the outcomes with TakeResults, then looks at the disk itself. On the thread, Drain has to come
 * before results or files are looked at; inline, the work is done when Submit returns. The lock
 * test uses a forked child to leave a dead holder behind.
 */
#include "engine/io/CommitWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FolderLock.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::io::CommitRequest;
using engine::io::CommitWriter;

// Reads the bytes as they are. A file that cannot be opened gives an empty string, so a missing
// file fails a comparison with any real content.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The encoder puts the text between angle brackets, so the content on disk shows that it was
// applied: "199" must arrive as "<199>".
CommitRequest Request(const fs::path& dir, std::vector<engine::io::CommitFile> files) {
  CommitRequest r;
  r.folder = dir;
  r.files = std::move(files);
  r.encode = [](const std::string& text) { return "<" + text + ">"; };
  return r;
}

class CommitWriterTest : public ::testing::Test {
 protected:
  testsupport::TestEngine eng;
  fs::path dir = eng.dataDir();
};

TEST_F(CommitWriterTest, OnItsThreadItDoesTheCommitsInOrderAndDrainsBeforeItStops) {
  std::vector<std::uint64_t> ids;
  {
    CommitWriter writer(CommitWriter::Mode::Thread);
    // Every commit overwrites the same two files, so they end as "<199>" only if the last one
    // handed over was also the last one written.
    for (int i = 0; i < 200; ++i)
      ids.push_back(writer.Submit(Request(dir, {{"a.dat", std::to_string(i)}, {"b.dat", std::to_string(i)}})));
    // Waits for the thread to finish what is queued; without it the checks below would race with
    // the writes.
    writer.Drain();
    EXPECT_EQ(writer.Waiting(), 0u);
    EXPECT_EQ(Slurp(dir / "a.dat"), "<199>");
    EXPECT_EQ(Slurp(dir / "b.dat"), "<199>");
    const auto results = writer.TakeResults();
    ASSERT_EQ(results.size(), ids.size());
    // There is one result for each request, in the order of the submissions, so ids can be
    // compared by position.
    for (std::size_t i = 0; i < results.size(); ++i) {
      EXPECT_EQ(results[i].id, ids[i]);
      EXPECT_TRUE(results[i].ok) << results[i].error;
    }
    // What is handed over just before the writer goes still reaches the disk.
    writer.Submit(Request(dir, {{"c.dat", "last"}}));
  }
  EXPECT_EQ(Slurp(dir / "c.dat"), "<last>");
}

TEST_F(CommitWriterTest, InlineTheResultIsThereWhenSubmitReturns) {
  CommitWriter writer;
  // A directory stands where the file should go, so the commit cannot put its file there and has
  // to report it without removing the directory.
  fs::create_directory(dir / "taken.dat");
  writer.Submit(Request(dir, {{"taken.dat", "x"}}));
  const auto results = writer.TakeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].failedFile, "taken.dat");
  EXPECT_TRUE(fs::is_directory(dir / "taken.dat"));
}

TEST_F(CommitWriterTest, AFolderRemovedOrReplacedIsMadeAgainAndSaidSo) {
  CommitWriter writer;
  writer.Submit(Request(dir, {{"a.dat", "1"}}));
  // Taking the results also empties the list, which is why at(0) is the newest result each time
  // below.
  EXPECT_FALSE(writer.TakeResults().at(0).folderRenewed);

  fs::remove_all(dir);
  writer.Submit(Request(dir, {{"a.dat", "2"}}));
  auto results = writer.TakeResults();
  EXPECT_TRUE(results.at(0).ok) << results.at(0).error;
  EXPECT_TRUE(results.at(0).folderRenewed);
  EXPECT_EQ(Slurp(dir / "a.dat"), "<2>");

  // Another folder under the same name, found by a check that writes nothing.
  fs::rename(dir, dir.string() + "-old");
  // The name exists again but leads to a different directory, so a test for existence alone would
  // miss the change.
  fs::create_directories(dir);
  writer.Submit(Request(dir, {}));
  results = writer.TakeResults();
  EXPECT_TRUE(results.at(0).folderRenewed);
  EXPECT_TRUE(fs::is_empty(dir));
  writer.Submit(Request(dir, {}));
  EXPECT_FALSE(writer.TakeResults().at(0).folderRenewed) << "said once";
  // The renamed folder lies beside the engine's data folder, so the test removes it itself.
  fs::remove_all(dir.string() + "-old");
}

TEST_F(CommitWriterTest, OneProcessAtATimeHoldsAFolderAndADeadOnesLockNeverBlocks) {
  std::string holder;
  // A killed holder: the system let its lock go with it.
  const pid_t child = ::fork();
  // The child takes the lock and kills itself with SIGKILL, so no destructor runs and the lock
  // file stays behind. It would reach _exit only if the signal failed, and the parent would then
  // see a normal exit.
  if (child == 0) {
    std::string h;
    auto lock = engine::io::FolderLock::TryTake(dir, h);
    ::kill(::getpid(), SIGKILL);
    ::_exit(lock ? 0 : 1);
  }
  // The child must be gone before the parent tries the lock, since the system drops a process's
  // locks only when it ends.
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(dir / engine::io::FolderLock::kFileName));

  auto first = engine::io::FolderLock::TryTake(dir, holder);
  ASSERT_TRUE(first.has_value());
  // The file holds the owner's process id and a newline; the id handed back through holder below
  // comes without the newline.
  EXPECT_EQ(Slurp(dir / engine::io::FolderLock::kFileName), std::to_string(::getpid()) + "\n");

  // A second holder, as another process would be (a lock of its own open of the file).
  EXPECT_FALSE(engine::io::FolderLock::TryTake(dir, holder).has_value());
  EXPECT_EQ(holder, std::to_string(::getpid()));

  // The folder made anew: the lock is taken again there, and still only once.
  fs::remove_all(dir);
  // The lock held so far belongs to the deleted file. Without Renew, the new folder would have no
  // lock and another process could take it.
  fs::create_directories(dir);
  EXPECT_TRUE(first->Renew(holder));
  EXPECT_TRUE(first->Renew(holder)) << "renewing a lock already held there changes nothing";
  EXPECT_FALSE(engine::io::FolderLock::TryTake(dir, holder).has_value());

  // Destroying the holder gives the lock up, so the next attempt succeeds.
  first.reset();
  EXPECT_TRUE(engine::io::FolderLock::TryTake(dir, holder).has_value());
}

}  // namespace
