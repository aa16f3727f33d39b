#include "shop/ads/ConsentHandler.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/io/Files.h"
#include "engine/sdk/Social.h"
#include "shop/AdsController.h"
#include "shop/SocialSdkInitialize.h"
#include "shop/ads/ConsentHelperObject.h"
#include "shop/ads/StandInConsentProvider.h"
#include "tests/support/TestEngine.h"

namespace {

using Ads::ConsentEvent;
using Ads::ConsentStatus;
using Game::Ads::ConsentHandler;

// A consent manager whose status the test sets and whose reports it sends, from a thread of its own.
class FakeConsent : public Ads::ConsentProvider {
 public:
  ConsentStatus status = ConsentStatus::Unknown;
  std::vector<std::string> calls;
  std::vector<int> shown;
  Ads::ConsentRequestParameters parameters;

  void SetListener(Listener l) override { listener_ = std::move(l); }
  ConsentStatus Status() const override { return status; }
  void RequestInfoUpdate(const Ads::ConsentRequestParameters& p) override {
    parameters = p;
    calls.push_back("update");
  }
  void LoadForm() override { calls.push_back("load"); }
  void ShowForm(std::shared_ptr<Ads::ConsentForm> form) override { shown.push_back(form ? form->id : -1); }

  void Report(ConsentEvent event, int formId = 0, const std::string& info = "") {
    std::shared_ptr<Ads::ConsentForm> form;
    if (formId) form = std::make_shared<Ads::ConsentForm>(Ads::ConsentForm{formId});
    std::thread([this, event, form, info] { listener_(event, form, info); }).join();
  }

 private:
  Listener listener_;
};

struct Consent : ::testing::Test {
  testsupport::TestEngine t;
  FakeConsent* consent = nullptr;
  Consent() {
    auto fake = std::make_unique<FakeConsent>();
    consent = fake.get();
    ConsentHandler::SetProvider(std::move(fake));
  }
  void Frame() { t.Step(); }
};

TEST_F(Consent, TheStartsCheckAsksOnlyWhileConsentIsStillRequiredAndTheSettingsAlwaysShowTheForm) {
  struct Case {
    ConsentStatus known;      // before the refresh answers
    ConsentStatus arrival;    // when the form has loaded
    bool loads, shows;
  };
  const Case cases[] = {
      {ConsentStatus::Obtained, ConsentStatus::Obtained, false, false},
      {ConsentStatus::NotRequired, ConsentStatus::NotRequired, false, false},
      {ConsentStatus::Unknown, ConsentStatus::Required, true, true},
      {ConsentStatus::Required, ConsentStatus::Required, true, true},
      {ConsentStatus::Unknown, ConsentStatus::NotRequired, true, false},
  };
  int formId = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.known) * 10 + static_cast<int>(c.arrival));
    consent->calls.clear();
    consent->shown.clear();
    consent->status = c.known;
    ConsentHandler::ShowConsentForm(true);
    EXPECT_EQ(consent->calls.front(), "update");
    EXPECT_EQ(consent->calls.size() == 2, c.loads);
    consent->status = c.arrival;
    if (c.loads) {
      consent->Report(ConsentEvent::FormLoadSucceeded, ++formId);
      EXPECT_TRUE(consent->shown.empty()) << "reports are handled on the main thread, at the next frame";
      Frame();
      EXPECT_EQ(consent->shown, c.shows ? std::vector<int>{formId} : std::vector<int>{});
    }
  }
  // A player who answered before still gets the form from the settings.
  consent->status = ConsentStatus::Obtained;
  consent->calls.clear();
  consent->shown.clear();
  ConsentHandler::ShowConsentForm(false);
  EXPECT_EQ(consent->calls, std::vector<std::string>{"load"});
  consent->Report(ConsentEvent::FormLoadSucceeded, 77);
  Frame();
  EXPECT_EQ(consent->shown, std::vector<int>{77});
  EXPECT_EQ(consent->parameters.appKey, AdsController::kDefaultAppKey);
  EXPECT_FALSE(consent->parameters.tagForUnderAgeOfConsent);
  EXPECT_EQ(consent->parameters.sdkName, ConsentHandler::kSdkName);
}

