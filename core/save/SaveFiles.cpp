/*
 * Moves record texts between memory and encrypted files in the data folder, and holds what could
 * not be written for another try. Reading goes through ReadStored and Decode, which set an
 * unusable file aside so that its record starts from defaults. A write goes from Queue into
 * pending_, then through SubmitPending to the shared writer as one commit; its result returns
 * through CollectResults to OnResult, which finishes it or parks it in held_ for RetryDue.
 * written_ is the text last handed over, not proof that it is on disk. When commits are merged,
 * the seq given in Queue decides which text is newer. RecoverFolder has to run before the files
 * are read, since it can change their content.
 */
#include "core/save/SaveFiles.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/Logger.h"
#include "core/save/DES.h"
#include "core/save/SaveWriteHealth.h"
#include "engine/io/Base64.h"
#include "engine/io/DesCbc.h"
#include "engine/io/FileCommit.h"
#include "engine/io/FolderLock.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDepth.h"

namespace {
constexpr const char* kLogName = "SaveData";
}

// The length is counted in bytes, not characters: a key of eight letters with one accented letter
// in UTF-8 has 9 bytes and is refused. The fallback goes through the same check.
std::string SaveFiles::KeyFromSettings(const engine::Settings& settings, std::string_view fallback) {
  std::string key = settings.GetString(kKeySetting, std::string(fallback));
  if (key.size() != 8)
    throw std::invalid_argument(std::string("The setting \"") + kKeySetting + "\" must be exactly 8 bytes long, not " +
                                std::to_string(key.size()) +
                                "; set it in the settings file or with --set save.key=... (files written with "
                                "another key cannot be read).");
  return key;
}

// Registers its own address in the shared commit state, so the object must stay where it was made
// until the destructor takes the address out again. A key that is refused throws before the
// registration and leaves nothing behind.
SaveFiles::SaveFiles(std::optional<std::string> key, std::function<bool()> canSave)
    : key_(std::move(key)), canSave_(std::move(canSave)), commits_(SaveCommits::Get().state()),
      writer_(commits_->writer) {
  if (key_ && key_->size() != 8) throw std::invalid_argument("a save key has 8 bytes");
  commits_->members.push_back(this);
}

// Leaves the member list first, so the shared state no longer points here while the last texts are
// handed over. The writer may still be working on them when this object is gone.
SaveFiles::~SaveFiles() {
  auto& members = commits_->members;
  members.erase(std::remove(members.begin(), members.end(), this), members.end());
  // An action still holding its SaveCommit never finished: what it collected is not written.
  if (commits_->held == 0 && !pending_.empty()) {
    // An exception leaving a destructor would end the program, so a failed hand-over is only
    // logged.
    try {
      SubmitPending();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[SaveData]The last saves could not be handed over: ") + e.what());
    }
  }
}

// Plain string joining: the file name has to bring its own leading "/", as "/quest.dat" does, or
// it would run into the folder's name.
std::filesystem::path SaveFiles::PathOf(const std::string& fileName) const {
  return std::filesystem::path(engine::Application::State().persistentDataPath + fileName);
}

std::filesystem::path SaveFiles::TemporaryPathOf(const std::string& fileName) const {
  return engine::io::TemporaryPathOf(PathOf(fileName), writer_->tag());
}

// Retry times are measured on this clock, so a changed device date neither shortens nor stretches
// a pause. The names of files set aside use the device clock instead.
double SaveFiles::MonotonicNow() const { return engine::Engine::Current().monotonicClock().Seconds(); }

namespace {
// Puts back the "/" that Submit strips, so the log shows the names used elsewhere: quest.dat and
// npc.dat become "/quest.dat", "/npc.dat", each in quotes.
std::string Quoted(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "\"/" : ", \"/") + n + "\"";
  return out;
}
}  // namespace

