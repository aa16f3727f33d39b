// The balloon game through the assembled game: its button in town opens it (once), the start
// popup's free button starts a run, swipes move the character, its catches finish level 1, and a
// bomb ends the run with the lives popup, whose free button restarts; the README's scripted play
// earns the first star headless, by swipes alone, and its energy reaches the player file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/GameAction.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "board/mergescreen/MergingController.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameManager.h"
#include "minigames/balloon/BalloonMiniGamePlayer.h"
#include "minigames/balloon/ui/BallonMiniGameHUD.h"
#include "minigames/balloon/ui/BalloonMiniGamePanel.h"
#include "minigames/balloon/ui/UI_BalloonMiniGameInfoPanel.h"
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;
using namespace Game::MiniGame::Balloon;

// The base fixture supplies the time server and the save folder. Each test hands both to the game
// it starts and reads its files back from that same folder.
class BalloonE2E : public e2e::GameTest {};

// The level is reached by moving the falling objects themselves, so the result does not hang on
// which objects appear or where. Only the start, the swipes and the restart go through scripted
// input.
TEST_F(BalloonE2E, TheTownButtonOpensTheGameSwipesMoveCatchesFinishALevelAndABombOffersARestart) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1.0);
  // The candy event's announcement, should it come, is closed with its OK button.
  for (auto* promo : engine::FindObjectsOfType<Game::MiniGame::UI::UI_MiniGamePromoPopup>()) {
    engine::Input::Scripted().Tap(*promo->okButton);
    game.t.RunFor(1.0);
  }
  auto* ui = UI::UIController::Instance.get();
  // The session may be on the merge screen, which has to be left first: the balloon button
  // asserted below must be active in the hierarchy before it can be tapped.
  if (auto* merge = GamePlay::GameManager::Instance->worldMergingController();
      merge && merge->gameObject()->activeInHierarchy()) {
    engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
    game.t.RunFor(1.0);
  }
  ASSERT_TRUE(ui->_balloonMiniGameButton->gameObject()->activeInHierarchy());
  engine::Input::Scripted().Tap(*ui->_balloonMiniGameButton->gameObject());
  game.t.Steps(5);
  BalloonMiniGameManager* balloon = BalloonMiniGameManager::Current();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->MaxLevel(), 8);
  // A second press of the button (the game lies over it, but a script can) opens no second game.
  ui->OnBalloonMiniGameClicked();
  game.t.Steps(3);
  // The count is taken over all live managers, because Current() gives back a single one and would
  // not reveal a duplicate.
  EXPECT_EQ(engine::FindObjectsOfType<BalloonMiniGameManager>().size(), 1u);

  engine::Input::Scripted().Tap(*balloon->startGameButtonsData.freeButton->shopItemButton->button->gameObject());
  game.t.RunFor(1.2);
  ASSERT_FALSE(balloon->IsPaused);
  auto* player = balloon->gameObject()->GetComponentInChildren<BalloonMiniGamePlayer>();
  // The swipe runs 300 to the left, from x 700 to x 400, and the one after it runs the same way
  // back. Position 0 followed by position 1 shows that the index grows to the right, one place per
  // swipe.
  engine::Input::Scripted().Drag({{700, 800}, {600, 800}, {400, 800}});
  game.t.Steps(5);
  EXPECT_EQ(player->currentIndexPosition, 0) << "a swipe to the left";
  engine::Input::Scripted().Drag({{400, 800}, {600, 800}, {700, 800}});
  game.t.Steps(5);
  EXPECT_EQ(player->currentIndexPosition, 1);
  game.t.RunFor(0.5);

  // Every object of the level's target item is let fall onto the character; the others go by it.
  auto* items = balloon->gameObject()->GetComponentInChildren<BalloonMiniGameItemsManager>();
  // The limit of 7200 frames keeps a level that never finishes from hanging the test. A pause ends
  // the loop too, so a lost run goes straight to the assertion below, which prints the lives and
  // the catches.
  for (int frame = 0; frame < 120 * 60 && balloon->CurrentLevel() < 1 && !balloon->IsPaused; ++frame) {
    bool dropped = false;
    for (const auto& item : items->CurrentItemsOnScreen()) {
      if (!item) continue;
      const engine::Vec3 at = player->catchPoint->position();
      const engine::Vec3 p = item->transform()->position();
      // An object counts as wanted only if it is no bomb, the level's tween is not running and it
      // matches the target; with no target set, every other object will do.
      const bool wanted = !item->IsBomb() && !item->LevelTweenRunning() &&
                          (!items->targetItem || item->GetItem() == items->targetItem);
      if (wanted && !dropped) {
        // The object is put 40 above the catch point and not on it, so the catch itself is left to
        // the game's own step.
        item->transform()->SetPosition({at.x, at.y + 40, 0});
        dropped = true;
      } else if (std::abs(p.x - at.x) < 200) {
        // Only the horizontal distance counts. An object 150 to the side is moved to 600, outside
        // the 200 limit, and keeps its height. A second wanted object in the same frame is pushed
        // away here as well, since one drop per frame is allowed.
        item->transform()->SetPosition({at.x + 600, p.y, 0});  // the player steps out of its way
      }
    }
    game.t.Step();
  }
  ASSERT_EQ(balloon->CurrentLevel(), 1) << "lives " << balloon->lifes << " caught " << balloon->collectedItems;
  EXPECT_EQ(balloon->lifes, 3);
  // The counter has started again for the next level, which asks for four catches.
  EXPECT_EQ(balloon->miniGameHUD->collectedItemsText->text(), "0/4");
  const auto saved = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(saved._PlayedEventAmount, 1);

  // A bomb ends the run; the lives popup shows the star's prize.
  balloon->IncorrectHit(true);
  game.t.Steps(3);
  // A static_cast checks nothing at run time, so lifePanel must really hold this panel type.
  auto* lives = static_cast<LifesBalloonMiniGamePanel*>(balloon->miniGameHUD->lifePanel.get());
  ASSERT_TRUE(lives->gameObject()->activeInHierarchy());
  // activeSelf reads the text's own flag. The panel around it is shown, so the text has to be
  // switched off by itself.
  EXPECT_FALSE(lives->prizeText->gameObject()->activeSelf()) << "no star yet";
  engine::Input::Scripted().Tap(*balloon->lifesButtonsData.freeButton->shopItemButton->button->gameObject());
  game.t.Steps(3);
  EXPECT_FALSE(balloon->IsPaused);
  EXPECT_EQ(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")._EventRestoreLifeAmount, 1);
}

