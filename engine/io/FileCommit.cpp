/*
 * Replaces a group of files in one folder through a journal on disk, and finishes or undoes that
 * work after an interruption. CommitFiles writes the new contents beside the old ones, puts the
 * journal in place and then renames; RecoverCommit reads the journal back and compares sizes and
 * checksums to decide which renames are still owed. The two share no state but what is on disk, so
 * the order of flushes and renames matters. CommitFiles runs RecoverCommit first when a journal is
 * already there.
 */
#include "engine/io/FileCommit.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace engine::io {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournalHeader = "lanternfield save commit 1\n";

// Names a journal may hold: plain names inside the folder, nothing that climbs out of it.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // A slash fails this test, and so does a space, which ReadJournal uses to split the fields of
    // a line.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string Hex(std::uint64_t v) {
  // Sixteen digits and the terminating zero. Leading zeros are kept because ParseHex insists on
  // the full width: 255 becomes 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

bool ParseHex(std::string_view text, std::uint64_t& out) {
  if (text.size() != 16) return false;
  auto res = std::from_chars(text.data(), text.data() + text.size(), out, 16);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool ParseNumber(std::string_view text, std::uint64_t& out) {
  if (text.empty()) return false;
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character that is no digit, so the end pointer is checked too:
  // 12x would otherwise pass as 12. A value too big for 64 bits sets ec.
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool IsPlainFile(const fs::path& p) {
  std::error_code ec;
  // symlink_status looks at the name itself, so a link to a regular file gives false, as does a
  // missing file.
  return fs::is_regular_file(fs::symlink_status(p, ec));
}

// The file holds exactly the bytes the journal describes.
bool Holds(const fs::path& p, const JournalEntry& e) {
  if (!IsPlainFile(p)) return false;
  const auto size = FileSize(p);
  // Comparing sizes first spares reading and hashing a file that cannot match.
  if (!size || *size != e.size) return false;
  try {
    return Checksum(ReadWholeFile(p)) == e.checksum;
  } catch (const FileError&) {
    // An unreadable file counts as not holding the content, so RecoverCommit treats it like an
    // absent one.
    return false;
  }
}

void RenameOrThrow(const fs::path& from, const fs::path& to, const std::string& file) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    throw CommitError("cannot replace '" + to.string() + "': " + std::strerror(errno), file);
}

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string JournalText(const std::vector<JournalEntry>& entries) {
  std::string text(kJournalHeader);
  for (const JournalEntry& e : entries)
    text += std::to_string(e.size) + " " + Hex(e.checksum) + " " + e.name + " " + e.temporary + "\n";
  // The sum covers the header and all entry lines, because the text is hashed before this line is
  // appended to it.
  text += "end " + Hex(Checksum(text)) + "\n";
  return text;
}

bool ReadJournal(std::string_view text, std::vector<JournalEntry>& entries) {
  entries.clear();
  if (text.substr(0, kJournalHeader.size()) != kJournalHeader) return false;
  // The last match is the one wanted: a file name that ends in these letters is followed by a
  // space as well and would match earlier.
  const auto endAt = text.rfind("end ");
  if (endAt == std::string_view::npos || endAt < kJournalHeader.size()) return false;
  std::string_view tail = text.substr(endAt + 4);
  // Sixteen hex digits and the newline; a cut trailer or bytes after it fail here.
  if (tail.size() != 17 || tail.back() != '\n') return false;
  std::uint64_t sum = 0;
  if (!ParseHex(tail.substr(0, 16), sum) || sum != Checksum(text.substr(0, endAt))) return false;
  std::string_view body = text.substr(kJournalHeader.size(), endAt - kJournalHeader.size());
  while (!body.empty()) {
    const auto eol = body.find('\n');
    if (eol == std::string_view::npos) return false;
    std::string_view line = body.substr(0, eol);
    body.remove_prefix(eol + 1);
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
      // The first three fields end at a space and the fourth takes the rest of the line, so a
      // fifth field leaves a space in parts[3], which IsPlainName refuses.
      const auto space = i < 3 ? line.find(' ') : line.size();
      if (space == std::string_view::npos) return false;
      parts[i] = line.substr(0, space);
      line.remove_prefix(i < 3 ? space + 1 : space);
    }
    JournalEntry e;
    if (!ParseNumber(parts[0], e.size) || !ParseHex(parts[1], e.checksum)) return false;
    if (!IsPlainName(parts[2]) || !IsPlainName(parts[3]) || parts[2] == parts[3]) return false;
    e.name = std::string(parts[2]);
    e.temporary = std::string(parts[3]);
    entries.push_back(std::move(e));
  }
  // A journal without entries is refused. After a false result the vector may still hold lines
  // read before the bad one.
  return !entries.empty();
}