// Works in a fixed order: wait for the writer, settle its results, finish or undo the interrupted
// commit, then sweep leftover partial writes. Without a key the folder is not touched.
void SaveFiles::RecoverFolder(const std::vector<std::string>& fileNames) {
  if (!key_) return;
  // Nothing of ours may be on its way while the leftovers are swept.
  writer_->Drain();
  CollectResults();
  const std::filesystem::path folder(engine::Application::State().persistentDataPath);
  try {
    // Comes before the sweep below, so recovery still sees the folder as the stopped run left it.
    const engine::io::CommitRecovery r = engine::io::RecoverCommit(folder);
    using Outcome = engine::io::CommitRecovery::Outcome;
    switch (r.outcome) {
      case Outcome::Nothing: break;
      case Outcome::RolledForward:
        Logger::LogInfo(kLogName, "The last run was stopped while it saved " + Quoted(r.files) +
                                      "; those files now hold what it saved, all of them together.");
        break;
      case Outcome::RolledBack:
        Logger::LogError(kLogName, "The last run was stopped while it saved " + Quoted(r.files) + ", and " +
                                       Quoted(r.missing) +
                                       " lost what it saved; the files that were not yet replaced keep their "
                                       "earlier content.");
        break;
      case Outcome::Unreadable:
        Logger::LogWarning(kLogName, std::string("The journal of an unfinished save (\"") + engine::io::kJournalName +
                                         "\") cannot be read (" + r.reason +
                                         "); it was removed and every file keeps its content.");
        break;
    }
  } catch (const engine::io::FileError& e) {
    Logger::LogError(kLogName, std::string("The last run's unfinished save could not be finished (") + e.what() +
                                   "); the game tries again at its next save.");
  }
  std::vector<std::string> names = fileNames;
  // Writing the journal can be cut short like any save, so it is swept too. It gets a "/" because
  // PathOf only joins strings.
  names.push_back(std::string("/") + engine::io::kJournalName);
  for (const std::string& fileName : names)
    if (engine::io::RemoveInterruptedWrite(PathOf(fileName)))
      Logger::LogInfo(kLogName, "Removed what a write of \"" + fileName + "\" cut short left behind; \"" + fileName +
                                    "\" keeps its last complete content.");
}

// True only when at least one file has the form of a save and none of those decrypts to a JSON
// object. One file that opens is enough to accept the key, so a single damaged file does not make
// a good key look wrong. Nothing is moved or changed here.
bool SaveFiles::KeyOpensNoneOf(const std::vector<std::string>& fileNames) const {
  if (!key_) return false;
  bool any = false;
  for (const std::string& fileName : fileNames) {
    const std::filesystem::path path = PathOf(fileName);
    if (!engine::io::FileExists(path)) continue;
    const auto size = engine::io::FileSize(path);
    // An oversized file says nothing about the key and is not worth reading; ReadStored sets it
    // aside later.
    if (size && *size > kMaxFileBytes) continue;
    std::string stored;
    try {
      stored = engine::io::ReadWholeFile(path);
    } catch (const engine::io::FileError&) {
      continue;
    }
    // Only what has the form of a save - Base64 of whole cipher blocks - tells about the key; a
    // file damaged beyond that is set aside as damaged when it is read.
    engine::io::Bytes cipher;
    try {
      cipher = engine::io::Base64Decode(stored);
    } catch (const std::exception&) {
      continue;
    }
    // DES works on blocks of 8 bytes: 24 decoded bytes can be a save and count as evidence, 20
    // cannot and are passed over.
    if (cipher.empty() || cipher.size() % engine::io::kDesBlockSize != 0) continue;
    any = true;
    try {
      const engine::io::Bytes password = engine::io::ToBytes(*key_);
      // With these arguments the parser returns a discarded value for bad text instead of
      // throwing. An object is required because a wrong key can by chance yield a short text that
      // is valid JSON, such as a lone digit.
      const engine::io::Json j = engine::io::Json::parse(DES::Decrypt(cipher, password), nullptr, false);
      if (!j.is_discarded() && j.is_object()) return false;
    } catch (const std::exception&) {
      // not with this key
    }
  }
  // Still false when no file could be judged, so an empty folder is not taken for a wrong key.
  return any;
}

// No value means that the record starts from its defaults: there is no key, no file, or a file too
// large or unreadable. Only the last two go through SetAside, as a missing file is normal on a
// first start.
std::optional<std::string> SaveFiles::ReadStored(const std::string& fileName) {
  if (!key_) return std::nullopt;
  const std::filesystem::path path = PathOf(fileName);
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a missing target counts as present;
  // reading it then fails and it is set aside instead of passing for a first start.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    // The remembered text goes with the file, or LatestText would still offer content that is no
    // longer there.
    written_.erase(fileName);
    parsed_.erase(fileName);
    return std::nullopt;
  }
  // When the size cannot be found out, the check is passed over and the read decides.
  if (const auto size = engine::io::FileSize(path); size && *size > kMaxFileBytes) {
    SetAside(fileName, "it is " + std::to_string(*size) + " bytes, more than any save can be");
    return std::nullopt;
  }
  try {
    return engine::io::ReadWholeFile(path);
  } catch (const std::exception& e) {
    SetAside(fileName, e.what());
    return std::nullopt;
  }
}

