// The collection book and the item information popup in the game's window, each kept as a
// screenshot and held to the theme's legibility check.
#include <gtest/gtest.h>

#include <string>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/save/records/FindById.h"
#include "core/scenes/LoadingController.h"
#include "progression/GameManager.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/collection/UICollection.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

using testsupport::Keep;

// Adds nothing to its base; the empty type gives the suite its own name, under which the test body
// runs once per entry of kLanguages.
struct CollectionWindowTest : testsupport::LanguageWindowTest {};

// Reads the loaded game database, so it is called only once the game is running.
const Item* ItemById(const std::string& id) {
  return FindById(GameData::Instance()->DatabaseReferences->ItemContainer()->Items, id);
}

TEST_P(CollectionWindowTest, TheBookAndTheInformationPopupAreDrawnInTheTheme) {
  auto window = StartGame();
  // These names are references into the object that window holds, so window has to live until the
  // test ends.
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);

  // A player some way into the first world: flowers up to the fourth and the last, a bag, bread.
  for (const char* id : {"flowers-1", "flowers-2", "flowers-3", "flowers-4", "flowers-10", "bag-flowers-1",
                         "bag-flowers-2", "bakery-1", "bakery-2"})
    Collection::CollectionRecord::TryAddItem(ItemById(id));
  // Two of the nine recorded items go through this further step; the other seven stay as
  // TryAddItem left them.
  Collection::CollectionRecord::UnlockedItem(ItemById("flowers-1"));
  Collection::CollectionRecord::UnlockedItem(ItemById("bakery-1"));

  auto* ui = UI::UIController::Instance.get();
  ASSERT_NE(ui, nullptr);
  ui->OnCollectionClicked();
  frames(60);
  auto* book = Collection::UICollection::Instance.get();
  ASSERT_NE(book, nullptr);
  Keep(game, game.Screenshot(), "collection-book.png", frames);
  // The book is closed and given ten frames before the popup opens, so the next picture is of the
  // popup and not of both.
  book->Close();
  frames(10);

  auto* info = ItemInfo::ItemInfoManager::Instance();
  info->ShowInfo(ItemById("flowers-3"));
  frames(60);
  // Stops the test on a missing panel, because the same panel is dereferenced below to switch it
  // to the bag's information.
  ASSERT_NE(info->currentInfoPanel.get(), nullptr);
  Keep(game, game.Screenshot(), "item-info-chain.png", frames);
  info->currentInfoPanel->ShowGeneratorInfo(ItemById("bag-flowers-2"));
  frames(60);
  Keep(game, game.Screenshot(), "item-info-drops.png", frames);
  // Scans the log of the entire run, so an error from any earlier step fails the test even when
  // the pictures came out well.
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
