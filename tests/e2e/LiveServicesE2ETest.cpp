// The settings, consent, the social service and the notifications in the assembled game: the
// gear opens the settings, whose switches outlive a restart; the consent form asks at the first
// start and the answer is kept; going to the background schedules the armed reminders.
#include <gtest/gtest.h>

#include <fstream>

#include "board/bagbar/UIBag.h"
#include "core/audio/SoundSettings.h"
#include "core/database/content/Item.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/Social.h"
#include "screens/popups/UISettings.h"
#include "screens/ui/UIController.h"
#include "shop/ads/ConsentHandler.h"
#include "shop/ads/StandInConsentProvider.h"
#include "tests/e2e/GameSession.h"

namespace {

using e2e::Session;

// Depth-first search that tests the root itself before its children, so the first match in child
// order wins. A null root or an absent name gives null. The active flag is not looked at, so a
// switched-off object is found too, which the "On" and "Off" checks below need.
engine::GameObject* Named(engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->gameObject()->name() == name) return root->gameObject();
  for (int i = 0; i < root->childCount(); ++i)
    if (auto* found = Named(root->GetChild(i), name)) return found;
  return nullptr;
}

// Goes through the real top-bar button, so the session must be set up first: the UI controller has
// to exist. Null means that no settings window was there after the tap, which the callers assert
// on.
UI::UISettings* OpenSettings(Session& game) {
  auto* ui = UI::UIController::Instance.get();
  e2e::FingerTap(game.t, *Named(ui->transform(), "SettingsButton"));
  auto settings = engine::FindObjectsOfType<UI::UISettings>();
  return settings.empty() ? nullptr : settings.front();
}

class LiveServicesE2E : public e2e::GameTest {};

TEST_F(LiveServicesE2E, TheGearOpensTheSettingsWhoseSwitchesOutliveARestart) {
  {
    // The enclosing block ends this session before the next one opens the same save folder.
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(0.5);
    UI::UISettings* settings = OpenSettings(game);
    ASSERT_NE(settings, nullptr) << "the gear on the top bar opens the settings";
    // Every row has its own child named "Switch", so the row is looked up first; a search from the
    // window's root would return the same first switch each time.
    e2e::FingerTap(game.t, *Named(Named(settings->transform(), "MusicRow")->transform(), "Switch"));
    e2e::FingerTap(game.t, *Named(Named(settings->transform(), "SoundsRow")->transform(), "Switch"));
    e2e::FingerTap(game.t, *Named(Named(settings->transform(), "NotificationsRow")->transform(), "Switch"));
    EXPECT_FALSE(SoundSettings::GetSoundStatus(SoundType::Music));
    EXPECT_FALSE(SoundSettings::GetSoundStatus(SoundType::Sounds));
    // Read from disk while the game is still running, so the tap itself must have written the
    // preference, with no help from quitting.
    EXPECT_FALSE(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")._ShowNotifications);
  }
  Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.PlayUntilSetUp());
  again.t.RunFor(0.5);
  // Checked before the settings are opened, so the values come from the start-up and not from the
  // window.
  EXPECT_FALSE(SoundSettings::GetSoundStatus(SoundType::Music)) << "music stays off after a restart";
  EXPECT_FALSE(SoundSettings::GetSoundStatus(SoundType::Sounds));
  UI::UISettings* settings = OpenSettings(again);
  ASSERT_NE(settings, nullptr);
  for (const char* row : {"MusicRow", "SoundsRow", "NotificationsRow"}) {
    engine::Transform* r = Named(settings->transform(), row)->transform();
    EXPECT_TRUE(Named(r, "Off")->activeSelf()) << row;
    EXPECT_FALSE(Named(r, "On")->activeSelf()) << row;
  }
}

TEST_F(LiveServicesE2E, TheFirstStartAsksForConsentAndTheAnswerIsKeptForTheNextStart) {
  auto answer = [](engine::Settings& s) { s.Set("consent.standIn.answer", "accept"); };
  {
    Session game(ntp.hostPort(), saves.path(), {}, answer);
    ASSERT_TRUE(game.PlayUntilSetUp());
    auto* consent = dynamic_cast<Ads::StandInConsentProvider*>(Game::Ads::ConsentHandler::provider());
    ASSERT_NE(consent, nullptr);
    // The choice is an optional that stays empty until the form is answered; this steps against
    // the wall clock for at most 5 seconds.
    ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [&] { return consent->choice().has_value(); }, 5.0));
    EXPECT_EQ(consent->formsShown(), 1);
    EXPECT_EQ(engine::Social().activations(), 1) << "the start is an activation";
  }
  // Read once the first session has ended. The file holds the bare word on its first line, in
  // spite of the .json ending.
  std::ifstream kept(saves.path() / "adsConsent.json");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "accepted");

  Session again(ntp.hostPort(), saves.path(), {}, answer);
  ASSERT_TRUE(again.PlayUntilSetUp());
  // Gives a form a full second of real time to turn up; without the wait the count of 0 would
  // prove little.
  e2e::RunInRealTime(again.t, 1.0);
  auto* consent = dynamic_cast<Ads::StandInConsentProvider*>(Game::Ads::ConsentHandler::provider());
  EXPECT_EQ(consent->formsShown(), 0) << "answered before: not asked at the start";
  UI::UISettings* settings = OpenSettings(again);
  ASSERT_NE(settings, nullptr);
  e2e::FingerTap(again.t, *Named(settings->transform(), "AdsConsentButton"));
  // The count was 0 in this session, so reaching 1 can only come from the button.
  EXPECT_TRUE(e2e::StepInRealTimeUntil(again.t, [&] { return consent->formsShown() == 1; }, 5.0))
      << "the settings show it whatever was answered";
}

TEST_F(LiveServicesE2E, GoingToTheBackgroundSchedulesTheArmedRemindersAndComingBackCancelsThem) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(0.5);
  auto* service = dynamic_cast<engine::LinuxNotifications*>(&engine::Notifications());
  ASSERT_NE(service, nullptr);
  // A drop spends energy: the energy reminder is armed beside the set-up's back-to-game ones.
  UIBag* flowers = nullptr;
  for (UIBag* bag : engine::FindObjectsOfType<UIBag>())
    if (bag->BagItem() && bag->BagItem()->ID == "bag-flowers-1") flowers = bag;
  ASSERT_NE(flowers, nullptr);
  e2e::FingerTap(game.t, *flowers->gameObject());
  e2e::FingerTap(game.t, *flowers->gameObject());
  // Guards the count of reminders below: with no energy spent there would be no cause for the
  // energy reminder.
  ASSERT_LT(e2e::SavedBalance(saves.path(), CurrencyType::ENERGY), 100);

  // False stands for leaving to the background and true for coming back; one step runs after each
  // before the schedule is read.
  game.t->NotifyFocus(false);
  game.t.Step();
  ASSERT_EQ(service->scheduled().size(), 4u) << "the energy reminder and three back-to-game reminders";
  game.t->NotifyFocus(true);
  game.t.Step();
  EXPECT_TRUE(service->scheduled().empty());
}

}  // namespace
