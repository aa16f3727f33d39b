// The candy game's screen in the game's window, opened as a player opens it: past the collection
// tutorial the event's button shows on the home screen. The board with a candy freed and flying
// to the bag, the level-up popup, and the level pass with the level's rewards to claim are kept
// as screenshots and held to the theme's legibility check, in English at the README's size and in
// Polish and English at a phone's 720 x 1280 and in a landscape window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/DesktopRunner.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "engine/input/Input.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/HalloweenTutorial.h"
#include "minigames/candy/ObstructorsGrid.h"
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"
#include "minigames/candy/levelpass/UIBattlePassController.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using Game::MiniGame::Halloween::CandyGridItem;
using Game::MiniGame::Halloween::HalloweenMinigame;
using testsupport::Keep;
namespace BP = Game::MiniGame::Halloween::BattlePass;

struct CandyWindowTest : testsupport::GameWindowTest {
  // Plays a new game to its town as a player past the collection tutorial with `hammers`, closes
  // the event's popup and opens the candy game with its button; the screen.
  HalloweenMinigame* OpenCandyGame(testsupport::GameInWindow& window, int hammers) {
    auto& [t, game, frames] = window;
    GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
    EXPECT_TRUE(manager && manager->Initialized());
    if (!manager) return nullptr;
    frames(120);
    if (auto* merge = manager->worldMergingController(); merge && merge->gameObject()->activeInHierarchy()) {
      engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
      frames(60);
    }
    UserPreferences& prefs = *UserPreferences::Instance();
    prefs.halloweenSaveData()->halloweenCurrencyCount = hammers;
    prefs.playerData()->_collectionTutorialShown = true;
    GameAction::CompletedWholeTutorial.Invoke();
    frames(30);
    for (auto* promo : engine::FindObjectsOfType<Game::MiniGame::UI::UI_MiniGamePromoPopup>()) promo->Close();
    frames(10);
    auto* ui = UI::UIController::Instance.get();
    EXPECT_TRUE(ui && ui->_halloweenMiniGameButton && ui->_halloweenMiniGameButton->gameObject()->activeInHierarchy());
    if (!ui || !ui->_halloweenMiniGameButton) return nullptr;
    engine::Input::Scripted().Tap(*ui->_halloweenMiniGameButton->gameObject());
    frames(60);
    return HalloweenMinigame::Instance.get();
  }
  static void CloseTutorial(testsupport::GameInWindow& window) {
    if (auto* tutorial = engine::FindObjectOfType<Game::MiniGame::Halloween::Tutorial::HalloweenTutorial>())
      tutorial->ClosePanel();
    window.frames(20);
  }
  // Taps the pumpkins over the first candy of the board until it is freed.
  static void FreeOneCandy(testsupport::GameInWindow& window, HalloweenMinigame& screen) {
    auto candies = screen._candyGrid->Candies();
    ASSERT_FALSE(candies.empty());
    CandyGridItem* candy = candies.front();
    const auto tiles = candy->_obstructedPositions;
    for (const auto& tile : tiles) {
      auto* pumpkin = screen._pumpkinGrid->GetItem(tile.x, tile.y);
      ASSERT_NE(pumpkin, nullptr);
      engine::Input::Scripted().Tap(*pumpkin->gameObject());
      window.frames(8);
    }
  }
  static void ExpectNoErrors(testsupport::TestEngine& t) {
    for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
};

TEST_F(CandyWindowTest, TheBoardTheLevelUpPopupAndThePass) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  HalloweenMinigame* screen = OpenCandyGame(*window, 30);
  ASSERT_NE(screen, nullptr);
  Keep(game, game.Screenshot(), "candy-tutorial.png", frames);
  CloseTutorial(*window);
  // A few pumpkins broken away from the candies, then the first candy freed.
  FreeOneCandy(*window, *screen);
  frames(60);
  Keep(game, game.Screenshot(), "candy.png", frames);
  for (int i = 0; i < 8 && !screen->_candyGrid->Candies().empty(); ++i) FreeOneCandy(*window, *screen);
  frames(600);
  auto* popup = engine::FindObjectOfType<BP::BattlePassLevelUpPopup>();
  ASSERT_NE(popup, nullptr);
  Keep(game, game.Screenshot(), "candy-level-up.png", frames);
  popup->ClosePopup();
  frames(60);
  screen->OpenBattlePass();
  frames(30);
  Keep(game, game.Screenshot(), "level-pass.png", frames);
  ExpectNoErrors(t);
}

struct CandyLook {
  const char* language;
  int width, height;
  const char* name;
};

void PrintTo(const CandyLook& look, std::ostream* os) { *os << look.name; }

struct CandyWindowLookTest : CandyWindowTest, ::testing::WithParamInterface<CandyLook> {
  std::string Language() const override { return GetParam().language; }
};

TEST_P(CandyWindowLookTest, TheBoardThePopupAndThePassHoldInThisLanguageAndWindow) {
  const CandyLook look = GetParam();
  auto window = StartGame(false, [&](testsupport::TestEngine& t) {
    t->settings.Set("window.width", look.width);
    t->settings.Set("window.height", look.height);
    t->app.systemLanguage = look.language;
  });
  auto& [t, game, frames] = *window;
  HalloweenMinigame* screen = OpenCandyGame(*window, 30);
  ASSERT_NE(screen, nullptr);
  Keep(game, game.Screenshot(), (std::string(look.name) + "-tutorial.png").c_str(), frames);
  CloseTutorial(*window);
  FreeOneCandy(*window, *screen);
  frames(60);
  Keep(game, game.Screenshot(), (std::string(look.name) + ".png").c_str(), frames);
  for (int i = 0; i < 8 && !screen->_candyGrid->Candies().empty(); ++i) FreeOneCandy(*window, *screen);
  frames(600);
  auto* popup = engine::FindObjectOfType<BP::BattlePassLevelUpPopup>();
  ASSERT_NE(popup, nullptr);
  Keep(game, game.Screenshot(), (std::string(look.name) + "-level-up.png").c_str(), frames);
  popup->ClosePopup();
  frames(60);
  screen->OpenBattlePass();
  frames(30);
  Keep(game, game.Screenshot(), (std::string(look.name) + "-pass.png").c_str(), frames);
  ExpectNoErrors(t);
}

INSTANTIATE_TEST_SUITE_P(Looks, CandyWindowLookTest,
                         ::testing::Values(CandyLook{"Polish", 720, 1280, "candy-pl-720x1280"},
                                           CandyLook{"Polish", 1280, 720, "candy-pl-1280x720"},
                                           CandyLook{"English", 1280, 720, "candy-en-1280x720"}),
                         [](const ::testing::TestParamInfo<CandyLook>& param) {
                           std::string name = param.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