// Needs a key, which is dereferenced unchecked; ReadStored gives no text without one. The nesting
// is measured on the raw text, before a parser recurses into it.
std::optional<std::string> SaveFiles::Decode(const std::string& fileName, const std::string& stored) {
  try {
    std::string text = DES::DecryptFromBase64(stored, *key_);
    // No record nests this deep; a text that does would exhaust the stack while being read.
    if (engine::io::JsonNestedDeeperThan(text))
      throw std::runtime_error("its JSON nests deeper than " + std::to_string(engine::io::kMaxJsonDepth) + " levels");
    return text;
  } catch (const std::exception& e) {
    SetAside(fileName, e.what());
    return std::nullopt;
  }
}

void SaveFiles::SetAside(const std::string& fileName, const std::string& reason) {
  // Forgetting comes before the move because the move can fail. The bad file would then still
  // exist, and a remembered text equal to the defaults would make Queue skip the write that
  // replaces it.
  written_.erase(fileName);
  parsed_.erase(fileName);
  const std::filesystem::path path = PathOf(fileName);
  try {
    const auto aside = engine::io::MoveAside(path, "corrupt", engine::Engine::Current().deviceClock().UtcTicks());
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" cannot be read (" + reason + "); it was moved aside as \"" +
                                   aside.filename().string() + "\" and its record starts from the defaults.");
  } catch (const engine::io::FileError& e) {
    // Renaming fails only where writing fails too, so the file stays as it is.
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" cannot be read (" + reason +
                                   ") nor moved aside (" + e.what() + "); its record starts from the defaults.");
  }
}

namespace {
// A problem of a list element (its key path ends in "[index]"), not of a field.
bool IsElementProblem(const std::string& problem) {
  // A problem starts with its key path in single quotes. In 'items[3]' the closing quote is at
  // index 9 and the character before it is "]", so it concerns an element; 'items[3].count' ends
  // in a letter and concerns a field. An empty path '' has its closing quote at index 1 and is no
  // element.
  if (problem.empty() || problem.front() != '\'') return false;
  const auto close = problem.find('\'', 1);
  return close != std::string::npos && close > 1 && problem[close - 1] == ']';
}
}  // namespace

// For a file that decrypts and parses but has unusable parts. Unlike SetAside it copies, so the
// original stays in place until the repaired record is saved over it.
void SaveFiles::KeepDamagedOriginal(const std::string& fileName, const std::string& text,
                                    const engine::io::FieldProblems& problems) {
  if (auto it = keptAside_.find(fileName); it != keptAside_.end() && it->second == text) return;
  // Remembered before the copy is tried, so loading the same text again neither repeats the
  // warnings nor piles up copies, even when the copy failed. A different damaged text is reported
  // and copied anew.
  keptAside_[fileName] = text;
  for (const std::string& problem : problems) {
    if (IsElementProblem(problem))
      Logger::LogWarning(kLogName, "The save file \"" + fileName + "\" has a list element it cannot use (" + problem +
                                       "); that element is left out and the rest of the record loads.");
    else
      Logger::LogWarning(kLogName, "The save file \"" + fileName + "\" has a field it cannot use (" + problem +
                                       "); it reads as its default and the rest of the record loads.");
  }
  const std::filesystem::path path = PathOf(fileName);
  try {
    const auto copy = engine::io::CopyAside(path, "corrupt", engine::Engine::Current().deviceClock().UtcTicks());
    Logger::LogWarning(kLogName, "The save file \"" + fileName + "\" as it was is kept as \"" +
                                     copy.filename().string() + "\".");
  } catch (const engine::io::FileError& e) {
    Logger::LogError(kLogName, "The save file \"" + fileName + "\" could not be copied aside (" + e.what() +
                                   "); its repaired record replaces it at the next save.");
  }
}

namespace {
// In seconds. Pauses double from 1 up to this limit: 1, 2, 4, 8, 16, then 30 instead of 32.
constexpr double kLongestRetryPause = 30;
}  // namespace

bool SaveFiles::FileExists(const std::string& fileName) const { return engine::io::FileExists(PathOf(fileName)); }

// pending_ is asked first because its text is newer than the one last handed over. The pointer
// leads into the maps, so use it before anything is queued, submitted or collected.
const std::string* SaveFiles::LatestText(const std::string& fileName) const {
  if (auto it = pending_.find(fileName); it != pending_.end()) return &it->second.text;
  if (auto it = written_.find(fileName); it != written_.end()) return &it->second;
  return nullptr;
}

