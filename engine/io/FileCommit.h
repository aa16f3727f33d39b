#pragma once
// FileCommit: several files of one folder replaced together, so that a kill or a power cut at any
// moment leaves either all of their old contents or all of their new ones.
//
// A commit writes each new content to a temporary file of its own (WriteNewFile) and flushes it;
// then, for more than one file, it writes the commit journal - the names of the renames to come,
// with each new content's size and checksum - to a temporary file, flushes it and renames it to
// kJournalName, which is the moment the commit counts as made. Then it renames every temporary
// file over its file, flushes the folder and removes the journal. A single file needs no journal:
// its rename is the commit.
//
// A journal found at start-up (RecoverCommit) belongs to a commit that a kill cut short between
// its journal and its end: when every file it names is still there as its temporary file or
// already in place with the new content, the renames are finished (rolled forward); when one is
// missing, nothing more is renamed and the temporary files are removed (rolled back).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

namespace engine::io {

// The journal of a commit under way, in the folder of its files.
inline constexpr const char* kJournalName = "saves.journal";

// One file of a commit: its name in the folder (no folder part) and its whole new content.
struct CommitFile {
  std::string name;
  std::string bytes;
};

// A step of a commit failed. `file` names the file it was working on ("" for the folder or the
// journal); the message names the path and the system's reason.
class CommitError : public FileError {
 public:
  CommitError(const std::string& what, std::string file) : FileError(what), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// Replaces `files` in `folder` as one step (see above); `tag` names the writer's temporary files
// (WriterTag). Throws CommitError. When it throws before the journal is in place, every file
// keeps its old content and no temporary file is left; when it throws after, the journal stays
// and the next RecoverCommit (or the next commit) finishes the renames.
void CommitFiles(const std::filesystem::path& folder, const std::vector<CommitFile>& files, std::string_view tag);

// What RecoverCommit found and did.
struct CommitRecovery {
  enum class Outcome {
    Nothing,        // no journal
    RolledForward,  // the renames of `files` were finished
    RolledBack,     // `missing` were gone: nothing more was renamed, the temporary files removed
    Unreadable,     // the journal could not be read; it was removed
  };
  Outcome outcome = Outcome::Nothing;
  std::vector<std::string> files;
  std::vector<std::string> missing;
  std::string reason;  // why the journal could not be read or finished
};

// Finishes or undoes the commit a journal in `folder` names (see above) and removes the journal.
// Throws FileError when a rename or a removal it needs fails (the journal then stays, for the
// next attempt).
CommitRecovery RecoverCommit(const std::filesystem::path& folder);

// The journal's text for these files' temporary names (as CommitFiles writes it), and its reader;
// the reader gives false for a text that is torn, altered or names a path outside the folder.
struct JournalEntry {
  std::string name;
  std::string temporary;
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
};
std::string JournalText(const std::vector<JournalEntry>& entries);
bool ReadJournal(std::string_view text, std::vector<JournalEntry>& entries);

// The 64-bit FNV-1a checksum of the bytes: enough to tell a torn or stale file from the one the
// journal means.
std::uint64_t Checksum(std::string_view bytes);

}  // namespace engine::io
