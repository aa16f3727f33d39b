#pragma once
// SaveFiles: the save folder as the records see it. One file per record, named "/name.dat" under
// the persistent data folder, each holding the stored form of the record's JSON text (see DES).
//
// What the player keeps matters more than any one start-up, so:
//  - a write replaces the file atomically; when it fails the old file stays and the error is
//    logged once (naming the data folder) until the file is written again. A failed file is
//    tried again, with its newest text, at the first request for any file after a pause that
//    grows from 1 s to 30 s; a request for it before then only keeps the newer text. So a folder
//    that becomes writable again gets every record (the player file is asked for every frame);
//  - a file that cannot be read, decoded, decrypted or parsed, or is larger than any record can
//    be (kMaxFileBytes), is renamed to "<name>.corrupt-<UTC yyyyMMdd-HHmmss>", logged by name and
//    reason (never its content), and its record starts from the defaults, so one damaged file
//    costs that record alone;
//  - a field whose value has the wrong type or is out of range reads as its default with a
//    warning naming the file and the key; the rest of the record loads, and an exact copy of the
//    untouched file is kept under the same set-aside name;
//  - a file is not rewritten when its text would not change (some files are saved every frame);
//  - nothing is written while the save gate is closed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/save/records/NewRecord.h"
#include "engine/core/Settings.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/RecordCopy.h"
#include "engine/io/RecordText.h"

class SaveFiles {
 public:
  // The setting that holds the save key, and its default: the key every earlier save was
  // written with, so existing files stay readable.
  static constexpr const char* kKeySetting = "save.key";
  static constexpr const char* kDefaultKey = "q7wz2kx9";
  // No record comes near this; a larger file is set aside without being read.
  static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

  // The save key from the settings (or `fallback` when none is set). Throws std::invalid_argument,
  // naming the setting and the length but never the key, when it is not 8 bytes.
  static std::string KeyFromSettings(const engine::Settings& settings, std::string_view fallback);

  // Without a key the folder is left alone: nothing is read, set aside or written, and every
  // record keeps its defaults (the game is stopping over a broken configuration).
  SaveFiles(std::optional<std::string> key, std::function<bool()> canSave);

  // persistent data folder + file name, joined as they stand (the names begin with "/").
  std::filesystem::path PathOf(const std::string& fileName) const;

  // Reads `fileName` into a new record that replaces `record` (holders of the old object keep
  // it). A missing file, or one set aside as damaged, gives a new record (NewRecord), which is
  // saved at once (so written only when the gate is open).
  template <class T>
  void Load(std::shared_ptr<T>& record, const std::string& fileName);

  // Writes the record's file when the gate is open; false when nothing reached the disk
  // (gate closed, write failed). An unchanged text counts as written.
  template <class T>
  bool Save(const T& record, const std::string& fileName);

  bool canSave() const { return canSave_ && canSave_(); }

  // Some file's last write failed and waits for its retry: progress is not reaching the disk.
  bool writesFailing() const { return !failing_.empty(); }
  // Removes what a killed write of `fileName` left behind (its temporary file), with a note in
  // the log; the file itself keeps its last complete content.
  void RemoveInterruptedWrite(const std::string& fileName);

 private:
  // A file whose newest text has not reached the disk yet.
  struct FailedWrite {
    std::string text;
    double nextAttempt = 0;  // monotonic seconds
    double pause = 1;
  };
  // Writes the failed files whose pause is over, except `skip` (the caller writes it now).
  void RetryDueWrites(const std::string& skip);
  bool Attempt(const std::string& fileName, std::string text);
  // The stored bytes of the file; none when there is no file or it was set aside.
  std::optional<std::string> ReadStored(const std::string& fileName);
  // The plain text of the stored bytes; none when they do not decode (the file is set aside).
  std::optional<std::string> Decode(const std::string& fileName, const std::string& stored);
  // The text is taken, not copied: a grid file's text is megabytes.
  bool WriteText(const std::string& fileName, std::string text);
  bool FileExists(const std::string& fileName) const;
  void SetAside(const std::string& fileName, const std::string& reason);
  // Warns of each field read as its default and keeps a copy of the file as it was.
  // A text already kept aside (the gate was closed, so the file is unchanged) is not kept twice.
  void KeepDamagedOriginal(const std::string& fileName, const std::string& text,
                           const engine::io::FieldProblems& problems);
  // A write makes the kept parse of the file's older bytes useless.
  void Remember(const std::string& fileName, std::string text) {
    written_[fileName] = std::move(text);
    parsed_.erase(fileName);
  }

  std::optional<std::string> key_;
  std::function<bool()> canSave_;
  // The text each file is known to hold, from its last read or write.
  std::unordered_map<std::string, std::string> written_;
  // The damaged text of each file last kept aside.
  std::unordered_map<std::string, std::string> keptAside_;
  std::map<std::string, FailedWrite> failing_;
  // Each file's stored bytes at its last sound read and an untouched copy of the record they
  // gave, so reading unchanged bytes again (the game loads every file twice at start) parses
  // nothing.
  struct Parsed {
    std::string stored;
    std::shared_ptr<const void> record;
  };
  std::unordered_map<std::string, Parsed> parsed_;
};

template <class T>
void SaveFiles::Load(std::shared_ptr<T>& record, const std::string& fileName) {
  if (std::optional<std::string> stored = ReadStored(fileName)) {
    // The same bytes as at the last sound read: a copy of what they gave then, without decoding again.
    if (auto kept = parsed_.find(fileName); kept != parsed_.end() && kept->second.record && kept->second.stored == *stored) {
      record = engine::io::CopyRecord(*std::static_pointer_cast<const T>(kept->second.record));
      return;
    }
    if (std::optional<std::string> text = Decode(fileName, *stored)) {
      auto fresh = std::make_shared<T>();  // the reader's start: the constructor's defaults
      try {
        engine::io::FieldProblems problems;
        engine::io::FromText(*text, *fresh, problems);
        if (problems.empty()) {
          Remember(fileName, std::move(*text));
          parsed_[fileName] = {std::move(*stored), engine::io::CopyRecord(*fresh)};
          record = std::move(fresh);
          return;
        }
        KeepDamagedOriginal(fileName, *text, problems);
        // The repaired record replaces the file at once, so the next read finds it sound.
        record = std::move(fresh);
        Save(*record, fileName);
        return;
      } catch (const std::exception& e) {
        SetAside(fileName, e.what());
      }
    }
  }
  // A new start for this record (nothing of a half-read one is kept).
  record = NewRecord<T>();
  Save(*record, fileName);
}

template <class T>
bool SaveFiles::Save(const T& record, const std::string& fileName) {
  if (!canSave()) return false;
  // Some files are saved every frame and nearly always unchanged: compare the record with the
  // text the file holds before making any text (while a write waits for its retry, the full path
  // runs, which settles or retries it).
  auto known = written_.find(fileName);
  if (failing_.empty() && known != written_.end() && engine::io::RecordTextIs(record, known->second) &&
      FileExists(fileName))
    return true;
  return WriteText(fileName, engine::io::RecordText(record, known != written_.end() ? known->second.size() : 0));
}