// In flight means that the result has not been collected yet; the writer itself may already be
// done.
bool SaveFiles::OnItsWay(const std::string& fileName) const {
  for (const auto& [id, flight] : inFlight_)
    if (flight.texts.count(fileName)) return true;
  return false;
}

// Gives a text only while the disk may not have it yet. A text in written_ without a flight has
// been settled, so the file itself is the source then. The result is a copy and outlives changes
// to the maps.
std::optional<std::string> SaveFiles::TextOnItsWay(const std::string& fileName) const {
  if (auto it = pending_.find(fileName); it != pending_.end()) return it->second.text;
  if (OnItsWay(fileName))
    if (auto it = written_.find(fileName); it != written_.end()) return it->second;
  return std::nullopt;
}

// Returns true when the text was collected for the running commit, is already written or on its
// way, or was handed over at once; false when it waits for a retry or its write failed. A due
// renewal comes first because it empties written_, which the comparison below relies on. Due
// retries come next, so that a file whose pause is over no longer counts as held.
bool SaveFiles::Queue(const std::string& fileName, std::string text) {
  if (renewalDue_) RenewFolder();
  RetryDue();
  // The player file is asked for every frame: a file waiting for its retry only keeps the
  // newest text until the pause is over, instead of failing again every frame.
  for (HeldCommit& held : held_)
    if (auto it = held.texts.find(fileName); it != held.texts.end()) {
      // An unchanged text keeps its seq, and a new one takes the next. The pause is left alone, so
      // frequent saves cannot put off the retry.
      if (it->second.text != text) it->second = {std::move(text), nextSeq_++};
      return false;
    }
  // A retry may just have put this very text on its way.
  if (!pending_.count(fileName))
    if (auto it = written_.find(fileName); it != written_.end() && it->second == text &&
                                           (OnItsWay(fileName) || FileExists(fileName)))
      return true;
  // Also reached when the text equals written_ but another one is pending: with A written, B
  // pending and A asked for again, A has to replace B, or B would land last.
  pending_[fileName] = {std::move(text), nextSeq_++};
  if (commits_->Collecting()) return true;
  // Outside any frame: a commit of its own. The saves that wait for the gate are left for the
  // next frame's commit: the gate may be open for this one write only.
  const std::string asked = pending_.at(fileName).text;
  // Empties pending_, which is why the text was copied beforehand for the comparison below.
  SubmitPending();
  auto it = written_.find(fileName);
  // With an inline writer the result is already in, and a failure has removed the text from
  // written_. With a background writer, true means only that the text was handed over. A file that
  // failed earlier gives false until a write of it succeeds.
  return it != written_.end() && it->second == asked && failingFiles_.count(fileName) == 0;
}

// Hands over what was collected, in an order that matters: renewal first, then the saves that
// waited for the gate, then due retries, then everything pending as one commit. Without a key the
// collected texts are dropped.
void SaveFiles::SubmitCollected() {
  if (!key_) {
    pending_.clear();
    return;
  }
  SaveStallTimer timer(*commits_);
  if (renewalDue_) RenewFolder();
  if (canSave() && onGateOpen) {
    // Keeps a commit open during the callback, so the saves it queues stay in pending_ and leave
    // with the others in the SubmitPending below.
    ++commits_->held;
    try {
      onGateOpen();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[SaveData]The saves that waited for the gate failed: ") + e.what());
    }
    --commits_->held;
  }
  // Retries go out before the pending texts. If they were still held, a pending commit sharing a
  // file with them would be merged into them and left waiting.
  RetryDue();
  SubmitPending();
}

void SaveFiles::SubmitPending() {
  if (pending_.empty()) return;
  Texts texts;
  // Taking the texts out first leaves pending_ empty for whatever is queued while this commit is
  // handled.
  texts.swap(pending_);
  // A commit that shares a file with one waiting for its retry waits with it, so neither lands
  // without the other.
  for (HeldCommit& held : held_) {
    const bool shares = std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return held.texts.count(t.first); });
    if (!shares) continue;
    // With {quest, npc} held and {npc, shop} new, the held commit becomes {quest, npc, shop} with
    // the newer npc. It keeps its own retry time.
    for (auto& [name, version] : texts) {
      auto& kept = held.texts[name];
      if (version.seq > kept.seq) kept = std::move(version);
    }
    return;
  }
  Submit(std::move(texts), 0);
}

