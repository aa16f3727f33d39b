// The collection book through the real game: a merge makes an item the player never had, the
// collection file records it, the book opened from home pays its gift once into the player
// file, and after a restart the book shows the gift claimed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/mergescreen/MergingController.h"
#include "core/localization/Localization.h"
#include "core/save/records/CollectedItemData.h"
#include "core/save/records/PlayerData.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/Input.h"
#include "screens/collection/UICollection.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

class CollectionE2E : public e2e::GameTest {};

int SavedCoins(const fs::path& saves) {
  for (const auto& balance : e2e::ReadSave<PlayerData>(saves, "/userPreferences.dat")._Currency)
    if (balance && balance->_Type == CurrencyType::SOFT) return balance->_Count;
  return -1;
}

// "listed" or "claimed" for the item in the saved collection, "" when it is not there.
std::string SavedState(const fs::path& saves, const std::string& itemId) {
  for (const auto& chain : e2e::ReadSave<CollectedItemData>(saves, "/collectedItemData.dat").collection)
    for (const auto& item : chain->Items)
      if (item->ItemID == itemId) return item->IsUnlocked ? "claimed" : "listed";
  return "";
}

// Taps the home screen's collection button once it can be tapped and waits for the book.
Collection::UICollection* OpenBook(Session& game) {
  auto* ui = UI::UIController::Instance.get();
  if (!ui || !ui->collectionButton()) return nullptr;
  engine::GameObject* button = ui->collectionButton()->gameObject();
  if (!game.t.StepUntil([&] {
        auto* loading = engine::FindObjectOfType<Game::LoadingController>();
        return (!loading || !loading->IsShowing()) && button->activeInHierarchy();
      }, 1200))
    return nullptr;
  game.t.RunFor(0.5);
  engine::Input::Scripted().Tap(*button);
  game.t.StepUntil([] { return Collection::UICollection::Instance.get() != nullptr; }, 300);
  game.t.RunFor(0.5);
  return Collection::UICollection::Instance.get();
}

Collection::UIItem* SlotOf(Collection::UICollection* book, const std::string& itemId) {
  for (const auto& row : book->uiItemsCategory)
    for (const auto& slot : row->items)
      if (slot && slot->item() && slot->item()->ID == itemId && slot->gameObject()->activeInHierarchy()) return slot.get();
  return nullptr;
}

TEST_F(CollectionE2E, AMergedNewItemIsRecordedItsGiftPaysOnceAndStaysClaimedAfterARestart) {
  std::string newItem;
  int coinsAfterClaim = 0;
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    game.t.RunFor(0.5);
    auto [from, to] = e2e::EqualPair(*game.Grid());
    ASSERT_NE(from, nullptr);
    const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
    newItem = merged->ID;
    ASSERT_EQ(SavedState(saves.path(), newItem), "") << "the sample world starts without the merge result";
    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    ASSERT_TRUE(game.t.StepUntil([&] { return to->AttachedItem() && to->AttachedItem()->Item() == merged; }, 600));
    game.t.RunFor(1);
    EXPECT_EQ(SavedState(saves.path(), newItem), "listed");

    // Back home, the book opens on the first world with the new item's gift.
    auto* screen = engine::FindObjectOfType<MergingController>();
    ASSERT_NE(screen, nullptr);
    engine::Input::Scripted().Tap(*screen->backToTownButton()->gameObject());
    game.t.RunFor(1.5);
    Collection::UICollection* book = OpenBook(game);
    ASSERT_NE(book, nullptr);
    Collection::UIItem* slot = SlotOf(book, newItem);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->standardGift->activeSelf());

    const int coins = SavedCoins(saves.path());
    engine::Input::Scripted().Tap(*slot->gameObject());
    game.t.RunFor(1);
    coinsAfterClaim = SavedCoins(saves.path());
    EXPECT_EQ(coinsAfterClaim, coins + merged->UnlockedPrize());
    EXPECT_EQ(SavedState(saves.path(), newItem), "claimed");
    engine::Input::Scripted().Tap(*slot->gameObject());  // a claimed gift cannot be tapped again
    game.t.RunFor(1);
    EXPECT_EQ(SavedCoins(saves.path()), coinsAfterClaim);

    // The close button takes the book away.
    engine::Input::Scripted().Tap(*book->closeButton()->gameObject());
    game.t.RunFor(0.5);
    EXPECT_EQ(Collection::UICollection::Instance.get(), nullptr);
    game.t->RequestQuit();
    game.t.Step();
  }
  {
    Session again(ntp.hostPort(), saves.path());
    ASSERT_TRUE(again.t.StepUntil([] {
      auto* gm = GamePlay::GameManager::Instance.get();
      return gm && gm->Initialized();
    }, 4000));
    Collection::UICollection* book = OpenBook(again);
    ASSERT_NE(book, nullptr);
    Collection::UIItem* slot = SlotOf(book, newItem);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->standardGift->activeSelf());
    EXPECT_TRUE(slot->itemBackground->activeSelf());
    EXPECT_FALSE(slot->Button()->interactable());
    EXPECT_EQ(SavedCoins(saves.path()), coinsAfterClaim);
  }
}

