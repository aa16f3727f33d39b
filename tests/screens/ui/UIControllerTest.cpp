#include "screens/ui/UIController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Templates.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/ScreenServices.h"
#include "screens/builders/ScreensContent.h"
#include "screens/ui/ScreenTemplates.h"
#include "screens/ui/UIMainCanvasButtons.h"
#include "tests/screens/ui/ScreensFixture.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"

namespace {

namespace keys = UI::ScreenTemplates;
using engine::GameObject;

// What every stand-in template carries, so a test can count what the screen manager opened.
class Opened : public engine::Component {
 public:
  // Written by the template factory in Build and equal to the key the window was registered under;
  // Count, Find and Key rely on that.
  std::string key;
};

const char* const kAllKeys[] = {
    keys::MergingController, keys::UITownTasksList, keys::UICollection, keys::NoEnergy,
    keys::UIWorldUnlocked, keys::UI_WorldUnlockedItemsSold, keys::UI_WorldMapList, keys::BalloonMiniGameManager,
    keys::HalloweenMinigame, keys::PlayerLevelInfo, keys::UINoConnection, keys::UIWandTutorialPopup,
    keys::UIBombTutorialPopUp, keys::UITreasureBagPopup, keys::UISettings, keys::UIRateUs,
    keys::UIStarterPack, keys::UI_BalloonMiniGameInfoPanel, keys::UI_ShopPanel, keys::UIWheelOfFortunePanel,
    keys::UI_SkinsPanel,
};

// Start-up choices are read once by Build: fill `missing` and call TutorialsOff before it, since
// later changes do not reach a room that already stands.
struct Screens : testsupport::ScreensFixture {
  // Null means that no test has chosen a tutorial setting yet, and Build then switches tutorials
  // on.
  std::unique_ptr<testsupport::ContentOverride> content;
  // Null until Build has run, so tests call Build before they touch it.
  UI::UIController* ui = nullptr;
  std::set<std::string> missing;  // keys left unregistered
  std::vector<std::string> shown;  // the opening steps the seams were asked for

  Screens() { RecordOpenings(); }
  // The handlers capture this fixture and append one line per call, for example "show
  // UI_WorldUnlockedItemsSold 120 4" for 120 coins and 4 energy. Calling it again simply replaces
  // the handlers, which a test needs after something else has filled the same seams.
  void RecordOpenings() {
    seams().showWorldUnlocked = [this](GameObject* go) { shown.push_back("show " + Key(go)); };
    seams().showWorldUnlockedItemsSold = [this](GameObject* go, int coins, int energy) {
      shown.push_back("show " + Key(go) + " " + std::to_string(coins) + " " + std::to_string(energy));
    };
    seams().showShop = [this](GameObject* go) { shown.push_back("ShowShop " + Key(go)); };
    seams().openWheelOfFortune = [this](GameObject* go) { shown.push_back("Open " + Key(go)); };
    seams().initSkins = [this](GameObject* go) { shown.push_back("Init " + Key(go)); };
  }

  // A null object or one without the marker gives "?", so a wrong window shows up as a failed text
  // comparison instead of a crash.
  static std::string Key(GameObject* go) { return go && go->GetComponent<Opened>() ? go->GetComponent<Opened>()->key : "?"; }

  void TutorialsOff() { SetTutorials(false); }
  void SetTutorials(bool on) {
    content = std::make_unique<testsupport::ContentOverride>(e);
    content->Edit("tuning.json", [on](nlohmann::json& j) { j["_showTutorial"] = on; });
  }

  // The game room's HUD with every template registered but those in `missing`.
  void Build(const std::vector<std::string>& completedTutorials = {}) {
    if (!content) SetTutorials(true);  // these cases are about the tutorials
    testsupport::MakeTimeValid(e);
    // Written before the room is built, because the feature buttons take their starting state from
    // this list.
    UserPreferences::Instance()->tutorialSaveData()->_completedTutorialsIds = completedTutorials;
    GameData::Instance();
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    for (const char* key : kAllKeys) {
      // A skipped key stays unknown to the template registry, which is how a test provokes the "no
      // template is registered" reports.
      if (missing.count(key)) continue;
      // Runs again for every window opened, so each one brings its own marker and the counts rise
      // by one per opening. The canvas is needed because the collection test reads the camera
      // assigned to it.
      e->templates.Register(key, [key](engine::Transform* parent) {
        auto* go = GameObject::Create(key, parent);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<Opened>()->key = key;
        return go;
      });
    }
    ui = Game::SceneBuilders::BuildScreensContent(*e->scenes.TargetScene());
    e.Step();
  }

