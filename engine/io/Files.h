#pragma once
// Whole-file access for the save files: read all, replace atomically, set a damaged file aside.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::io {

// A file that could not be read, written or renamed. The message names the file and the
// system's reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool FileExists(const std::filesystem::path& path);

// The whole content of a file. Throws FileError when it cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content as one step: the data goes to a temporary file in the same folder
// (TemporaryPathOf, under a name of this process's own), is flushed to the disk and renamed over
// the old file, and the folder is flushed so that the rename itself survives a power cut; a crash
// or a full disk leaves either the old file or the new one, never half of one. Throws FileError
// (the old file untouched and the temporary file removed) when a step before the rename fails,
// and FileError (the new file in place) when the folder cannot be flushed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

// "<path>.tmp-<tag>": where a writer known by `tag` (see WriterTag) puts the new content of
// `path` before the rename.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path, std::string_view tag);
// A tag no other writer has: this process's id and a number counted up in it, "<pid>-<n>".
std::string WriterTag();

// Creates `temp` as a new file - never through a link, never over anything that is already
// there - writes `data` into it and flushes it to the disk. Throws FileError (and removes what it
// created) when a step fails.
void WriteNewFile(const std::filesystem::path& temp, std::string_view data);

// Removes the temporary files writes of `path` left when their process was killed before the
// rename ("<path>.tmp" and "<path>.tmp-<tag>"); true when there was one. Anything that is not a
// plain file (a folder, a link) stays. Only for a folder no live writer uses (the folder lock).
bool RemoveInterruptedWrite(const std::filesystem::path& path);

// Flushes a folder's entries (created, renamed and removed names) to the disk. Throws FileError
// when it cannot be opened or flushed; a file system that cannot flush folders counts as done.
void FlushFolder(const std::filesystem::path& folder);

// "20260601-120000": a UTC moment as it appears in the names of set-aside files.
std::string UtcFileStamp(std::int64_t utcTicks);

// Renames `path` to "<path>.<label>-<UTC stamp>" in the same folder and returns the new path;
// when that name is taken, "-2", "-3", ... is added, so an earlier set-aside file is never
// replaced. Throws FileError when the rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view label, std::int64_t utcTicks);

// As MoveAside, but `path` stays where it is and an exact copy takes the set-aside name. Throws
// FileError when the copy cannot be made (no half copy is left behind).
std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view label, std::int64_t utcTicks);

// The size of the file in bytes; none when it cannot be told (no such file, no access).
std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path);

}  // namespace engine::io