// The merge screen's information button opens the popup of what the player selected last: the
// chain of a tapped item, the drops of a tapped bag.
TEST_F(CollectionE2E, TheInformationButtonShowsTheSelectedItemsChainOrTheSelectedBagsDrops) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(0.5);
  auto* screen = engine::FindObjectOfType<MergingController>();
  ASSERT_NE(screen, nullptr);
  Grids::WorldTileManager* tile = e2e::EqualPair(*game.Grid()).first;
  ASSERT_NE(tile, nullptr);
  const ::Item* item = tile->AttachedItem()->Item();
  auto showInfo = [&]() -> ItemInfo::UICollectionInfo* {
    engine::Input::Scripted().Tap(*screen->infoButton()->gameObject());
    game.t.RunFor(0.5);
    return ItemInfo::ItemInfoManager::Instance()->currentInfoPanel.get();
  };

  engine::Input::Scripted().Tap(*tile->TileObject());
  game.t.RunFor(0.5);
  auto* popup = showInfo();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->lastItem, item);
  EXPECT_TRUE(popup->uiItemInfo->gameObject()->activeSelf());
  engine::Input::Scripted().Tap(*popup->exitButton()->gameObject());
  game.t.RunFor(0.5);
  EXPECT_EQ(ItemInfo::ItemInfoManager::Instance()->currentInfoPanel.get(), nullptr);

  // A tap on a bag of the bar selects it; the information button then shows what it drops.
  UIBags* bar = UIBags::Find();
  ASSERT_NE(bar, nullptr);
  UIBag* bag = bar->GetBag(1);
  ASSERT_NE(bag, nullptr);
  engine::Input::Scripted().Tap(*bag->gameObject());
  game.t.RunFor(0.5);
  popup = showInfo();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->uiGeneratorInfo->gameObject()->activeSelf());
  EXPECT_EQ(popup->uiGeneratorInfo->titleData.GeneratorName->text(),
            Localization::GetTranslation(bag->BagItem()->Name));
}

// The README's collection example: run on an empty data folder as the README shows, it merges
// two flowers, opens the book from home and claims the new flower's gift.
TEST_F(CollectionE2E, TheReadmeCollectionExampleRecordsAndClaimsTheMergedFlower) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "collection.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 14, output), 0) << output;
  EXPECT_EQ(SavedState(saves.path(), "flowers-2"), "claimed") << output;
  // A new game's coins and the level-2 flower's gift, paid into the player file.
  std::ifstream tuning(testpeers::ProjectRoot() / "content" / "database" / "tuning.json");
  const int startCoins = nlohmann::json::parse(tuning).at("_SoftCurrency_StartCount").get<int>();
  EXPECT_EQ(SavedCoins(saves.path()), startCoins + 10) << output;
}

}  // namespace
