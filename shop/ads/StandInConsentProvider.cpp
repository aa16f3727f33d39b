/*
 * Answers consent requests from a worker thread after a delay on the real clock, so no frame
 * update is needed to drive it. Requests go through After into pending_, the worker runs each when
 * it is due, and Report hands the outcome to the listener. An answered form goes to Answer, which
 * records the choice, writes the file and reports the dismissal, in that order. Callers and worker
 * share the choice, the counters and the queue under mutex_, which is released before a listener
 * or queued callback is called.
 */
#include "shop/ads/StandInConsentProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/Files.h"

namespace Ads {

namespace {

constexpr const char* kAccepted = "accepted";
constexpr const char* kDeclined = "declined";

// The answer a file holds; a missing or unreadable one is no answer, and the player is asked again.
std::optional<bool> ReadChoice(const std::filesystem::path& file) {
  if (file.empty() || !engine::io::FileExists(file)) return std::nullopt;
  try {
    // Answer writes a newline after the word, so the text is cut back to "accepted" or "declined"
    // before the compare; any other text counts as no answer.
    std::string text = engine::io::ReadWholeFile(file);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text == kAccepted) return true;
    if (text == kDeclined) return false;
  } catch (const engine::io::FileError&) {
  }
  return std::nullopt;
}

}  // namespace

StandInConsentProvider::Behaviour StandInConsentProvider::FromSettings(const engine::Settings& settings) {
  Behaviour b;
  b.required = settings.GetBool("consent.standIn.required", b.required);
  b.failInfo = settings.GetBool("consent.standIn.fail", b.failInfo);
  b.headlessAnswer = settings.GetString("consent.standIn.answer", b.headlessAnswer);
  return b;
}

// The order of the members matters: choice_ is read from the choiceFile_ just set, and the thread,
// declared last, starts once all it uses exists.
StandInConsentProvider::StandInConsentProvider(Behaviour behaviour, std::filesystem::path choiceFile, Presenter presenter)
    : behaviour_(std::move(behaviour)),
      choiceFile_(std::move(choiceFile)),
      presenter_(std::move(presenter)),
      choice_(ReadChoice(choiceFile_)),
      worker_([this] { Worker(); }) {}

StandInConsentProvider::~StandInConsentProvider() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void StandInConsentProvider::SetListener(Listener listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

ConsentStatus StandInConsentProvider::Status() const {
  std::lock_guard lock(mutex_);
  // A kept answer, accepted or declined, outranks the rest. A new player goes from Unknown to
  // Required after a refresh that succeeds, with `required` set, and to Obtained after answering.
  if (choice_) return ConsentStatus::Obtained;
  if (!infoUpdated_) return ConsentStatus::Unknown;
  return behaviour_.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void StandInConsentProvider::RequestInfoUpdate(const ConsentRequestParameters& parameters) {
  {
    std::lock_guard lock(mutex_);
    lastParameters_ = parameters;
  }
  After(behaviour_.reportSeconds, [this] {
    if (behaviour_.failInfo) {
      Report(ConsentEvent::InfoUpdateFailed, nullptr, "Network");
      return;
    }
    {
      std::lock_guard lock(mutex_);
      // Set before the report, so a listener that asks for the status sees the new one. A failed
      // refresh leaves the flag as it was.
      infoUpdated_ = true;
    }
    Report(ConsentEvent::InfoUpdateSucceeded);
  });
}

void StandInConsentProvider::LoadForm() {
  After(behaviour_.reportSeconds, [this] {
    auto form = std::make_shared<ConsentForm>();
    {
      std::lock_guard lock(mutex_);
      form->id = nextFormId_++;
    }
    Report(ConsentEvent::FormLoadSucceeded, form);
  });
}

void StandInConsentProvider::ShowForm(std::shared_ptr<ConsentForm> form) {
  if (!form) return;
  {
    std::lock_guard lock(mutex_);
    ++formsShown_;
  }
  if (presenter_) {
    presenter_([this, form](bool accepted) { Answer(form, accepted); });
    return;
  }
  if (behaviour_.headlessAnswer == "accept" || behaviour_.headlessAnswer == "decline") {
    const bool accepted = behaviour_.headlessAnswer == "accept";
    After(behaviour_.reportSeconds, [this, form, accepted] { Answer(form, accepted); });
    return;
  }
  engine::Log::Info("The consent form is shown; nobody answers it in a headless run");
}

void StandInConsentProvider::Answer(std::shared_ptr<ConsentForm>, bool accepted) {
  // The file is written on the worker, off the main thread.
  After(0, [this, accepted] {
    {
      std::lock_guard lock(mutex_);
      // Stored ahead of the write: if the file fails, the status is still Obtained for this run,
      // the report carries the error, and the player may be asked again at the next start.
      choice_ = accepted;
    }
    std::string error;
    if (!choiceFile_.empty()) {
      try {
        engine::io::WriteFileAtomically(choiceFile_, std::string(accepted ? kAccepted : kDeclined) + "\n");
      } catch (const engine::io::FileError& ex) {
        error = "Internal";
        engine::Log::Warning(std::string("The consent answer could not be kept: ") + ex.what());
      }
    }
    Report(ConsentEvent::FormDismissed, nullptr, error);
  });
}

std::optional<bool> StandInConsentProvider::choice() const {
  std::lock_guard lock(mutex_);
  return choice_;
}

int StandInConsentProvider::formsShown() const {
  std::lock_guard lock(mutex_);
  return formsShown_;
}

ConsentRequestParameters StandInConsentProvider::lastParameters() const {
  std::lock_guard lock(mutex_);
  return lastParameters_;
}

void StandInConsentProvider::After(double seconds, std::function<void()> run) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                               std::chrono::duration<double>(seconds)),
                        std::move(run)});
  }
  // The new entry may be due before the one the worker is sleeping on, so the worker must wake and
  // choose again.
  wake_.notify_all();
}

void StandInConsentProvider::Report(ConsentEvent event, std::shared_ptr<ConsentForm> form, const std::string& info) {
  Listener listener;
  {
    std::lock_guard lock(mutex_);
    listener = listener_;
  }
  if (listener) listener(event, std::move(form), info);
}

void StandInConsentProvider::Worker() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (pending_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto next = std::min_element(pending_.begin(), pending_.end(),
                                 [](const Pending& a, const Pending& b) { return a.due < b.due; });
    // Copied because waiting frees the mutex, and a push_back meanwhile can move the entries that
    // next points into.
    const auto due = next->due;
    if (due > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, due);
      continue;
    }
    // Taken out while locked but run unlocked, since the callbacks lock the same mutex, which one
    // thread can't lock twice.
    auto run = std::move(next->run);
    pending_.erase(next);
    lock.unlock();
    run();
    lock.lock();
  }
}

}  // namespace Ads
