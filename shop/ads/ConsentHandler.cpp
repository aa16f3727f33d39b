#include "shop/ads/ConsentHandler.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "shop/AdsController.h"

namespace Game::Ads {

namespace {

using ::Ads::ConsentEvent;
using ::Ads::ConsentForm;
using ::Ads::ConsentProvider;
using ::Ads::ConsentStatus;

constexpr const char* kTag = "ConsentHandler";

// The handler's state in the engine: the manager, what it reported and what is waiting for a form.
struct State {
  struct Report {
    ConsentEvent event;
    std::shared_ptr<ConsentForm> form;
    std::string info;
  };

  engine::Event<std::shared_ptr<ConsentForm>> formLoaded;
  // A show was asked for and its form has not come yet; the value is its checkRequired.
  std::optional<bool> showWanted;
  // The form delivered last, until it is dismissed.
  std::shared_ptr<ConsentForm> slot;
  int hook = 0;
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  std::mutex mutex;
  std::deque<Report> queue;
  // Last, so its worker stops before anything it reports into goes.
  std::unique_ptr<ConsentProvider> provider;

  State() {
    hook = engine::Engine::Current().AddStageHook(engine::FrameStage::Input, [this] { Drain(); });
  }
  ~State() {
    alive->store(false);
    provider.reset();
    if (auto* eng = engine::Engine::CurrentOrNull()) eng->RemoveStageHook(hook);
  }

  void Listen() {
    if (!provider) return;
    std::weak_ptr<std::atomic<bool>> flag = alive;
    provider->SetListener([this, flag](ConsentEvent event, std::shared_ptr<ConsentForm> form, const std::string& info) {
      auto live = flag.lock();
      if (!live || !*live) return;
      std::lock_guard lock(mutex);
      queue.push_back({event, std::move(form), info});
    });
  }

  void Drain() {
    std::deque<Report> reports;
    {
      std::lock_guard lock(mutex);
      reports.swap(queue);
    }
    for (Report& r : reports) Handle(r);
  }

  void Handle(const Report& r) {
    switch (r.event) {
      case ConsentEvent::InfoUpdateFailed:
        Logger::LogInfo(kTag, engine::Format("OnConsentInfoUpdateFailed event triggered. Cause: {0}", r.info));
        break;
      case ConsentEvent::InfoUpdateSucceeded:
        Logger::LogInfo(kTag, "OnConsentInfoUpdateSucceeded event triggered.");
        break;
      case ConsentEvent::FormLoadFailed:
        Logger::LogWarning(kTag, engine::Format("OnConsentFormLoadFailed event triggered. Cause: {0}", r.info));
        showWanted.reset();
        break;
      case ConsentEvent::FormLoadSucceeded:
        Logger::LogWarning(kTag, "OnConsentFormLoadSucceeded event triggered.");
        slot = r.form;
        formLoaded.Invoke(r.form);
        ShowIfWanted();
        break;
      case ConsentEvent::FormDismissed: {
        std::string line = "OnConsentFormDismissed event triggered.";
        if (!r.info.empty()) line += engine::Format(" Error: {0}", r.info);
        Logger::LogInfo(kTag, line);
        slot = nullptr;
        break;
      }
    }
  }

  // The form arrived after the show was asked for: it is shown unless the start's check finds
  // consent no longer needed.
  void ShowIfWanted() {
    if (!showWanted || !slot || !provider) return;
    const bool checkRequired = *showWanted;
    showWanted.reset();
    if (checkRequired) {
      const ConsentStatus now = provider->Status();
      if (now == ConsentStatus::NotRequired || now == ConsentStatus::Obtained) return;
    }
    provider->ShowForm(slot);
  }
};

State& Current() { return engine::Engine::Current().Service<State>(); }

std::string AppKey() {
  return engine::Engine::Current().settings.GetString("ads.appKey", AdsController::kDefaultAppKey);
}

}  // namespace

ConsentStatus ConsentHandler::status() {
  auto* p = Current().provider.get();
  return p ? p->Status() : ConsentStatus::Unknown;
}

void ConsentHandler::UpdateConsentStatus() {
  State& s = Current();
  if (!s.provider) {
    Logger::LogError(kTag, "No consent manager: the consent information cannot be refreshed");
    return;
  }
  ::Ads::ConsentRequestParameters parameters;
  parameters.appKey = AppKey();
  parameters.tagForUnderAgeOfConsent = false;
  parameters.sdkName = kSdkName;
  parameters.sdkVersion = kSdkVersion;
  s.provider->RequestInfoUpdate(parameters);
}

void ConsentHandler::ShowConsentForm(bool checkRequired) {
  State& s = Current();
  if (!s.provider) {
    Logger::LogError(kTag, "No consent manager: the consent form cannot be shown");
    return;
  }
  if (checkRequired) {
    UpdateConsentStatus();
    const ConsentStatus known = s.provider->Status();  // as known before the refresh answers
    if (known == ConsentStatus::NotRequired || known == ConsentStatus::Obtained) return;
  }
  // A wish without the check wins over one with it: the player asked for the form.
  s.showWanted = s.showWanted ? (*s.showWanted && checkRequired) : checkRequired;
  s.provider->LoadForm();
}

void ConsentHandler::LoadConsentForm() {
  State& s = Current();
  if (s.provider) s.provider->LoadForm();
}

engine::Event<std::shared_ptr<ConsentForm>>& ConsentHandler::OnFormLoaded() { return Current().formLoaded; }

void ConsentHandler::SetProvider(std::unique_ptr<ConsentProvider> provider) {
  State& s = Current();
  s.provider = std::move(provider);
  s.Listen();
}

ConsentProvider* ConsentHandler::provider() { return Current().provider.get(); }

}  // namespace Game::Ads