void CommitFiles(const fs::path& folder, const std::vector<CommitFile>& files, std::string_view tag) {
  if (files.empty()) return;
  // A commit that an earlier failure left half done is finished before anything newer lands.
  if (IsPlainFile(folder / kJournalName)) {
    try {
      RecoverCommit(folder);
    } catch (const FileError& e) {
      throw CommitError(e.what(), "");
    }
  }
  std::vector<fs::path> temps;
  auto removeTemps = [&temps] {
    for (const fs::path& t : temps) ::unlink(t.c_str());
  };
  for (const CommitFile& f : files) {
    const fs::path temp = TemporaryPathOf(folder / f.name, tag);
    try {
      WriteNewFile(temp, f.bytes);
    } catch (const FileError& e) {
      removeTemps();
      // WriteNewFile has removed its own partial file, so the list needs to hold just the earlier
      // ones.
      throw CommitError(e.what(), f.name);
    }
    temps.push_back(temp);
  }

  if (files.size() == 1) {
    try {
      RenameOrThrow(temps.front(), folder / files.front().name, files.front().name);
    } catch (const CommitError&) {
      removeTemps();
      throw;
    }
    try {
      FlushFolder(folder);
    } catch (const FileError& e) {
      // The rename is done by now, so the new content stays in place and there is no temporary
      // file left to remove.
      throw CommitError(e.what(), "");
    }
    return;
  }

  std::vector<JournalEntry> entries;
  // temps[i] belongs to files[i]. The journal gets the bare file name, since the reader refuses
  // folder parts.
  for (std::size_t i = 0; i < files.size(); ++i)
    entries.push_back({files[i].name, temps[i].filename().string(), files[i].bytes.size(), Checksum(files[i].bytes)});
  const fs::path journal = folder / kJournalName;
  const fs::path journalTemp = TemporaryPathOf(journal, tag);
  try {
    // The text is complete and flushed under a temporary name first, so the journal's real name
    // never shows a half-written one.
    WriteNewFile(journalTemp, JournalText(entries));
    RenameOrThrow(journalTemp, journal, "");
  } catch (const FileError& e) {
    ::unlink(journalTemp.c_str());
    removeTemps();
    throw CommitError(e.what(), "");
  }
  // From here on the commit is made: whatever fails, the journal finishes it later.
  try {
    // The journal's name must reach the disk before the first target changes; otherwise a power
    // cut could leave some files renamed and no record of the rest.
    FlushFolder(folder);
    for (std::size_t i = 0; i < files.size(); ++i) RenameOrThrow(temps[i], folder / files[i].name, files[i].name);
    // The renames are flushed before the journal goes, for the same reason in reverse.
    FlushFolder(folder);
  } catch (const CommitError&) {
    // Caught ahead of its base class so that the file name it carries survives. The temporary
    // files are kept, as recovery needs them.
    throw;
  } catch (const FileError& e) {
    throw CommitError(e.what(), "");
  }
  // A journal that outlives its renames (a cut here) is found complete and only removed.
  ::unlink(journal.c_str());
}

CommitRecovery RecoverCommit(const fs::path& folder) {
  CommitRecovery r;
  const fs::path journal = folder / kJournalName;
  if (!IsPlainFile(journal)) return r;
  std::vector<JournalEntry> entries;
  std::string text;
  try {
    text = ReadWholeFile(journal);
  } catch (const FileError& e) {
    r.reason = e.what();
  }
  if (!r.reason.empty() || !ReadJournal(text, entries)) {
    if (r.reason.empty()) r.reason = "it is torn or altered";
    r.outcome = CommitRecovery::Outcome::Unreadable;
    if (::unlink(journal.c_str()) != 0) throw FileError("cannot remove '" + journal.string() + "': " + std::strerror(errno));
    FlushFolder(folder);
    return r;
  }
  std::vector<const JournalEntry*> waiting;
  for (const JournalEntry& e : entries) {
    r.files.push_back(e.name);
    // With files a and b and a cut after the first rename, a has no temporary file but holds the
    // new content, while b's temporary file is intact: only b is put in waiting. Neither place
    // matching makes the file missing.
    if (Holds(folder / e.temporary, e)) {
      waiting.push_back(&e);
    } else if (!Holds(folder / e.name, e)) {
      r.missing.push_back(e.name);
    }
  }
  if (r.missing.empty()) {
    // If a rename throws, the journal remains and the next run recognises the finished ones by
    // their content.
    for (const JournalEntry* e : waiting) RenameOrThrow(folder / e->temporary, folder / e->name, e->name);
    r.outcome = CommitRecovery::Outcome::RolledForward;
  } else {
    for (const JournalEntry& e : entries)
      if (IsPlainFile(folder / e.temporary)) ::unlink((folder / e.temporary).c_str());
    r.outcome = CommitRecovery::Outcome::RolledBack;
  }
  // The outcome is flushed before the journal is removed, so a cut in between just repeats the
  // recovery.
  FlushFolder(folder);
  if (::unlink(journal.c_str()) != 0) throw FileError("cannot remove '" + journal.string() + "': " + std::strerror(errno));
  FlushFolder(folder);
  return r;
}

}  // namespace engine::io
