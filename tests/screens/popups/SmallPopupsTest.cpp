// The small popups as the screen manager opens them from their real templates: no connection,
// rate us, settings and the board's hints, and the small HUD pieces of the same family.
#include <gtest/gtest.h>

#include <thread>

#include "core/audio/SoundSettings.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "engine/core/Templates.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/UrlOpener.h"
#include "screens/builders/ScreensContent.h"
#include "screens/popups/UIAlertMark.h"
#include "screens/popups/UIGameVersionFormatter.h"
#include "screens/popups/UIHintPopups.h"
#include "screens/popups/UINoConnection.h"
#include "screens/popups/UIRateUs.h"
#include "screens/popups/UISettings.h"
#include "screens/popups/UI_PlayButtonSpriteChanger.h"
#include "screens/popups/builders/SmallPopupsBuilder.h"
#include "screens/ui/UIController.h"
#include "shop/ads/ConsentHandler.h"
#include "tests/screens/ui/ScreensFixture.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/SavedFiles.h"

namespace {

using engine::GameObject;

// Inactive objects are searched too, but those queued for destruction are left out, so a closed
// popup counts as gone even before the engine has removed it.
template <class T>
std::vector<T*> Live() {
  std::vector<T*> out;
  for (T* found : engine::FindObjectsOfType<T>(true))
    if (!found->gameObject()->IsDestroyQueued()) out.push_back(found);
  return out;
}

// Searches depth first, the root included, and returns the first match in child order. Where a
// name may repeat, pass a narrower root, as the sound test does with its music row. Null means no
// match.
GameObject* Named(engine::Transform* root, const std::string& name) {
  if (root->gameObject()->name() == name) return root->gameObject();
  for (int i = 0; i < root->childCount(); ++i)
    if (auto* found = Named(root->GetChild(i), name)) return found;
  return nullptr;
}

// The stand-in opener with an eye on the player file at the moment a page opens.
class WatchingOpener : public engine::UrlOpener {
 public:
  std::vector<std::string> opened;
  // Runs parallel to `opened`: entry i tells whether the rated flag was on disk when page i was
  // launched.
  std::vector<bool> ratedWhenOpened;
  std::string dataDir;

 protected:
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    // Reads the file rather than the preferences in memory, so a flag that is set but not yet
    // written counts as false, as does a missing file.
    const auto saved = testsupport::ReadSavedFile<PlayerData>(dataDir + "/userPreferences.dat");
    ratedWhenOpened.push_back(saved && saved->_rateUsPanelGameRated);
    return true;
  }
};

// A consent manager that answers a form load on the next frame, from another thread.
class QuickConsent : public Ads::ConsentProvider {
 public:
  // Obtained from the start, so the settings test can show that the form still opens for a player
  // who has already answered.
  Ads::ConsentStatus status = Ads::ConsentStatus::Obtained;
  int loads = 0, shows = 0;
  void SetListener(Listener l) override { listener_ = std::move(l); }
  Ads::ConsentStatus Status() const override { return status; }
  void RequestInfoUpdate(const Ads::ConsentRequestParameters&) override {}
  void LoadForm() override {
    ++loads;
    auto form = std::make_shared<Ads::ConsentForm>(Ads::ConsentForm{loads});
    // The listener runs on another thread, but the join holds the caller until it returns. The
    // captures therefore stay valid, and the caller must not hold a lock that the listener needs.
    std::thread([this, form] { listener_(Ads::ConsentEvent::FormLoadSucceeded, form, ""); }).join();
  }
  void ShowForm(std::shared_ptr<Ads::ConsentForm>) override { ++shows; }

 private:
  Listener listener_;
};

// Builds the screens over a controllable clock, with page launches recorded instead of carried
// out. The templates have to be registered before the popups are asked for, and the opener needs
// its data directory before a page is launched.
struct SmallPopups : testsupport::ScreensFixture {
  testsupport::TimeRig rig;
  UI::UIController* ui = nullptr;
  std::shared_ptr<WatchingOpener> opener = std::make_shared<WatchingOpener>();

  SmallPopups() {
    e->settings.Set("tutorials.show", false);
    rig = testsupport::BuildTimeRig(e);
    e.Step();
    GameData::Instance();
    // Several tests read the player file back from disk, so saving has to be allowed first.
    UserPreferences::Instance()->canSave(true);
    opener->dataDir = e->app.persistentDataPath;
    engine::SetUrlOpener(opener);
    UI::Builders::RegisterSmallPopups();
    ui = Game::SceneBuilders::BuildScreensContent(*e->scenes.TargetScene());
    e.Step();
  }
  PlayerData Saved() {
    // A missing file reads as a default PlayerData, so a flag that is false here does not prove
    // that a file was written.
    return testsupport::ReadSavedFile<PlayerData>(e->app.persistentDataPath + "/userPreferences.dat").value_or(PlayerData{});
  }
  void Click(GameObject* go) {
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but carries on
    // with its next line.
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::Button>()->Press();
    e.Steps(2);
  }
};