  // Inactive windows are included, since a hidden popup still counts as open. Windows queued for
  // destruction are left out, so one destroyed in this frame already counts as gone.
  int Count(const std::string& key) {
    int n = 0;
    for (Opened* o : e->FindObjectsOfType<Opened>(true))
      if (o->key == key && !o->gameObject()->IsDestroyQueued()) ++n;
    return n;
  }
  // Returns the first match, active or not. Unlike Count it does not skip objects queued for
  // destruction, so after a Destroy a test steps a frame before looking for the replacement.
  GameObject* Find(const std::string& key) {
    for (Opened* o : e->FindObjectsOfType<Opened>(true))
      if (o->key == key) return o->gameObject();
    return nullptr;
  }
  // Seconds until the popup of `key` is there, or -1 after `limit` seconds.
  double SecondsUntilOpened(const std::string& key, double limit = 5) {
    // Time runs from this call, not from the request, and a window that is already there gives 0.
    // The clock moves in whole frames, so callers allow a tolerance of two steps.
    const double start = e->time.time;
    while (Count(key) == 0) {
      if (e->time.time - start > limit) return -1;
      e.Step();
    }
    return e->time.time - start;
  }
  engine::CanvasGroup* HomeButtons() { return e->FindObjectOfType<UI::UIMainCanvasButtons>()->canvasGroup(); }
  // Looks at the button's own switch and ignores whether a parent is inactive.
  bool Active(engine::Button* b) { return b->gameObject()->activeSelf(); }
  PlayerData& player() { return *UserPreferences::Instance()->playerData(); }
};

// A second game room inside one case, for tables of start-ups.
struct Room : Screens {
  // googletest leaves TestBody pure virtual, so without this empty body a Room could not be
  // created as a local variable.
  void TestBody() override {}
};

// Two requests in a row must give two windows, because none of these openings is limited to one at
// a time.
TEST_F(Screens, EachEventOrHudActionOpensItsOwnWindowOncePerRequest) {
  Build();
  struct Case {
    const char* name;
    std::function<void()> request;
    const char* key;
  };
  const Case cases[] = {
      {"balloon information", [] { GameAction::OnBalloonMiniGamePanelShown.Invoke(); }, keys::UI_BalloonMiniGameInfoPanel},
      {"balloon game", [] { GameAction::OnBalloonMiniGameShown.Invoke(); }, keys::BalloonMiniGameManager},
      {"candy game", [] { GameAction::OnHalloweenMiniGameShown.Invoke(); }, keys::HalloweenMinigame},
      {"candy game button", [this] { ui->OnHalloweenMiniGameClicked(); }, keys::HalloweenMinigame},
      {"player level", [this] { ui->OnPlayerLevelInfoClicked(); }, keys::PlayerLevelInfo},
      {"world map", [this] { ui->OnWorldMapClicked(); }, keys::UI_WorldMapList},
      {"settings", [this] { ui->OnSettingsButtonClicked(); }, keys::UISettings},
      {"collection", [this] { ui->OnCollectionClicked(); }, keys::UICollection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The candy game has two rows, so its second row starts with the two windows left by the first
    // and must end at four. Counting from `before` keeps the rows independent.
    const int before = Count(c.key);
    c.request();
    c.request();
    EXPECT_EQ(Count(c.key), before + 2);
  }
  // Popups open at the scene's root; the book is drawn by the main camera.
  GameObject* book = Find(keys::UICollection);
  EXPECT_EQ(book->transform()->parent(), nullptr);
  EXPECT_EQ(book->GetComponent<engine::Canvas>()->worldCamera(), engine::Camera::main());
}

// The first game opens the board by itself; a tap on the home's merge button while it opens
// must not build a second board (and a second world grid) over it.
TEST_F(Screens, OneMergeScreenAtATimeUntilItCloses) {
  Build();
  UI_Actions::ShowMergingPanel.Invoke();
  input.Tap(*ui->mergeButton()->gameObject());
  // The tap is delivered through the input system and needs frames to become a click; the direct
  // call that follows is then the third request for the same board.
  e.Steps(2);
  ui->OnMergingPanelClicked();
  EXPECT_EQ(Count(keys::MergingController), 1);

  // Closed, it opens again; destroyed without its closing notice, too.
  GameObject* first = Find(keys::MergingController);
  // The notice comes while the board still exists, and the object goes afterwards; the next
  // request must then open a new board.
  UI_Actions::MergingPanelClosed.Invoke();
  GameObject::Destroy(first);
  e.Step();
  UI_Actions::ShowMergingPanel.Invoke();
  EXPECT_EQ(Count(keys::MergingController), 1);
  // No closing notice is sent this time. If the manager trusted the notice alone, it would still
  // think a board is open and the click would do nothing.
  GameObject::Destroy(Find(keys::MergingController));
  e.Step();
  ui->OnMergingPanelClicked();
  EXPECT_EQ(Count(keys::MergingController), 1);
}

TEST_F(Screens, TheTownListAndTheNoConnectionPopupOpenOnlyWhileNoneIsThere) {
  Build();
  UI_Actions::ShowTownUI.Invoke();
  UI_Actions::ShowTownUI.Invoke();
  EXPECT_EQ(Count(keys::UITownTasksList), 1);
  GameObject::Destroy(Find(keys::UITownTasksList));
  e.Step();
  UI_Actions::ShowTownUI.Invoke();
  EXPECT_EQ(Count(keys::UITownTasksList), 1);
  // The handle must follow to the second list; one still tied to the destroyed list would let
  // later requests open duplicates.
  EXPECT_EQ(ui->currentTownTaskList.get(), Find(keys::UITownTasksList));

  // The connection notice may repeat every frame while the player is offline, so thirty of them
  // must still leave one popup.
  for (int frame = 0; frame < 30; ++frame) {
    GameAction::OnNoInternetConnection.Invoke();
    e.Step();
  }
  EXPECT_EQ(Count(keys::UINoConnection), 1);
  // Hidden by deactivation it still counts as open.
  Find(keys::UINoConnection)->SetActive(false);
  GameAction::OnNoInternetConnection.Invoke();
  EXPECT_EQ(Count(keys::UINoConnection), 1);
}

TEST_F(Screens, TheHomeButtonsFadeWithTheMergeScreenAndTheHomeRequests) {
  Build();
  engine::CanvasGroup* home = HomeButtons();
  UI_Actions::ShowMergingPanel.Invoke();
  // Long enough for the fade to finish, which the comparison with the exact end value depends on.
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(home->alpha(), 0);
  EXPECT_FALSE(home->blocksRaycasts());
  UI_Actions::MergingPanelClosed.Invoke();
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(home->alpha(), 1);
  EXPECT_TRUE(home->interactable());
  UI_Actions::ShowHomeButtons.Invoke(false);
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(home->alpha(), 0);
  UI_Actions::ShowHomeButtons.Invoke(true);
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(home->alpha(), 1);

  // The merge button on the home screen opens the board too.
  input.Tap(*ui->mergeButton()->gameObject());
  e.Steps(2);
  // The board opened at the top was announced as closed but never destroyed, so it is still
  // counted: 1 + 1 = 2.
  EXPECT_EQ(Count(keys::MergingController), 2);
}

TEST_F(Screens, AtStartTheFeatureButtonsFollowTheTutorialsThatIntroduceThem) {
  // Each row gives the finished tutorials and the expected state of five buttons. Finishing
  // "Collection" brings the wheel and the daily quests along but not the skins, "Shop" brings just
  // the shop, and with tutorials switched off all five show.
  struct Case {
    const char* name;
    bool tutorialsOn;
    std::vector<std::string> completed;
    bool collection, skins, shop, wheel, daily;
  };
  const Case cases[] = {
      {"new game", true, {}, false, false, false, false, false},
      {"shop tutorial done", true, {"Merging", "Shop"}, false, false, true, false, false},
      {"collection tutorial done", true, {"Collection"}, true, false, false, true, true},
      {"tutorials switched off", false, {}, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built and destroyed in each pass, which clears the hubs, so no handler of one row's room
    // hears the events of the next. The outer fixture never calls Build here.
    Room local;  // a fresh game each
    // Has to come before Build, which would otherwise switch the tutorials on.
    if (!c.tutorialsOn) local.TutorialsOff();
    local.Build(c.completed);
    UI::UIController* u = local.ui;
    EXPECT_EQ(local.Active(u->collectionButton()), c.collection);
    EXPECT_EQ(local.Active(u->skinsButton()), c.skins);
    EXPECT_EQ(local.Active(u->shopButton()), c.shop);
    EXPECT_EQ(local.Active(u->_wheelOfFortuneButton.get()), c.wheel);
    EXPECT_EQ(local.Active(u->_dailyQuestsButton.get()), c.daily);
    EXPECT_TRUE(local.Active(u->mergeButton()));  // the others stay as the scene has them
    EXPECT_FALSE(local.Active(u->_starterPackButton.get()));
  }
}

TEST_F(Screens, TutorialsSwitchTheFeatureButtonsOn) {
  Build();
  GameAction::EnableCollectionButton.Invoke();
  EXPECT_TRUE(Active(ui->collectionButton()));
  GameAction::EnableShopButton.Invoke();
  EXPECT_TRUE(Active(ui->shopButton()));
  GameAction::EnableSkinsButton.Invoke();
  EXPECT_TRUE(Active(ui->skinsButton()));
  // The three single events leave the wheel off; it waits for the end of the whole tutorial, as do
  // the daily quests.
  EXPECT_FALSE(Active(ui->_wheelOfFortuneButton.get()));
  GameAction::CompletedWholeTutorial.Invoke();
  EXPECT_TRUE(Active(ui->_wheelOfFortuneButton.get()));
  EXPECT_TRUE(Active(ui->_dailyQuestsButton.get()));
}

TEST_F(Screens, OutOfEnergyOffersTheStarterPackAtTheThresholdCountAndTheRefillOtherwise) {
  Build();
  // Read from the loaded tuning, so the test keeps working when the threshold is changed there.
  const int threshold = LoadedTuning().energyPanelShownCountToShowStarterPack();
  player()._energyPanelShownCount = threshold;
  GameAction::OnNoEnergy.Invoke();
  EXPECT_EQ(Count(keys::UIStarterPack), 1);
  EXPECT_EQ(Count(keys::NoEnergy), 0);
  EXPECT_TRUE(Active(ui->_starterPackButton.get()));

  // Counts on either side of the threshold must lead to the refill, which shows that the match is
  // exact and not "at least". This needs a threshold above 0, because the first value stands for a
  // count that misses it. Three passes give three refill popups and no further starter pack.
  for (int count : {0, threshold - 1, threshold + 1}) {
    player()._energyPanelShownCount = count;
    GameAction::OnNoEnergy.Invoke();
  }
  EXPECT_EQ(Count(keys::NoEnergy), 3);
  EXPECT_EQ(Count(keys::UIStarterPack), 1);

  GameAction::OnStarterPackBought.Invoke();
  EXPECT_FALSE(Active(ui->_starterPackButton.get()));
  // A direct request opens the pack whatever the energy count, last set to threshold + 1 here, and
  // it brings the button back too.
  GameAction::OnStarterPackShown.Invoke();
  EXPECT_EQ(Count(keys::UIStarterPack), 2);
  EXPECT_TRUE(Active(ui->_starterPackButton.get()));
}

// A pack once bought is never offered again: at the threshold count the player gets the refills.
TEST_F(Screens, OutOfEnergyAfterTheStarterPackWasBoughtShowsTheRefills) {
  Build();
  player()._starterPackBought = true;
  player()._energyPanelShownCount = LoadedTuning().energyPanelShownCountToShowStarterPack();
  GameAction::OnNoEnergy.Invoke();
  EXPECT_EQ(Count(keys::UIStarterPack), 0);
  EXPECT_EQ(Count(keys::NoEnergy), 1);
  EXPECT_FALSE(Active(ui->_starterPackButton.get()));
}

// The request blocks the merge button at once, and the block lasts until the popup is really
// there, however long the level-up popup stays open.
TEST_F(Screens, TheWorldCompletedPopupWaitsForAnOpenLevelUpPopupAndTheMergeButtonStaysBlocked) {
  Build();
  player()._worldName = "Cottage";
  GameAction::OnLevelUpPopupShowHide.Invoke(true);
  GameAction::NextWorldUnlocked.Invoke();
  EXPECT_FALSE(ui->mergeButton()->interactable());
  // Well beyond the usual one-second delay, so a popup that ignored the open level-up popup would
  // have appeared by now.
  e.RunFor(3);
  EXPECT_EQ(Count(keys::UIWorldUnlocked), 0);
  EXPECT_FALSE(ui->mergeButton()->interactable());

  GameAction::OnLevelUpPopupShowHide.Invoke(false);  // the level-up popup starts closing
  // The second is counted from the moment the level-up popup starts closing; the three seconds
  // already waited do not shorten it.
  EXPECT_NEAR(SecondsUntilOpened(keys::UIWorldUnlocked), 1.0, 2 * testsupport::TestEngine::kStep);
  EXPECT_TRUE(ui->mergeButton()->interactable());
  EXPECT_EQ(shown, std::vector<std::string>{"show UIWorldUnlocked"});
  EXPECT_EQ(engine::Analytics().Events().back(), "WORLD_COMPLETED: Cottage");
}

TEST_F(Screens, WithNoPopupOpenTheWorldCompletedPopupComesASecondLater) {
  Build();
  GameAction::NextWorldUnlocked.Invoke();
  e.RunFor(0.9);
  EXPECT_FALSE(ui->mergeButton()->interactable());
  // 0.9 s have passed since the request, so the remaining 0.1 s completes the one-second delay.
  EXPECT_NEAR(SecondsUntilOpened(keys::UIWorldUnlocked), 0.1, 2 * testsupport::TestEngine::kStep);
  EXPECT_TRUE(ui->mergeButton()->interactable());
}

TEST_F(Screens, ARateUsRequestOpensItsPopupTwoSecondsLater) {
  Build();
  GameAction::OnRateUsShown.Invoke();
  EXPECT_NEAR(SecondsUntilOpened(keys::UIRateUs), 2.0, 2 * testsupport::TestEngine::kStep);
}

// Both rows fit one rule: wait a second, then wait for the open popup to close, then wait another
// second. Closing at 0.5 s falls inside the first wait and gives 1 + 1 = 2 s; closing at 3 s gives
// 3 + 1 = 4 s.
TEST_F(Screens, RateUsTimingAfterTheOpenPopupCloses) {
  Build();
  GameAction::OnRateUsPopupShowHide.Invoke(true);
  struct Case {
    double closeAfter;
    double opensAfter;  // from the request
  };
  // Closed within the first second: still two seconds; closed later: a second after closing.
  for (const Case c : {Case{0.5, 2.0}, Case{3.0, 4.0}}) {
    SCOPED_TRACE(c.closeAfter);
    // Removes the popup left by the previous row, or the count of 0 expected below would fail.
    for (Opened* o : e->FindObjectsOfType<Opened>(true))
      if (o->key == keys::UIRateUs) GameObject::Destroy(o->gameObject());
    e.Step();
    GameAction::OnRateUsPopupShowHide.Invoke(true);
    const double start = e->time.time;
    GameAction::OnRateUsShown.Invoke();
    e.RunFor(c.closeAfter);
    EXPECT_EQ(Count(keys::UIRateUs), 0);
    GameAction::OnRateUsPopupShowHide.Invoke(false);
    // The result is not needed, because the check measures from the request. If the popup never
    // comes, the wait gives up after its limit and the elapsed time misses the expected value.
    SecondsUntilOpened(keys::UIRateUs);
    EXPECT_NEAR(e->time.time - start, c.opensAfter, 2 * testsupport::TestEngine::kStep);
  }
}

TEST_F(Screens, TheHintsOpenByThePlayersFlags) {
  Build();
  UI_Actions::OnWandTutorialTryShown.Invoke();
  // The first request opened the hint and set its flag, so this one is refused and the count stays
  // at 1.
  UI_Actions::OnWandTutorialTryShown.Invoke();
  EXPECT_EQ(Count(keys::UIWandTutorialPopup), 1);
  EXPECT_TRUE(player()._WandTutorialShown);

  // The bomb hint sets its flag only when it closes.
  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  EXPECT_EQ(Count(keys::UIBombTutorialPopUp), 2);
  player()._BombTutorialShown = true;
  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  EXPECT_EQ(Count(keys::UIBombTutorialPopUp), 2);

  player()._TreasureBagTutorialShown = true;
  UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
  // Longer than the hint's one-second delay, so a count of 0 means it was refused and not merely
  // late.
  e.RunFor(1.5);
  EXPECT_EQ(Count(keys::UITreasureBagPopup), 0);
}

TEST_F(Screens, TheTreasureBagHintComesASecondLaterAndWritesItsFlagAtOnce) {
  Build();
  // With saving allowed, the flag can reach the player file that Load reads back below.
  UserPreferences::Instance()->canSave(true);
  UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
  e.RunFor(0.9);
  EXPECT_EQ(Count(keys::UITreasureBagPopup), 0);
  EXPECT_NEAR(SecondsUntilOpened(keys::UITreasureBagPopup), 0.1, 2 * testsupport::TestEngine::kStep);
  EXPECT_TRUE(player()._TreasureBagTutorialShown);
  // Read the player file back the way the game does.
  UserPreferences::Instance()->Load();
  EXPECT_TRUE(UserPreferences::Instance()->playerData()->_TreasureBagTutorialShown);
}

TEST_F(Screens, SoldItemsOfThePreviousWorldShowOnlyWhenTheyAreWorthCoins) {
  Build();
  // Whether to show the panel, then the coins and the energy. The first answer has energy but no
  // coins and must open nothing.
  std::pair<bool, std::pair<int, int>> answer{false, {0, 4}};
  int asked = 0;
  seams().canShowSoldItemsPanel = [&] {
    ++asked;
    return answer;
  };
  GameAction::OnNewWorldItemsSold.Invoke();
  // The seam is asked once per event, even when the answer is no.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Count(keys::UI_WorldUnlockedItemsSold), 0);
  answer = {true, {120, 4}};
  GameAction::OnNewWorldItemsSold.Invoke();
  EXPECT_EQ(Count(keys::UI_WorldUnlockedItemsSold), 1);
  EXPECT_EQ(shown, std::vector<std::string>{"show UI_WorldUnlockedItemsSold 120 4"});
}

TEST_F(Screens, TheAssembledGameValuesTheBackpackLeftInThePreviousWorld) {
  // Comes before RecordOpenings because it fills the same seams; in the other order the recording
  // would be overwritten and `shown` would stay empty.
  RegisterScreenServices();
  // The assembled valuation, with the popup's opening step recorded.
  RecordOpenings();
  Build();
  player().FirstSetupCurrency(0, 0, 20);
  // A reference into the save itself, so each assignment below replaces the backpack that the
  // valuation reads.
  auto& rows = UserPreferences::Instance()->gridsSave()->_BackpackGridTileSave->_GridTilesForSave;
  using Grids::BackpackGridTileState;
  auto row = [](int x, BackpackGridTileState state, const char* id) {
    return std::make_shared<GridTileForSave<BackpackGridTileState>>(Vector2Int{x, 0}, state, id);
  };
  rows = {row(0, BackpackGridTileState::EMPTY, "-")};
  GameAction::OnNewWorldItemsSold.Invoke();
  EXPECT_EQ(Count(keys::UI_WorldUnlockedItemsSold), 0);

  // Flowers of the third and fourth level sell for 4 and 8 coins in the shipped prices.
  rows = {row(0, BackpackGridTileState::ITEM, "flowers-3"), row(1, BackpackGridTileState::ITEM, "flowers-4"),
          row(2, BackpackGridTileState::LOCKED, "-")};
  GameAction::OnNewWorldItemsSold.Invoke();
  EXPECT_EQ(Count(keys::UI_WorldUnlockedItemsSold), 1);
  // 4 + 8 = 12 coins and no energy; the locked tile adds nothing.
  EXPECT_EQ(shown, std::vector<std::string>{"show UI_WorldUnlockedItemsSold 12 0"});
}

TEST_F(Screens, TheRoomsWindowsAreBuiltClosedAndOpenedByTheirButtons) {
  Build();
  // These windows exist from the start but inactive, so their buttons switch on an existing object
  // instead of creating one.
  for (const char* key : {keys::UI_ShopPanel, keys::UIWheelOfFortunePanel, keys::UI_SkinsPanel}) {
    ASSERT_NE(Find(key), nullptr) << key;
    EXPECT_FALSE(Find(key)->activeSelf()) << key;
  }
  // In a new game with tutorials on the shop button is hidden, so it is switched on by hand before
  // the tap.
  ui->shopButton()->gameObject()->SetActive(true);
  input.Tap(*ui->shopButton()->gameObject());
  e.Steps(2);
  EXPECT_TRUE(Find(keys::UI_ShopPanel)->activeSelf());
  ui->OnSkinClicked();
  EXPECT_TRUE(Find(keys::UI_SkinsPanel)->activeSelf());
  UI_Actions::OnWheelOfFortuneShown.Invoke();
  ui->OnWheelOfFortuneClicked();
  // The wheel appears twice because the event and the click handler both lead to the same opening
  // step.
  EXPECT_EQ(shown, (std::vector<std::string>{"ShowShop UI_ShopPanel", "Init UI_SkinsPanel",
                                             "Open UIWheelOfFortunePanel", "Open UIWheelOfFortunePanel"}));
}

TEST_F(Screens, AMissingTemplateIsReportedOnceAndOpensNothing) {
  // Filled before Build, which reads it while registering the templates.
  missing = {keys::MergingController, keys::UINoConnection, keys::UI_ShopPanel};
  Build();
  UI_Actions::ShowMergingPanel.Invoke();
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(HomeButtons()->alpha(), 1);  // nothing to show instead, so the home stays
  for (int frame = 0; frame < 10; ++frame) {
    GameAction::OnNoInternetConnection.Invoke();
    e.Step();
  }
  // Ten requests in ten frames leave a single line, so a lasting fault does not flood the log.
  EXPECT_EQ(e.log().Count("Cannot open the no-connection popup: no template is registered under \"UINoConnection\""), 1);
  EXPECT_EQ(e.log().Count("Cannot open the merge screen: no template is registered under \"MergingController\""), 1);
  ui->OnShopClicked();
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "Cannot open the shop: the game room has no such window"));
  EXPECT_TRUE(shown.empty());
}

TEST_F(Screens, ADisabledScreenManagerHearsNothing) {
  Build();
  EXPECT_EQ(UI::UIController::Instance.get(), ui);
  // Both handlers go when the manager's object is deactivated below, so they belong to that object
  // or its children.
  EXPECT_EQ(GameAction::CompletedWholeTutorial.Count(), 2u);
  ui->gameObject()->SetActive(false);
  EXPECT_EQ(GameAction::CompletedWholeTutorial.Count(), 0u);
  EXPECT_EQ(GameAction::OnNoEnergy.Count(), 0u);
  EXPECT_EQ(UI_Actions::ShowMergingPanel.Count(), 0u);
  GameAction::OnHalloweenMiniGameShown.Invoke();
  EXPECT_EQ(Count(keys::HalloweenMinigame), 0);
  ui->gameObject()->SetActive(true);
  GameAction::OnHalloweenMiniGameShown.Invoke();
  // One window and not two shows that enabling again subscribes the handler exactly once.
  EXPECT_EQ(Count(keys::HalloweenMinigame), 1);
}

}  // namespace