TEST_F(Consent, EachReportIsHandledOnceHoweverOftenTheFormWasAskedForAndIsLoggedUnderTheTag) {
  for (int i = 0; i < 3; ++i) ConsentHandler::ShowConsentForm(true);
  consent->Report(ConsentEvent::InfoUpdateSucceeded);
  consent->Report(ConsentEvent::InfoUpdateFailed, 0, "Network");
  consent->Report(ConsentEvent::FormLoadFailed, 0, "Timeout");
  consent->Report(ConsentEvent::FormLoadSucceeded, 5);
  consent->Report(ConsentEvent::FormDismissed, 0, "Internal");
  consent->Report(ConsentEvent::FormDismissed);
  Frame();
  EXPECT_EQ(t.log().Count("[ConsentHandler]OnConsentInfoUpdateSucceeded event triggered."), 1);
  EXPECT_EQ(t.log().Count("[ConsentHandler]OnConsentInfoUpdateFailed event triggered. Cause: Network"), 1);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "[ConsentHandler]OnConsentFormLoadFailed event triggered. Cause: Timeout"));
  EXPECT_EQ(t.log().Count("[ConsentHandler]OnConsentFormLoadSucceeded event triggered."), 1);
  EXPECT_EQ(t.log().Count("[ConsentHandler]OnConsentFormDismissed event triggered. Error: Internal"), 1);
  EXPECT_EQ(t.log().Count("[ConsentHandler]OnConsentFormDismissed event triggered."), 2);
  EXPECT_TRUE(consent->shown.empty()) << "the failed load ended the wish; a later form is kept, not shown";

  // The loaded form reaches whoever listens, on the main thread.
  std::shared_ptr<Ads::ConsentForm> heard;
  ConsentHandler::OnFormLoaded().Add([&](std::shared_ptr<Ads::ConsentForm> f) { heard = f; });
  ConsentHandler::LoadConsentForm();
  consent->Report(ConsentEvent::FormLoadSucceeded, 9);
  Frame();
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->id, 9);
}

TEST_F(Consent, TheHelperAsksOnceAtStartAndLivesThroughSceneChanges) {
  consent->status = ConsentStatus::Unknown;
  auto* helper = engine::GameObject::Create("ConsentHelperObject")->AddComponent<ConsentHelperObject>();
  EXPECT_EQ(consent->calls, (std::vector<std::string>{"update", "load"}));
  EXPECT_EQ(helper->gameObject()->scene(), t->scenes.persistentScene());
}

// The stand-in manager: its answer survives a restart, and its region rule decides the status.
TEST(StandInConsent, TheAnswerIsKeptSoTheNextStartFindsConsentObtained) {
  testsupport::TestEngine t;
  const auto file = t.dataDir() / "adsConsent.json";
  Ads::StandInConsentProvider::Behaviour behaviour;
  behaviour.headlessAnswer = "decline";
  behaviour.reportSeconds = 0;
  std::vector<ConsentEvent> heard;
  std::mutex m;
  {
    Ads::StandInConsentProvider consent(behaviour, file);
    consent.SetListener([&](ConsentEvent e, std::shared_ptr<Ads::ConsentForm> form, const std::string&) {
      std::lock_guard lock(m);
      heard.push_back(e);
      if (e == ConsentEvent::FormLoadSucceeded) consent.ShowForm(form);
    });
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
    consent.RequestInfoUpdate({});
    consent.LoadForm();
    for (int i = 0; i < 500 && !consent.choice(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(consent.choice(), std::optional<bool>(false));
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard lock(m);
        if (!heard.empty() && heard.back() == ConsentEvent::FormDismissed) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  EXPECT_EQ(engine::io::ReadWholeFile(file), "declined\n");
  EXPECT_EQ(Ads::StandInConsentProvider(behaviour, file).Status(), ConsentStatus::Obtained);

  // A player where no consent is asked: not required once the information is in.
  behaviour.required = false;
  Ads::StandInConsentProvider free(behaviour, t.dataDir() / "other.json");
  free.RequestInfoUpdate({});
  for (int i = 0; i < 500 && free.Status() == ConsentStatus::Unknown; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(free.Status(), ConsentStatus::NotRequired);
}

TEST(SocialStartUp, EachStartAndEachReturnFromTheBackgroundIsAnActivationAndThePauseIsNot) {
  testsupport::TestEngine t;
  engine::GameObject::Create("SocialSdkInitialize")->AddComponent<SocialSdkInitialize>();
  engine::SocialService& social = engine::Social();
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(social.activations(), 1);
  t->NotifyPause(true);
  t.Step();
  EXPECT_EQ(social.activations(), 1);
  t->NotifyPause(false);
  t.Step();
  t->NotifyPause(true);
  t.Step();
  t->NotifyPause(false);
  t.Step();
  EXPECT_EQ(social.activations(), 3);
  EXPECT_EQ(social.initializations(), 1);
}

}  // namespace