TEST_F(SmallPopups, NoConnectionGoesInTheFirstValidFrameAndALaterLossOpensANewOne) {
  e->app.internetReachability = engine::NetworkReachability::NotReachable;
  // Twenty reports over twenty frames must still give a single popup, so a repeated report may not
  // open another while one is up.
  for (int i = 0; i < 20; ++i) {
    GameAction::OnNoInternetConnection.Invoke();
    e.Step();
  }
  auto popups = Live<UI::UINoConnection>();
  ASSERT_EQ(popups.size(), 1u);
  Click(Named(popups[0]->transform(), "TryAgainButton"));
  EXPECT_EQ(Live<UI::UINoConnection>().size(), 1u) << "without network time, trying again does nothing";

  // Held as a Ref because the object is destroyed below: the Ref then tests false, where a plain
  // pointer could not be checked.
  engine::Ref<GameObject> popup = popups[0]->gameObject();
  e->app.internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  e.Step();
  EXPECT_FALSE(popup) << "gone in the first valid frame, without a tap, and destroyed";
  // The controller's own reference has to empty as well, so that the next loss starts with no
  // popup on record.
  EXPECT_FALSE(ui->uiNoConnectionInstance);

  e->app.internetReachability = engine::NetworkReachability::NotReachable;
  GameAction::OnNoInternetConnection.Invoke();
  e.Step();
  EXPECT_EQ(Live<UI::UINoConnection>().size(), 1u) << "the next loss of connection shows it again";
}

TEST_F(SmallPopups, RatingSavesTheFlagBeforeTheStorePageOpensAndTheWayOutTakesHalfASecond) {
  e->settings.Set("links.store", "https://store.lanternfield.example/app");
  std::vector<bool> shown;
  GameAction::OnRateUsPopupShowHide.Add([&](bool s) { shown.push_back(s); });
  auto* rate = engine::Instantiate("UIRateUs", nullptr)->GetComponent<UI::UIRateUs>();
  e.Step();
  EXPECT_EQ(shown, std::vector<bool>{true});
  Click(Named(rate->transform(), "RateButton"));
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://store.lanternfield.example/app"});
  EXPECT_EQ(opener->ratedWhenOpened, std::vector<bool>{true}) << "the flag was in the file first";
  EXPECT_EQ(rate->animator->currentState(), "RateUs_out");
  rate->Close();  // a second close in quick succession
  // One true for opening, one false for the close that rating starts and one for the extra call:
  // each close reports itself, even when the popup is already on its way out.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
  // Brackets the half second: at 0.45 s plus the two frames of Click the popup is still there, and
  // 0.1 s later it is gone. The second close must not start the wait again.
  e.RunFor(0.45);
  EXPECT_EQ(Live<UI::UIRateUs>().size(), 1u);
  e.RunFor(0.1);
  EXPECT_TRUE(Live<UI::UIRateUs>().empty());
}

TEST_F(SmallPopups, TheSettingsOpenTheirPagesShowTheConsentFormAndSwitchTheSounds) {
  auto quick = std::make_unique<QuickConsent>();
  // The handler takes ownership in the next line, so this plain pointer is only good while the
  // handler keeps the provider.
  QuickConsent* consent = quick.get();
  // Set before the window opens, because the settings ask for a form as they start.
  Game::Ads::ConsentHandler::SetProvider(std::move(quick));
  e->settings.Set("links.privacyPolicy", "https://lanternfield.example/privacy");
  ui->OnSettingsButtonClicked();
  e.Steps(2);
  auto* settings = Live<UI::UISettings>().at(0);
  ASSERT_NE(settings->consentForm, nullptr) << "a form is kept at hand from the start";

  Click(Named(settings->transform(), "PrivacyPolicyButton"));
  Click(Named(settings->transform(), "RateGameButton"));
  // This test sets no store link, so the rate button falls back to the built-in default.
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://lanternfield.example/privacy", UI::PopupLinks::kDefaultStore}));
  EXPECT_FALSE(UserPreferences::Instance()->playerData()->_rateUsPanelGameRated) << "the settings' store link rates nothing";
  Click(Named(settings->transform(), "AdsConsentButton"));
  EXPECT_EQ(consent->shows, 1) << "shown though consent was obtained before";

  // The music switch: the group goes off, the file keeps it, the look follows.
  GameObject* music = Named(settings->transform(), "MusicRow");
  Click(Named(music->transform(), "Switch"));
  EXPECT_FALSE(SoundSettings::GetSoundStatus(SoundType::Music));
  EXPECT_TRUE(SoundSettings::GetSoundStatus(SoundType::Sounds));
  EXPECT_TRUE(Named(music->transform(), "Off")->activeSelf());
  EXPECT_FALSE(Named(music->transform(), "On")->activeSelf());
  const PlayerData saved = Saved();
  ASSERT_TRUE(saved.soundSaveData);
  bool musicOff = false;
  // Looks for a music entry that is off wherever it stands in the list; a list without a music
  // entry leaves `musicOff` false and fails the check.
  for (const auto& d : saved.soundSaveData->soundSaveDatas) musicOff = musicOff || (d->type == SoundType::Music && !d->isOn);
  EXPECT_TRUE(musicOff);

  Click(Named(settings->transform(), "CloseButton"));
  e.RunFor(0.4);
  EXPECT_TRUE(Live<UI::UISettings>().empty());
  // A form that loads after the window closed reaches nothing.
  Game::Ads::ConsentHandler::LoadConsentForm();
  // No expectation follows: the test passes if the late form arrives without touching the
  // destroyed window.
  e.Steps(2);
}