#ifdef LF_HEADLESS_BINARY
TEST_F(BalloonE2E, TheEventsInformationPopupOpensTheGameFromItsPlayButtonAndGoesAwayFromItsClose) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1.0);
  for (auto* promo : engine::FindObjectsOfType<Game::MiniGame::UI::UI_MiniGamePromoPopup>()) {
    engine::Input::Scripted().Tap(*promo->okButton);
    game.t.RunFor(1.0);
  }
  // Gives the popup only when exactly one exists. None or two both yield null, so the callers'
  // null checks also catch a duplicate.
  auto open = [&]() -> UI_BalloonMiniGameInfoPanel* {
    GameAction::OnBalloonMiniGamePanelShown.Invoke();
    game.t.Steps(3);
    auto panels = engine::FindObjectsOfType<UI_BalloonMiniGameInfoPanel>();
    return panels.size() == 1 ? panels[0] : nullptr;
  };
  // Finds the first object below the panel with exactly this name, or null, so renaming a button
  // in the template fails the assertion after the call.
  auto button = [](UI_BalloonMiniGameInfoPanel* panel, const char* name) -> engine::GameObject* {
    for (auto* t : panel->gameObject()->GetComponentsInChildren<engine::Transform>())
      if (t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
  };

  UI_BalloonMiniGameInfoPanel* panel = open();
  ASSERT_NE(panel, nullptr) << "the screen manager builds the popup from its template";
  engine::GameObject* close = button(panel, "CloseButton");
  ASSERT_NE(close, nullptr);
  engine::Input::Scripted().Tap(*close);
  game.t.Steps(5);
  EXPECT_TRUE(engine::FindObjectsOfType<UI_BalloonMiniGameInfoPanel>().empty());
  // Closing must not start the game. This also makes the last check meaningful: a manager found
  // there can only come from the play button.
  EXPECT_EQ(BalloonMiniGameManager::Current(), nullptr);

  // The first popup is gone, so the old pointer must be replaced before it is used again.
  panel = open();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* play = button(panel, "PlayButton");
  ASSERT_NE(play, nullptr);
  engine::Input::Scripted().Tap(*play);
  game.t.Steps(5);
  EXPECT_TRUE(engine::FindObjectsOfType<UI_BalloonMiniGameInfoPanel>().empty());
  EXPECT_NE(BalloonMiniGameManager::Current(), nullptr) << "the play button opens the balloon game";
  for (const auto& line : game.t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(BalloonE2E, TheReadmeBalloonExamplePlaysThreeLevelsBySwipesAndItsStarsEnergyReachesThePlayerFile) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "balloon.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 60, output, LF_HEADLESS_BINARY), 0) << output;
  // Each text is searched from the start of the output, so this proves that the lines were
  // printed, not their order.
  for (const char* line : {"The balloon game starts at level 1", "Level 1 of the balloon game is done",
                           "Level 3 of the balloon game is done", "Star 1 of the balloon game is earned at level 3"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  EXPECT_EQ(output.find("The balloon game is over"), std::string::npos) << "no life lost to the end";
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  // Three levels in one run count as one play.
  EXPECT_EQ(player._PlayedEventAmount, 1);
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::ENERGY), 100 + 10) << "a new game's energy and the first star's";
}
#endif

}  // namespace
