#pragma once
// SaveFiles: the save folder as the records see it. One file per record, named "/name.dat" under
// the persistent data folder, each holding the stored form of the record's JSON text (see DES).
//
// What the player keeps matters more than any one start-up, so:
//  - writes are collected into commits (SaveCommits): the files one action changes reach the
//    disk together or not at all, on the writer's thread, while the main thread only makes and
//    hands over their texts;
//  - a commit that fails leaves every one of its files as it was, and the error is logged once
//    per file (naming the data folder) until the file is written again. Its files are tried
//    again together, with their newest texts, at the first request for any file after a pause
//    that grows from 1 s to 30 s; a request for one of them before then only keeps the newer
//    text, and a commit that shares a file with them waits with them. So a folder that becomes
//    writable again gets every record (the player file is asked for every frame);
//  - at start-up (RecoverFolder) a commit that a kill cut short is finished, or undone when one
//    of its files is missing, and what killed writes left behind is removed, before anything is
//    read; a save key that opens none of the files there stops the game instead of setting them
//    all aside (KeyOpensNoneOf);
//  - a file that cannot be read, decoded, decrypted or parsed, or is larger than any record can
//    be (kMaxFileBytes), is renamed to "<name>.corrupt-<UTC yyyyMMdd-HHmmss>", logged by name and
//    reason (never its content), and its record starts from the defaults, so one damaged file
//    costs that record alone;
//  - a field whose value has the wrong type or is out of range reads as its default, and a list
//    element of the wrong type is left out, each with a warning naming the file and the key path;
//    the rest of the record loads, and an exact copy of the untouched file is kept under the same
//    set-aside name;
//  - a file is not rewritten when its text would not change (some files are saved every frame);
//  - a data folder that disappears or is replaced while the game runs is made again and gets
//    every record again;
//  - nothing is written while the save gate is closed; a request made then is passed on
//    (onClosedGate) so the file can be written once the gate opens.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/save/SaveCommits.h"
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
  // Hands over what it collected (unless an unclosed SaveCommit holds it: that is dropped).
  ~SaveFiles();
  SaveFiles(const SaveFiles&) = delete;
  SaveFiles& operator=(const SaveFiles&) = delete;

  // persistent data folder + file name, joined as they stand (the names begin with "/").
  std::filesystem::path PathOf(const std::string& fileName) const;
  // Where this engine's writer puts a new content of the file before renaming it into place.
  std::filesystem::path TemporaryPathOf(const std::string& fileName) const;

  // Start-up, before anything is read: finishes (or undoes) the commit a kill cut short and
  // removes the temporary files killed writes of these files left, with a note in the log.
  void RecoverFolder(const std::vector<std::string>& fileNames);
  // True when some of these files exist and the key decrypts none of them: a wrong key, not a
  // damaged folder. Reads the files; changes nothing.
  bool KeyOpensNoneOf(const std::vector<std::string>& fileNames) const;
  // From here on nothing is read, set aside or written.
  void LeaveFolderAlone() { key_.reset(); }

  // Reads `fileName` into a new record that replaces `record` (holders of the old object keep
  // it). A missing file, or one set aside as damaged, gives a new record (NewRecord), which is
  // saved at once (so written only when the gate is open). A file whose newest text is still on
  // its way to the disk reads as that text.
  template <class T>
  void Load(std::shared_ptr<T>& record, const std::string& fileName);

  // Asks for the record's file to be written when the gate is open; false when it will not reach
  // the disk now (gate closed, write failing). An unchanged text counts as written. Within a
  // frame or a SaveCommit the write waits for the commit; outside, it is a commit of its own
  // (done before the call returns when the writer is inline).
  template <class T>
  bool Save(const T& record, const std::string& fileName);

  bool canSave() const { return canSave_ && canSave_(); }

  // Some file's last write failed and waits for its retry: progress is not reaching the disk.
  bool writesFailing() const { return !failingFiles_.empty(); }

  // Filled by the owner of the records:
  // a save was asked for while the gate was closed;
  std::function<void(const std::string& fileName)> onClosedGate;
  // the gate is open as a commit is about to be handed over: the records asked for while it was
  // closed may join it;
  std::function<void()> onGateOpen;
  // the data folder was made again: every record should be saved into it (the gate is open).
  std::function<void()> onFolderRenewed;

  // SaveCommits' side: hand over (or drop) what was collected, take in the writer's results,
  // and ask the writer to look at the folder.
  void SubmitCollected();
  void DropCollected() { pending_.clear(); }
  void CollectResults();
  void CheckFolder();

 private:
  // A file's text with the order in which it was asked for, so an older text never wins.
  struct Version {
    std::string text;
    std::uint64_t seq = 0;
  };
  using Texts = std::map<std::string, Version>;
  // A failed commit waiting for its retry.
  struct HeldCommit {
    Texts texts;
    double nextAttempt = 0;  // monotonic seconds
    double pause = 1;
  };
  struct InFlight {
    Texts texts;
    double pause = 0;  // the pause of the failed commit this retries (0: a first attempt)
  };

  bool Queue(const std::string& fileName, std::string text);
  // Hands the collected texts to the writer (or to the held commit they share a file with).
  void SubmitPending();
  void Submit(Texts texts, double pause);
  void RetryDue();
  void OnResult(const engine::io::CommitResult& result);
  void RenewFolder();
  // The newest text asked for: collected, else on its way or on the disk; none when unknown.
  const std::string* LatestText(const std::string& fileName) const;
  // The text a file will hold once what was handed over lands; none when the disk has it.
  std::optional<std::string> TextOnItsWay(const std::string& fileName) const;
  bool OnItsWay(const std::string& fileName) const;
  // The stored bytes of the file; none when there is no file or it was set aside.
  std::optional<std::string> ReadStored(const std::string& fileName);
  // The plain text of the stored bytes; none when they do not decode (the file is set aside).
  std::optional<std::string> Decode(const std::string& fileName, const std::string& stored);
  bool FileExists(const std::string& fileName) const;
  void SetAside(const std::string& fileName, const std::string& reason);
  // Warns of each field read as its default and each list element left out, and keeps a copy of
  // the file as it was. A text already kept aside (the gate was closed, so the file is unchanged)
  // is not kept twice.
  void KeepDamagedOriginal(const std::string& fileName, const std::string& text,
                           const engine::io::FieldProblems& problems);
  // A sound read: the file holds this text, and the kept parse of older bytes is useless.
  void Remember(const std::string& fileName, std::string text) {
    written_[fileName] = std::move(text);
    parsed_.erase(fileName);
  }
  double MonotonicNow() const;

  std::optional<std::string> key_;
  std::function<bool()> canSave_;
  std::shared_ptr<SaveCommits::State> commits_;
  std::shared_ptr<engine::io::CommitWriter> writer_;
  // The text each file holds, or will hold once what was handed over lands.
  std::unordered_map<std::string, std::string> written_;
  // The damaged text of each file last kept aside.
  std::unordered_map<std::string, std::string> keptAside_;
  // Texts collected for the commit of this frame or SaveCommit.
  Texts pending_;
  std::uint64_t nextSeq_ = 1;
  std::map<std::uint64_t, InFlight> inFlight_;
  std::vector<HeldCommit> held_;
  // Files in a failure episode: reported once, until they are written again.
  std::set<std::string> failingFiles_;
  bool renewalDue_ = false;
  bool folderUnusable_ = false;
  bool renewing_ = false;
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
  CollectResults();
  if (key_) {
    if (std::optional<std::string> text = TextOnItsWay(fileName)) {
      // What we wrote ourselves a moment ago and the disk does not have yet.
      auto fresh = std::make_shared<T>();
      engine::io::FieldProblems problems;
      engine::io::FromText(*text, *fresh, problems);
      record = std::move(fresh);
      return;
    }
  }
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
  if (!key_) return false;
  SaveStallTimer timer(*commits_);
  CollectResults();
  if (!canSave()) {
    if (onClosedGate) onClosedGate(fileName);
    return false;
  }
  // Some files are saved every frame and nearly always unchanged: compare the record with the
  // newest text of the file before making any text (while a write waits for its retry, the full
  // path runs, which settles or retries it).
  const std::string* latest = LatestText(fileName);
  if (held_.empty() && latest && engine::io::RecordTextIs(record, *latest) &&
      (pending_.count(fileName) || OnItsWay(fileName) || FileExists(fileName)))
    return true;
  return Queue(fileName, engine::io::RecordText(record, latest ? latest->size() : 0));
}