TEST_F(SmallPopups, APageTheSettingsNameWronglyIsNotOpened) {
  // Two things differ from a plain page link, http instead of https and an option after a space;
  // the test does not tell which of them stops it.
  e->settings.Set("links.privacyPolicy", "http://lanternfield.example/privacy --new-window");
  ui->OnSettingsButtonClicked();
  e.Steps(2);
  Click(Named(Live<UI::UISettings>().at(0)->transform(), "PrivacyPolicyButton"));
  // `opened` is filled in Launch, so an empty list means the address was turned down before
  // reaching it.
  EXPECT_TRUE(opener->opened.empty());
}

TEST_F(SmallPopups, TheHintsReportThemselvesAndTheBombHintIsNotOfferedAgainOnceClosed) {
  // Events from earlier would upset the exact count at the end.
  engine::Analytics().Clear();
  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  e.Steps(2);
  auto* bomb = Live<UI::UIBombTutorialPopUp>().at(0);
  Click(Named(bomb->transform(), "OkButton"));
  e.RunFor(0.4);
  EXPECT_TRUE(Live<UI::UIBombTutorialPopUp>().empty());
  EXPECT_TRUE(UserPreferences::Instance()->playerData()->_BombTutorialShown);
  EXPECT_FALSE(Saved()._BombTutorialShown) << "the flag waits for the player file's next write";
  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  e.Steps(2);
  EXPECT_TRUE(Live<UI::UIBombTutorialPopUp>().empty());

  UI_Actions::OnWandTutorialTryShown.Invoke();
  UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
  e.RunFor(1.1);
  EXPECT_EQ(Live<UI::UIWandTutorialPopup>().size(), 1u);
  EXPECT_EQ(Live<UI::UITreasureBagPopup>().size(), 1u);
  const auto events = engine::Analytics().Events();
  // Bomb, wand and treasure bag hints are all counted under this one name, which gives 3; the
  // refused second bomb request adds nothing.
  EXPECT_EQ(std::count(events.begin(), events.end(), "WAND_TUTORIAL_SHOWN"), 3);
}

TEST_F(SmallPopups, TheVersionLabelTheAlertMarkAndTheLanguagePictures) {
  auto* label = GameObject::Create("Version")->AddComponent<engine::Text>();
  label->gameObject()->AddComponent<UI::UIGameVersionFormatter>();
  e.Step();
  EXPECT_EQ(label->text(), "v" + e->app.version);

  auto* mark = Named(ui->townBuildButton()->transform(), "AlertMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeSelf());
  // The mark follows the event's flag at once, with no engine step in between.
  GameAction::OnFurnitureAvailabled.Invoke(true);
  EXPECT_TRUE(mark->activeSelf());
  GameAction::OnFurnitureAvailabled.Invoke(false);
  EXPECT_FALSE(mark->activeSelf());

  auto sprite = [](const char* name) {
    // Each call makes a new sprite, so the comparisons below go by identity and cannot mix up the
    // two sets.
    auto s = std::make_shared<engine::Sprite>();
    s->key = name;
    return s;
  };
  const UI::SpriteStateStruct polish{sprite("pl"), sprite("pl-pressed"), sprite("pl-off")};
  const UI::SpriteStateStruct english{sprite("en"), sprite("en-pressed"), sprite("en-off")};
  // German stands for a language without pictures of its own: everything but Polish gets the
  // English set.
  for (const char* language : {"Polish", "English", "German"}) {
    SCOPED_TRACE(language);
    // Has to be set before the changer's Awake, which picks the set by it.
    e->app.systemLanguage = language;
    auto* go = GameObject::Create("PlayButton");
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    // Awake runs again once the fields are in, as a template's would after its build.
    auto* changer = go->AddComponent<UI::UI_PlayButtonSpriteChanger>();
    changer->sourceImage = go->GetComponent<engine::Image>();
    changer->button = button;
    changer->spriteStatePolish = polish;
    changer->spriteStateEnglish = english;
    changer->Awake();
    const UI::SpriteStateStruct& want = std::string(language) == "Polish" ? polish : english;
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), want.defaultSprite);
    EXPECT_EQ(button->spriteState().pressedSprite, want.pressedSprite);
    EXPECT_EQ(button->spriteState().disabledSprite, want.disabledSprite);
    // The sets carry no highlighted picture, so that slot has to stay empty.
    EXPECT_EQ(button->spriteState().highlightedSprite, nullptr);
  }
}

}  // namespace