// One request carries all the texts, so they land together. pause is the wait before this attempt,
// 0 for a first try; it travels with the flight so that OnResult can double it.
void SaveFiles::Submit(Texts texts, double pause) {
  engine::io::CommitRequest request;
  request.folder = std::filesystem::path(engine::Application::State().persistentDataPath);
  for (const auto& [name, version] : texts) {
    // The names begin with "/": the commit wants them as they stand in the folder.
    request.files.push_back({name.substr(name.find_first_not_of('/')), version.text});
    // Set before the write is done, so that an equal text queued meanwhile is not sent twice.
    // OnResult takes it back if the write fails.
    written_[name] = version.text;
    parsed_.erase(name);
  }
  // The encoder holds its own copy of the key because the writer may call it after this object is
  // gone.
  const std::string key = *key_;
  request.encode = [key](const std::string& text) { return DES::EncryptToBase64(text, key); };
  InFlight flight{std::move(texts), pause};
  // The id is known only once handed over; an inline writer is done by then, so the flight is
  // noted under the id it will get.
  const std::uint64_t id = writer_->Submit(std::move(request));
  inFlight_.emplace(id, std::move(flight));
  // An inline writer has finished by now, so its result is settled here and Queue can report it to
  // its caller.
  if (writer_->mode() == engine::io::CommitWriter::Mode::Inline) CollectResults();
}

