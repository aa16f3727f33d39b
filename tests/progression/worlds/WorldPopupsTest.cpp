// The popups of a finished world: the world-unlocked popup with its prize and next-world button,
// the items-sold popup that pays for the backpack, and the town screen's bottom strip.
#include <gtest/gtest.h>

#include <string>

#include "core/database/content/Containers.h"
#include "core/database/content/World.h"
#include "core/save/records/GridsSave.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Templates.h"
#include "progression/worlds/UIBottomPanelTownScreen.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"
#include "progression/worlds/WorldsLinks.h"
#include "progression/worlds/builders/WorldScreens.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

// Everything a popup needs is ready once this is constructed. The world templates are registered
// with the current engine, which Make depends on when it instantiates by key.
struct PopupRoom : GameRoom {
  PopupRoom() {
    Clock();
    Worlds::Builders::RegisterWorldTemplates(engine::Engine::Current());
    SetUp();
  }
  // The entries are searched by type and null ones are skipped. A currency with no entry gives -1,
  // so it can't be mistaken for a balance of 0.
  int Balance(CurrencyType type) {
    for (const auto& b : Player()._Currency)
      if (b && b->_Type == type) return b->_Count;
    return -1;
  }
  // The popup is created without a parent and handed back as a raw pointer that owns nothing. A
  // test that goes on to check that the popup is gone keeps it in an engine::Ref instead, which
  // turns false after destruction.
  template <class T>
  T* Make(const char* key) {
    return engine::Instantiate(key, nullptr)->GetComponent<T>();
  }
};

// Cottage pays 25 gems for its town.
TEST(WorldUnlockedPopup, ShowsThePrizeStampsTheEndAndItsButtonPaysAndSwitchesOnce) {
  PopupRoom room;
  // The entry has a start and an empty end, so an end date found later can only have come from
  // Show.
  room.Player()._worldsDatesDatas.push_back(std::make_shared<WorldDateData>("Cottage", "4/1/2026 10:00:00 AM"));
  const int gems = room.Balance(CurrencyType::HARD);
  engine::Ref<UIWorldUnlocked> popup = room.Make<UIWorldUnlocked>(Worlds::Builders::kWorldUnlocked);
  popup->Show();
  EXPECT_EQ(popup->prizeText->text(), "+25");
  EXPECT_EQ(popup->prizeIcon->sprite(), room.Root().CurrencyContainer()->GetCurrency(CurrencyType::HARD)->Icon);
  EXPECT_EQ(popup->textHouseCompleted->text(), "Cottage completed!");
  const Worlds::World* cottage = room.World("Cottage");
  EXPECT_EQ(popup->lockedWorldImage->sprite(), cottage->MapSprite(Worlds::WorldMapSpriteType::LOCKED_END_WORLD));
  EXPECT_EQ(popup->unlockedWorldImage->sprite(), cottage->MapSprite(Worlds::WorldMapSpriteType::UNLOCKED_END_WORLD));
  // The file is read back instead of the player in memory, which proves that Show also saved the
  // stamp.
  const auto saved = room.File<PlayerData>("/userPreferences.dat");
  EXPECT_EQ(saved->_worldsDatesDatas.at(0)->EndDate, DateTimeHelper::DateTimeToText(room.Now()));

  // The button comes once the finished world has faded in.
  EXPECT_FALSE(popup->goButton->activeSelf());
  // The steps add up: the button is still hidden after 4 and visible after 4 + 6 = 10, so it
  // appears somewhere between the fifth step and the tenth.
  room.Steps(4);
  EXPECT_FALSE(popup->goButton->activeSelf());
  room.Steps(6);
  EXPECT_TRUE(popup->goButton->activeSelf());

  // Two presses with no step between them, before the popup can go away. The second must do
  // nothing: the balance rises by 25, not by 50.
  popup->OnNextWorldButtonClicked();
  popup->OnNextWorldButtonClicked();
  EXPECT_EQ(room.Balance(CurrencyType::HARD), gems + 25);
  EXPECT_TRUE(room.manager->IsSwitchingWorld());
  room.Steps(1);
  EXPECT_FALSE(popup);
  // The switch takes several steps, so the new world's name is checked only after it has ended.
  // The balance is compared once more to show that arriving does not pay the prize again.
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
  EXPECT_EQ(room.Player()._worldName, "Seaside");
  EXPECT_EQ(room.Balance(CurrencyType::HARD), gems + 25);
}

TEST(WorldUnlockedPopup, AWorldWithoutADateEntryGetsOneEndingNow) {
  PopupRoom room;
  // With no entry to stamp, Show has to add one for the current world, and it logs a warning when
  // it does.
  room.Player()._worldsDatesDatas.clear();
  auto* popup = room.Make<UIWorldUnlocked>(Worlds::Builders::kWorldUnlocked);
  popup->Show();
  const auto saved = room.File<PlayerData>("/userPreferences.dat");
  ASSERT_EQ(saved->_worldsDatesDatas.size(), 1u);
  EXPECT_EQ(saved->_worldsDatesDatas[0]->WorldID, "Cottage");
  EXPECT_EQ(saved->_worldsDatesDatas[0]->EndDate, DateTimeHelper::DateTimeToText(room.Now()));
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Warning, "had no date entry"));
  EXPECT_EQ(popup->prizeText->text(), "+25");
}

