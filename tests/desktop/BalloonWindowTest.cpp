// The balloon game's window over the town, opened with its button: the start popup with what
// the stars pay, then the game in play with objects falling, the target and its merge result on
// the display and a life lost, and the lives popup after a bomb. Kept as screenshots and held to
// the theme's legibility check, in English at the README's size and in Polish at a phone's
// 720 x 1280 and a landscape window.
#include <gtest/gtest.h>

#include <string>

#include "board/mergescreen/MergingController.h"
#include "core/save/UserPreferences.h"
#include "engine/input/Input.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameManager.h"
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;
using Game::MiniGame::Balloon::BalloonMiniGameManager;

struct BalloonWindowTest : testsupport::GameWindowTest {
  // Plays a new game (tutorials off, so past the collection tutorial) up to its town and opens the balloon game.
  BalloonMiniGameManager* OpenBalloon(testsupport::GameInWindow& window) {
    auto& frames = window.frames;
    GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
    EXPECT_TRUE(manager && manager->Initialized());
    if (!manager) return nullptr;
    frames(120);
    if (auto* merge = manager->worldMergingController(); merge && merge->gameObject()->activeInHierarchy()) {
      engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
      frames(60);
    }
    auto* ui = UI::UIController::Instance.get();
    EXPECT_TRUE(ui && ui->_balloonMiniGameButton && ui->_balloonMiniGameButton->gameObject()->activeInHierarchy());
    if (!ui || !ui->_balloonMiniGameButton) return nullptr;
    engine::Input::Scripted().Tap(*ui->_balloonMiniGameButton->gameObject());
    frames(60);
    // The tap is what the e2e test checks; here the game's screens are what count.
    if (!BalloonMiniGameManager::Current()) {
      ui->OnBalloonMiniGameClicked();
      frames(30);
    }
    return BalloonMiniGameManager::Current();
  }
  // Starts a run and plays it a few seconds: the first object caught is the target, one other costs a life.
  static void Play(testsupport::GameInWindow& window, BalloonMiniGameManager& game) {
    auto& frames = window.frames;
    engine::Input::Scripted().Tap(*game.startGameButtonsData.freeButton->shopItemButton->button->gameObject());
    frames(60);
    ASSERT_FALSE(game.IsPaused);
    frames(120 * 3);
    auto* items = game.gameObject()->GetComponentInChildren<Game::MiniGame::Balloon::BalloonMiniGameItemsManager>();
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->CurrentItemsOnScreen().empty());
    if (game.collectedItems == 0) items->HitItem(items->CurrentItemsOnScreen().front().get());
    game.IncorrectHit(false);
    frames(40);
  }
  static void ExpectNoErrors(testsupport::TestEngine& t) {
    for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
};

TEST_F(BalloonWindowTest, TheStartPopupThenTheGameInPlayThenTheLivesPopup) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  BalloonMiniGameManager* balloon = OpenBalloon(*window);
  ASSERT_NE(balloon, nullptr);
  Keep(game, game.Screenshot(), "balloon-start.png", frames);
  Play(*window, *balloon);
  Keep(game, game.Screenshot(), "balloon.png", frames);
  balloon->IncorrectHit(true);
  frames(60);
  Keep(game, game.Screenshot(), "balloon-lives.png", frames);
  ExpectNoErrors(t);
}

struct BalloonLook {
  const char* language;
  int width, height;
  const char* name;
};

void PrintTo(const BalloonLook& look, std::ostream* os) { *os << look.name; }

struct BalloonWindowLookTest : BalloonWindowTest, ::testing::WithParamInterface<BalloonLook> {
  std::string Language() const override { return GetParam().language; }
};

TEST_P(BalloonWindowLookTest, TheBalloonGameHoldsInThisLanguageAndWindow) {
  const BalloonLook look = GetParam();
  auto window = StartGame(false, [&](testsupport::TestEngine& t) {
    t->settings.Set("window.width", look.width);
    t->settings.Set("window.height", look.height);
    t->app.systemLanguage = look.language;
  });
  auto& [t, game, frames] = *window;
  BalloonMiniGameManager* balloon = OpenBalloon(*window);
  ASSERT_NE(balloon, nullptr);
  Keep(game, game.Screenshot(), (std::string(look.name) + "-start.png").c_str(), frames);
  Play(*window, *balloon);
  Keep(game, game.Screenshot(), (std::string(look.name) + ".png").c_str(), frames);
  balloon->IncorrectHit(true);
  frames(60);
  Keep(game, game.Screenshot(), (std::string(look.name) + "-lives.png").c_str(), frames);
  ExpectNoErrors(t);
}

INSTANTIATE_TEST_SUITE_P(Looks, BalloonWindowLookTest,
                         ::testing::Values(BalloonLook{"Polish", 720, 1280, "balloon-pl-720x1280"},
                                           BalloonLook{"Polish", 1280, 720, "balloon-pl-1280x720"}),
                         [](const ::testing::TestParamInfo<BalloonLook>& param) {
                           std::string name = param.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