void SaveFiles::RetryDue() {
  if (held_.empty()) return;
  const double now = MonotonicNow();
  // Due commits are taken out of held_ before any is submitted: with an inline writer Submit runs
  // OnResult, which changes held_ and would break a loop over it.
  std::vector<HeldCommit> due;
  for (auto it = held_.begin(); it != held_.end();) {
    if (now >= it->nextAttempt) {
      due.push_back(std::move(*it));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  for (HeldCommit& h : due) Submit(std::move(h.texts), h.pause);
}

// Probes the folder with a commit that has no files; the flight without texts lets OnResult
// recognise it. While the writer has work waiting the probe is left out, as those results tell the
// same.
void SaveFiles::CheckFolder() {
  if (!key_ || writer_->Waiting() > 0) return;
  engine::io::CommitRequest request;
  request.folder = std::filesystem::path(engine::Application::State().persistentDataPath);
  const std::uint64_t id = writer_->Submit(std::move(request));
  inFlight_.emplace(id, InFlight{});
  if (writer_->mode() == engine::io::CommitWriter::Mode::Inline) CollectResults();
}

// Results first go into a list shared by the SaveFiles on the same writer. Each picks out the ids
// it has in flight and leaves the rest for the others.
void SaveFiles::CollectResults() {
  auto& results = commits_->results;
  for (engine::io::CommitResult& result : writer_->TakeResults()) results.push_back(std::move(result));
  if (inFlight_.empty() || results.empty()) return;
  // Each SaveFiles of the engine takes the results of its own commits.
  std::vector<engine::io::CommitResult> mine;
  for (auto it = results.begin(); it != results.end();) {
    if (inFlight_.count(it->id)) {
      mine.push_back(std::move(*it));
      it = results.erase(it);
    } else {
      ++it;
    }
  }
  for (const engine::io::CommitResult& result : mine) OnResult(result);
}

// Settles one commit. Success clears its failure marks and any older held texts, a failed probe is
// only reported, and a failed write becomes a held commit with a longer pause.
void SaveFiles::OnResult(const engine::io::CommitResult& result) {
  auto found = inFlight_.find(result.id);
  if (found == inFlight_.end()) return;  // another SaveFiles' commit on the same writer
  InFlight flight = std::move(found->second);
  inFlight_.erase(found);
  // Only noted here; the next Queue or SubmitCollected does the renewal, because that submits
  // commits of its own.
  if (result.folderRenewed) renewalDue_ = true;
  if (result.ok) folderUnusable_ = false;
  if (result.ok) {
    for (const auto& [name, version] : flight.texts) {
      // A newer text waiting for its retry is still newer; an older one is done with.
      for (HeldCommit& held : held_)
        if (auto it = held.texts.find(name); it != held.texts.end() && it->second.seq < version.seq) held.texts.erase(it);
      if (failingFiles_.erase(name) > 0)
        Logger::LogInfo(kLogName, "The save file \"" + name + "\" was written again; its progress is saved.");
    }
    held_.erase(std::remove_if(held_.begin(), held_.end(), [](const HeldCommit& h) { return h.texts.empty(); }),
                held_.end());
    SaveWriteHealth::Get().failing = !failingFiles_.empty();
    return;
  }
  // A probe has nothing to retry, so no held commit is made and SaveWriteHealth stays as it was.
  if (flight.texts.empty()) {
    // Looked at every few seconds: said once until the folder can be used again.
    if (!folderUnusable_)
      Logger::LogError(kLogName, "The data folder '" + engine::Application::State().persistentDataPath +
                                     "' cannot be used (" + result.error + "); progress is not being saved.");
    folderUnusable_ = true;
    return;
  }
  HeldCommit held;
  // A first failure waits 1 second; a commit that had waited 4 now waits 8, and one that had
  // waited 16 waits 30.
  held.pause = flight.pause <= 0 ? 1 : std::min(flight.pause * 2, kLongestRetryPause);
  held.nextAttempt = MonotonicNow() + held.pause;
  for (auto& [name, version] : flight.texts) {
    // The disk keeps what it had; only a newer text handed over since may still land.
    if (auto it = written_.find(name); it != written_.end() && it->second == version.text) written_.erase(it);
    // insert reports true only for a new name, so a file that keeps failing is logged once until a
    // write of it succeeds.
    if (failingFiles_.insert(name).second)
      Logger::LogError(kLogName, "The save file \"" + name + "\" was not written in the data folder '" +
                                     engine::Application::State().persistentDataPath + "' (" + result.error +
                                     "); progress is not being saved. It keeps its previous content and the game "
                                     "tries again; check that the folder is writable and the disk is not full, or "
                                     "start the game with another --data-dir.");
    held.texts.emplace(name, std::move(version));
  }
  // Waiting commits that share a file become one.
  for (auto it = held_.begin(); it != held_.end();) {
    const bool shares =
        std::any_of(it->texts.begin(), it->texts.end(), [&](const auto& t) { return held.texts.count(t.first); });
    if (!shares) {
      ++it;
      continue;
    }
    for (auto& [name, version] : it->texts) {
      auto& kept = held.texts[name];
      if (version.seq > kept.seq) kept = std::move(version);
    }
    // The more cautious timing wins: pause 1 due at second 101 merged with pause 8 due at second
    // 105 gives pause 8 due at 105.
    held.pause = std::max(held.pause, it->pause);
    held.nextAttempt = std::max(held.nextAttempt, it->nextAttempt);
    it = held_.erase(it);
  }
  held_.push_back(std::move(held));
  SaveWriteHealth::Get().failing = true;
}

// Refills a data folder that was made anew during the run. The guard matters because the callback
// queues saves, and Queue can come back here if another renewal is reported meanwhile; the flag
// then stays set for a later call.
void SaveFiles::RenewFolder() {
  if (renewing_) return;
  renewing_ = true;
  renewalDue_ = false;
  const std::string folder = engine::Application::State().persistentDataPath;
  Logger::LogWarning(kLogName, "The data folder '" + folder +
                                   "' was removed or replaced while the game ran; it was made again and every "
                                   "record is written to it.");
  // The old lock belonged to the folder that is gone, so it is taken again. Where no lock is
  // registered, this step is skipped.
  if (auto* lock = engine::Engine::Current().FindService<engine::io::HeldFolderLock>(); lock && lock->lock) {
    std::string holder;
    try {
      if (!lock->lock->Renew(holder))
        Logger::LogError(kLogName, "Another instance of the game (process " + holder + ") has taken the data folder '" +
                                       folder + "' meanwhile; both now write to it.");
    } catch (const engine::io::FileError& e) {
      Logger::LogError(kLogName, std::string("The data folder's lock could not be taken again (") + e.what() + ").");
    }
  }
  // Nothing there is what we knew of; every record goes in again.
  std::unordered_map<std::string, std::string> known;
  // With written_ empty, Queue cannot skip a record as unchanged, so unmodified ones are written
  // too. The old texts are kept in known for the case of a closed gate, where a text already
  // pending takes precedence over them.
  known.swap(written_);
  parsed_.clear();
  if (canSave() && onFolderRenewed) {
    // Keeps the callback's saves together, so the records return to the folder in one commit.
    ++commits_->held;
    onFolderRenewed();
    --commits_->held;
  } else {
    // The gate is closed: the folder gets back what it held, nothing newer.
    for (auto& [name, text] : known)
      if (!pending_.count(name)) pending_[name] = {std::move(text), nextSeq_++};
  }
  // Inside a collecting commit its end submits the texts; outside one nothing else would, so it
  // happens here.
  if (!commits_->Collecting()) SubmitPending();
  renewing_ = false;
}