// A game whose clock is gone still shows the popup and its prize, but keeps no made-up end date.
TEST(WorldUnlockedPopup, WithoutAGameClockItShowsThePrizeAndStampsNoEnd) {
  PopupRoom room;
  room.Player()._worldsDatesDatas.clear();
  room.Player()._worldsDatesDatas.push_back(std::make_shared<WorldDateData>("Cottage", "4/1/2026 10:00:00 AM"));
  // Saving first puts the entry with its empty end into the file, so the last check has a file to
  // read even if Show writes nothing.
  room.Prefs().SavePlayerData();
  // The clock goes only after the room is set up and saved, so just the popup has to do without
  // it.
  TimeManager::Instance = nullptr;
  auto* popup = room.Make<UIWorldUnlocked>(Worlds::Builders::kWorldUnlocked);
  popup->Show();
  EXPECT_EQ(popup->prizeText->text(), "+25");
  EXPECT_EQ(popup->textHouseCompleted->text(), "Cottage completed!");
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Error, "gets no end date"));
  // The end must stay empty both in memory and in the file. A stamp in only one of them would
  // still leave a made-up date.
  EXPECT_EQ(room.Player()._worldsDatesDatas.at(0)->EndDate, "");
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_worldsDatesDatas.at(0)->EndDate, "");
}

TEST(ItemsSoldPopup, ShowsTheCoinsAndPaysCoinsAndEnergyOnceWhenHidden) {
  PopupRoom room;
  const int coins = room.Balance(CurrencyType::SOFT);
  const int energy = room.Balance(CurrencyType::ENERGY);
  // The backpack holds what is being sold.
  auto& rows = room.Prefs().gridsSave()->_BackpackGridTileSave->_GridTilesForSave;
  // One filled tile, saved before the popup exists. The EMPTY state found in the file at the end
  // must therefore come from the payment.
  rows = {std::make_shared<GridTileForSave<Grids::BackpackGridTileState>>(Vector2Int{0, 0},
                                                                           Grids::BackpackGridTileState::ITEM, "flowers-3")};
  room.Prefs().SaveGrids();
  engine::Ref<UI_WorldUnlockedItemsSold> popup = room.Make<UI_WorldUnlockedItemsSold>(Worlds::Builders::kItemsSold);
  // Show takes the coins and the energy to pay, here 40 and 3, but only displays the coins. The
  // balance is still unchanged on the next check; Hide does the paying.
  popup->Show(40, 3);
  EXPECT_EQ(popup->textCoinsAmount->text(), "+40");
  EXPECT_EQ(room.Balance(CurrencyType::SOFT), coins);
  // Hiding twice must pay once: coins rise by 40 and not 80, energy by 3 and not 6.
  popup->Hide();
  popup->Hide();
  EXPECT_EQ(room.Balance(CurrencyType::SOFT), coins + 40);
  EXPECT_EQ(room.Balance(CurrencyType::ENERGY), energy + 3);
  // The saved currency is taken by position, so this check relies on the soft currency being the
  // first entry of the list.
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Currency[0]->_Count, coins + 40);
  // Paid together with the emptied backpack: a restart cannot find the items to sell again.
  const auto grids = room.File<GridsSave>("/gridsData.dat");
  ASSERT_EQ(grids->_BackpackGridTileSave->_GridTilesForSave.size(), 1u);
  // Selling keeps the tile itself and changes its state, so the backpack still has one tile, now
  // empty.
  EXPECT_EQ(grids->_BackpackGridTileSave->_GridTilesForSave[0]->_State, Grids::BackpackGridTileState::EMPTY);
  // Hide leaves the popup object alive. It is gone only after Close and one more step.
  popup->Close();
  room.Steps(1);
  EXPECT_FALSE(popup);
}

TEST(TownBottomPanel, ShowsTheWorldNameAndFollowsTheTownsProgress) {
  PopupRoom room;
  std::pair<int, int> progress{2, 5};
  // The callback captures the local pair by reference, so each later assignment to it is what the
  // panel reads the next time it asks.
  Worlds::WorldsLinks::Current().currentTownProgress = [&] { return progress; };
  auto* parent = engine::GameObject::Create("Bottom");
  Worlds::Builders::BuildTownBottomPanel(parent->transform());
  auto* panel = parent->GetComponentInChildren<UIBottomPanelTownScreen>();
  // One step lets the panel start and fill itself before its texts are read.
  room.Steps(1);
  EXPECT_EQ(panel->worldTitle->text(), "COTTAGE");
  EXPECT_EQ(panel->progressText->text(), "2/5");
  // 2 of 5 pieces fill 2 / 5 = 0.4 of the bar.
  EXPECT_FLOAT_EQ(panel->barFill->fillAmount(), 0.4f);

  progress = {5, 5};
  // The event carries a null piece of furniture, so the new numbers can only come from asking the
  // callback again.
  GameAction::OnFurnitureShown.Invoke(nullptr);
  EXPECT_EQ(panel->progressText->text(), "5/5");
  EXPECT_FLOAT_EQ(panel->barFill->fillAmount(), 1.0f);

  // A town without furniture shows an empty bar.
  progress = {0, 0};
  // With a total of 0 the fraction would be 0 / 0, which is not a number. The panel has to give
  // the bar a plain 0 in that case.
  GameAction::OnNewWorldSetuped.Invoke();
  EXPECT_EQ(panel->progressText->text(), "0/0");
  EXPECT_FLOAT_EQ(panel->barFill->fillAmount(), 0.0f);
}

}  // namespace
