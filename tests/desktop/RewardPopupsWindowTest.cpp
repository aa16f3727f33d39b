// The quest-reward and level-up popups and a bag slot's floating word in the game's window,
// kept as screenshots and held to the theme's legibility check.
#include <gtest/gtest.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/save/records/FindById.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/Templates.h"
#include "progression/GameManager.h"
#include "progression/quests/QuestManager.h"
#include "screens/rewards/UIPopup.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"
#include "progression/levels/PlayerLevelInfo.h"
#include "screens/ui/UIController.h"

namespace {

using testsupport::Keep;

struct RewardPopupsWindowTest : testsupport::LanguageWindowTest {};

TEST_P(RewardPopupsWindowTest, TheQuestRewardAndTheLevelUpAreDrawnInTheTheme) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);

  // A quest pays a flower bag: the one on the bar grows.
  Rewards::Reward bag;
  bag._ItemToGive = FindById(GameData::Instance()->DatabaseReferences->ItemContainer()->Items, std::string("bag-flowers-1"));
  Quests::QuestManager::Instance()->GiveRewardOnGiveButtonClicked({bag}, {}, {});
  frames(60);
  auto* popup = engine::FindObjectOfType<UI::UIPopup>();
  ASSERT_NE(popup, nullptr);
  Keep(game, game.Screenshot(), "quest-reward.png", frames);
  engine::PointerEventData tap;
  popup->OnPointerDown(tap);
  frames(20);
  Keep(game, game.Screenshot(), "quest-reward-flight.png", frames);
  frames(120);
  ASSERT_EQ(engine::FindObjectOfType<UI::UIPopup>(), nullptr);

  // Enough experience for the second level, which pays a coin chest.
  GameAction::AddExperience.Invoke(20, false);
  GameAction::TryLevelUp.Invoke();
  frames(60);
  popup = engine::FindObjectOfType<UI::UIPopup>();
  ASSERT_NE(popup, nullptr);
  Keep(game, game.Screenshot(), "level-up.png", frames);
  popup->OnPointerDown(tap);
  frames(60);
  ASSERT_EQ(engine::FindObjectOfType<UI::UIPopup>(), nullptr);

  // The level badge opens what the next level brings; its close button takes it away.
  auto* badge = engine::FindObjectOfType<UI::UIController>()->transform()->Find("TopPanel/PlayerLevelButton");
  ASSERT_NE(badge, nullptr);
  ClickOn(frames, *badge->gameObject());
  frames(30);
  auto* info = engine::FindObjectOfType<PlayerLevelInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->currentLevelText->text(), "2");
  Keep(game, game.Screenshot(), "level-info.png", frames);
  ClickOn(frames, *info->transform()->Find("Window/CloseButton")->gameObject());
  frames(10);
  EXPECT_EQ(engine::FindObjectOfType<PlayerLevelInfo>(), nullptr);

  // The word a cooling bag raises over its slot, as the slot makes it.
  UIBag* slot = UIBags::Find()->GetBag(1);
  ASSERT_NE(engine::Instantiate(UIBag::kOutOfChargesTextTemplate, slot->transform()), nullptr);
  frames(20);
  Keep(game, game.Screenshot(), "bag-out-of-charges.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardPopupsWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
