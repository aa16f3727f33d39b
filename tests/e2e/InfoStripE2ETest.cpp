// The information strip under the merge grid, played through the assembled game: what it says of
// each kind of selection, and its sell, trash, speed-up and duplicate-unlock buttons with what
// they leave in the save files.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "core/database/content/Item.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "core/time/DateTimeHelper.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/currencies/CurrencyManager.h"
#include "screens/infostrip/UIInfo.h"
#include "screens/infostrip/UIInfo_Variant.h"
#include "screens/ui/BaseButton.h"
#include "shop/ShopController.h"
#include "shop/ui/UI_ShopItemButton.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;
using UI::Info::InfoType;
using UI::Info::UIInfo;
using UI::Info::UIInfo_Variant;

constexpr const char* kBold = "<font=\"HeadingBold SDF\">";
constexpr const char* kEnd = "</font> ";

// The items this file places on the first world's open rows, by tile.
const std::map<std::pair<int, int>, std::string> kPlaced = {
    {{0, 0}, "flowers-3"}, {{1, 0}, "flowers-10"}, {{2, 0}, "coins-1"}, {{3, 0}, "chest-coins"},
    {{4, 0}, "wand-1"},    {{5, 0}, "bakery-2"},
};

// Content with the placed items (and `bombs` at 6,0 and 6,1), a flowers bag that rests 100 s,
// and bombs with a long fuse.
void TuneWith(testsupport::ContentOverride& content, bool bombs) {
  content.Edit("worldGrids.json", [bombs](nlohmann::json& j) {
    for (auto& grid : j) {
      if (grid["ID"] != "grid-W1") continue;
      for (auto& tile : grid["_GridTiles"]) {
        const std::pair<int, int> index{tile["_Index"]["x"].get<int>(), tile["_Index"]["y"].get<int>()};
        auto it = kPlaced.find(index);
        if (it != kPlaced.end()) {
          tile["_State"] = "ITEM";
          tile["_Item"] = it->second;
        } else if (bombs && index.first == 6 && index.second <= 1) {
          tile["_State"] = "ITEM";
          tile["_Item"] = "bomb-1";
        }
      }
    }
  });
  content.Edit("items.json", [](nlohmann::json& j) {
    for (auto& item : j["Items"]) {
      if (item["ID"] == "bag-flowers-1") item["_BagCooldownTime"] = {{"Hours", 0}, {"Minutes", 1}, {"Seconds", 40}};
      if (item["ID"] == "bomb-1") item["_BombExplosionTime"] = 600.0;
    }
  });
}

void Tune(testsupport::ContentOverride& content) { TuneWith(content, false); }
void TuneWithBombs(testsupport::ContentOverride& content) { TuneWith(content, true); }

UIInfo* Strip() { return UIInfo::Instance.get(); }
UIInfo_Variant* Shown() { return Strip() ? Strip()->currentVariant() : nullptr; }
std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
std::string Header() { return Shown() ? Text(Shown()->_LeftHeaderText) : "(no panel)"; }
std::string Body() { return Shown() ? Text(Shown()->_LeftInsideText) : "(no panel)"; }
template <class B>
std::string Label(const engine::Ref<B>& button) {
  return button ? Text(button->_Text) : "(none)";
}

Grids::WorldTileManager* Tile(Session& game, int x, int y) {
  return dynamic_cast<Grids::WorldTileManager*>(game.Grid()->GetTileByIndex({x, y}));
}

void TapTile(Session& game, int x, int y) {
  engine::Input::Scripted().Tap(*Tile(game, x, y)->TileObject());
  game.t.RunFor(0.4);
}

void TapButton(Session& game, engine::Button* button) {
  ASSERT_NE(button, nullptr);
  engine::Input::Scripted().Tap(*button->gameObject());
  game.t.RunFor(0.4);
}

int Balance(CurrencyType type) { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(type); }

using e2e::SavedBalance;

std::shared_ptr<GridTileForSave<Grids::WorldGridTileState>> SavedRow(const fs::path& saves, int x, int y) {
  return e2e::ReadSave<GridsSave>(saves, "/gridsData.dat")._WorldGridTileSave->FindRow({x, y});
}

// A first game opens the merge screen by itself.
bool FirstGameReady(Session& game) {
  if (!game.t.StepUntil([&] { return game.Ready(); }, 4000)) return false;
  game.t.RunFor(0.5);
  return true;
}

// A continued game starts at home: once the home screen has settled (its buttons shown after the
// loading screen goes), the player taps the merge button.
bool ContinuedGameOnMergeScreen(Session& game) {
  if (!game.t.StepUntil([] {
        auto* gm = GamePlay::GameManager::Instance.get();
        return gm && gm->Initialized();
      }, 4000))
    return false;
  game.t.RunFor(1.0);
  if (!game.OpenMergeScreen()) return false;
  game.t.RunFor(0.5);
  return true;
}

// Plays a first game up to the merge screen and leaves it, so the next session reads its saves.
void FirstGame(const std::string& ntp, const fs::path& saves,
               const std::function<void(testsupport::ContentOverride&)>& tune = Tune) {
  Session game(ntp, saves, tune);
  ASSERT_TRUE(FirstGameReady(game));
  game.t.RunFor(0.5);
  game.t->RequestQuit();
  game.t.Step();
}

void EditRow(const fs::path& saves, int x, int y, const std::function<void(nlohmann::ordered_json&)>& change) {
  e2e::EditSave(saves, "/gridsData.dat", [&](nlohmann::ordered_json& j) {
    for (auto& row : j["_WorldGridTileSave"]["_GridTilesForSave"])
      if (row["_Index"]["x"] == x && row["_Index"]["y"] == y) change(row);
  });
}

class InfoStripE2E : public e2e::GameTest {};

TEST_F(InfoStripE2E, TheStripDescribesEachKindOfSelection) {
  Session game(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(FirstGameReady(game));
  game.t.RunFor(0.5);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::NO_ITEM_SELECTED);
  EXPECT_EQ(Body(), "Tap an item or a bag to learn about it.");

  const std::string bold = kBold, end = kEnd;
  struct Case {
    int x, y;
    InfoType type;
    std::string header, body, price;  // price: the sell button's label, "(none)" without one
  };
  const Case cases[] = {
      {0, 0, InfoType::LEVEL_MINIMUM_THREE_ITEM, bold + " FLOWERS " + end + "(Lvl 3)",
       "Merge two alike to make the next item.", "4"},
      {1, 0, InfoType::FULLY_MERGED_ITEM, bold + "FLOWERS" + end + "(Lvl 10)", "This item is at its highest level.", "130"},
      {5, 0, InfoType::LEVEL_BELOW_THREE, bold + "BAKERY" + end + "(Lvl 2)", "Merge two alike to make the next item.",
       "(none)"},
      {4, 0, InfoType::FULL_WAND, bold + "WANDS" + end + "(Lvl 1)", "Drop the wand on an item to raise it one level.", "1"},
      {2, 0, InfoType::ITEM_TYPE_CURRENCY, bold + "COINS" + end + "(Lvl 1)", "Merge to get " + bold + " 1" + end + "coins",
       "(none)"},
      {3, 0, InfoType::CHEST, bold + "Chest" + end, "Tap the chest to open it and collect what falls out.", "(none)"},
      {0, 3, InfoType::ITEM_HALF_LOCKED, bold + "FLOWERS" + end + "(Lvl 1)", "Merge two alike to make the next item.",
       "(none)"},
  };
  for (const Case& c : cases) {
    TapTile(game, c.x, c.y);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetInfoType(), c.type) << c.x << "," << c.y;
    EXPECT_TRUE(Shown()->isShown());
    EXPECT_EQ(Header(), c.header) << c.x << "," << c.y;
    EXPECT_EQ(Body(), c.body) << c.x << "," << c.y;
    EXPECT_EQ(Label(Shown()->_RightSellButton), c.price) << c.x << "," << c.y;
    // A chest has nothing to look up; everything else opens its information.
    EXPECT_EQ(Strip()->_InfoButton->interactable(), c.type != InfoType::CHEST);
  }

  // A bag at rest names the chains it drops; the treasure bag its meter.
  UIBag* bag = UIBags::Find()->GetBag(1);
  e2e::FingerTap(game.t, *bag->gameObject());
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::ITEM_GENERATOR_INFO);
  EXPECT_EQ(Header(), bold + " FLOWER BAG " + end + "(Lvl 1)");
  EXPECT_EQ(Body(), "Tap to make items from the chains: FLOWERS and COINS");
  GameAction::TreasureBagClicked.Invoke();
  game.t.RunFor(0.3);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::TREASURE_BAG);
  EXPECT_EQ(Header(), bold + "Treasure bag" + end);
  EXPECT_TRUE(std::regex_match(Body(), std::regex(R"(Drop items in the bag to fill it: \d+/\d+)"))) << Body();

  // Frozen by the bag-cooldown tutorial, the strip keeps what it shows.
  Strip()->canChangeInfo(false);
  TapTile(game, 0, 0);
  GameAction::TreasureBagClicked.Invoke();
  GameAction::QuestItemsGiving.Invoke();
  game.t.RunFor(0.3);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::TREASURE_BAG);
  Strip()->canChangeInfo(true);
  GameAction::QuestItemsGiving.Invoke();
  game.t.RunFor(0.3);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::NO_ITEM_SELECTED);
}

TEST_F(InfoStripE2E, SellingPaysTheItemsPriceAndTrashingPaysNothingAndBothOutliveARestart) {
  int coins = 0;
  {
    Session game(ntp.hostPort(), saves.path(), Tune);
    ASSERT_TRUE(FirstGameReady(game));
    game.t.RunFor(0.5);
    coins = Balance(CurrencyType::SOFT);

    TapTile(game, 0, 0);  // flowers-3 sells for 4
    TapButton(game, Shown()->_RightSellButton->Button());
    EXPECT_EQ(Balance(CurrencyType::SOFT), coins + 4);
    EXPECT_EQ(SavedBalance(saves.path(), CurrencyType::SOFT), coins + 4);
    EXPECT_EQ(Tile(game, 0, 0)->AttachedItem(), nullptr);
    EXPECT_EQ(SavedRow(saves.path(), 0, 0)->_State, Grids::WorldGridTileState::EMPTY);
    EXPECT_EQ(Shown()->GetInfoType(), InfoType::NO_ITEM_SELECTED);

    TapTile(game, 5, 0);  // bakery-2 can only be thrown away
    TapButton(game, Shown()->_RightTrashButton->Button());
    EXPECT_EQ(Balance(CurrencyType::SOFT), coins + 4);
    EXPECT_EQ(Tile(game, 5, 0)->AttachedItem(), nullptr);
    EXPECT_EQ(SavedRow(saves.path(), 5, 0)->_State, Grids::WorldGridTileState::EMPTY);
    game.t->RequestQuit();
    game.t.Step();
  }
  Session again(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(again));
  again.t.RunFor(0.3);
  EXPECT_EQ(Tile(again, 0, 0)->AttachedItem(), nullptr);
  EXPECT_EQ(Tile(again, 5, 0)->AttachedItem(), nullptr);
  ASSERT_NE(Tile(again, 1, 0)->AttachedItem(), nullptr) << "the others stay";
  EXPECT_EQ(Balance(CurrencyType::SOFT), coins + 4);
}

TEST_F(InfoStripE2E, ACoolingBagShowsItsTimeAndSpeedsUpForTheRoundedUpPriceWhenAffordable) {
  Session game(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(FirstGameReady(game));
  game.t.RunFor(0.5);
  UIBag* bag = UIBags::Find()->GetBag(1);
  e2e::FingerTap(game.t, *bag->gameObject());  // selects
  // Each further tap drops an item until the bag runs out of charges and rests 100 s.
  for (int i = 0; i < 12 && !bag->IsOnCooldown(); ++i) {
    e2e::FingerTap(game.t, *bag->gameObject());
    }
  game.t.RunFor(0.3);
  ASSERT_TRUE(bag->IsOnCooldown());
  // The bar tells the strip a frame later, and it switches to the resting bag by itself.
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::ITEM_GENERATOR_ON_COOLDOWN);
  EXPECT_EQ(Header(), std::string(kBold) + "FLOWER BAG" + kEnd + "(Lvl 1)");
  EXPECT_EQ(Body(), "The bag is resting. Wait or speed it up.");
  EXPECT_TRUE(std::regex_match(Text(Shown()->_cooldownLeftTimeText), std::regex(R"(0h 1m (3\d|40)s)")))
      << Text(Shown()->_cooldownLeftTimeText);
  // 5 gems for a whole rest, times the part left, rounded up.
  EXPECT_EQ(Label(Shown()->_RightSpeedUpButton), "5");

  // Too poor: the button locks and nothing is spent.
  auto* currencies = Currencies::CurrencyManager::Instance();
  const int gems = Balance(CurrencyType::HARD);
  ASSERT_GE(gems, 5);
  currencies->BuyForCurrency(CurrencyType::HARD, gems - 2, true);
  game.t.RunFor(0.2);
  engine::Button* speedUp = Strip()->GetSpeedUpButton();
  ASSERT_NE(speedUp, nullptr);
  EXPECT_FALSE(speedUp->interactable());
  Strip()->OnSpeedUpButtonClicked();
  EXPECT_EQ(Balance(CurrencyType::HARD), 2);
  EXPECT_TRUE(bag->IsOnCooldown());

  currencies->AddCurrency(CurrencyType::HARD, gems - 2);
  game.t.RunFor(0.2);
  EXPECT_TRUE(speedUp->interactable());
  TapButton(game, speedUp);
  EXPECT_EQ(Balance(CurrencyType::HARD), gems - 5);
  EXPECT_FALSE(bag->IsOnCooldown());
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::ITEM_GENERATOR_INFO);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(SavedBalance(saves.path(), CurrencyType::HARD), gems - 5);
  bool slotRests = true;
  ASSERT_NE(player._UIBagSaved, nullptr);
  for (const auto& slot : player._UIBagSaved->_UIItemBagSlots)
    if (slot && slot->BagItem() == bag->BagItem()) slotRests = slot->_IsOnCooldown;
  EXPECT_FALSE(slotRests) << "the paid speed-up is in the player file";
}

// Each button of the strip writes what it changed the moment it is pressed, not with some later
// write: a kill straight after the press finds the sale paid and its tile empty, the trashed item
// gone and the paid speed-up in force.
TEST_F(InfoStripE2E, EachButtonOfTheStripWritesWhatItChangedTheMomentItIsPressed) {
  Session game(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(FirstGameReady(game));
  game.t.RunFor(0.5);
  auto press = [](engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->interactable());
    button->onClick.Invoke();
  };
  const int coins = Balance(CurrencyType::SOFT);

  TapTile(game, 0, 0);  // flowers-3 sells for 4
  press(Shown()->_RightSellButton->Button());
  EXPECT_EQ(SavedRow(saves.path(), 0, 0)->_State, Grids::WorldGridTileState::EMPTY) << "sold";
  EXPECT_EQ(SavedBalance(saves.path(), CurrencyType::SOFT), coins + 4);

  TapTile(game, 5, 0);
  press(Shown()->_RightTrashButton->Button());
  EXPECT_EQ(SavedRow(saves.path(), 5, 0)->_State, Grids::WorldGridTileState::EMPTY) << "trashed";

  // The flowers bag, tapped until it runs out of charges and rests.
  UIBag* bag = UIBags::Find()->GetBag(1);
  e2e::FingerTap(game.t, *bag->gameObject());
  for (int i = 0; i < 12 && !bag->IsOnCooldown(); ++i) e2e::FingerTap(game.t, *bag->gameObject());
  game.t.RunFor(0.3);
  ASSERT_TRUE(bag->IsOnCooldown());
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::ITEM_GENERATOR_ON_COOLDOWN);
  const int gems = Balance(CurrencyType::HARD);
  press(Strip()->GetSpeedUpButton());
  EXPECT_FALSE(bag->IsOnCooldown());
  EXPECT_EQ(SavedBalance(saves.path(), CurrencyType::HARD), gems - 5);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  ASSERT_NE(player._UIBagSaved, nullptr);
  bool found = false;
  for (const auto& slot : player._UIBagSaved->_UIItemBagSlots)
    if (slot && slot->BagItem() == bag->BagItem()) {
      found = true;
      EXPECT_FALSE(slot->_IsOnCooldown) << "the speed-up was paid for";
    }
  EXPECT_TRUE(found);
}

TEST_F(InfoStripE2E, ADuplicateCountsDownAndIsUnlockedForItsPrice) {
  FirstGame(ntp.hostPort(), saves.path());
  const std::int64_t now = engine::DateTime::UtcNow().ToFileTimeUtc();
  auto makeDuplicate = [now](nlohmann::ordered_json& row) {
    row["_IsDuplicate"] = true;
    row["_DateOfCreation"] = now;
  };
  EditRow(saves.path(), 0, 0, makeDuplicate);
  EditRow(saves.path(), 0, 3, makeDuplicate);  // on a half-locked tile

  Session game(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(game));
  game.t.RunFor(0.5);
  TapTile(game, 0, 0);
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::DUPLICATE_COOLDOWN);
  EXPECT_EQ(Header(), std::string(kBold) + "Bubble pops in" + kEnd);
  EXPECT_EQ(Body(), "Open the bubble to keep the item.");
  const std::regex seconds(R"(1[0-4]\ds)");
  EXPECT_TRUE(std::regex_match(Text(Shown()->_timerText), seconds)) << Text(Shown()->_timerText);
  game.t.RunFor(1.0);
  EXPECT_TRUE(std::regex_match(Text(Shown()->_timerText), seconds)) << "the timer follows the bubble";

  // A duplicate on a half-locked tile shows the tile's panel, which has no timer to write.
  TapTile(game, 0, 3);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::ITEM_HALF_LOCKED);
  game.t.RunFor(0.5);
  EXPECT_EQ(Header(), std::string(kBold) + "FLOWERS" + kEnd + "(Lvl 1)");

  // Unlocked for 10 gems, it becomes an ordinary item again, on screen and in the grid file.
  TapTile(game, 0, 0);
  const int gems = Balance(CurrencyType::HARD);
  ASSERT_TRUE(Shown()->_shopItemButton->BuyButton()->interactable());
  TapButton(game, Shown()->_shopItemButton->BuyButton());
  EXPECT_EQ(Balance(CurrencyType::HARD), gems - 10);
  EXPECT_FALSE(Tile(game, 0, 0)->AttachedItem()->IsDuplicate());
  EXPECT_FALSE(SavedRow(saves.path(), 0, 0)->_IsDuplicate);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::LEVEL_MINIMUM_THREE_ITEM);
  EXPECT_EQ(Shown()->selectedShopItem(), nullptr);
}

// A chain that sells no unlock for its duplicates leaves the unlock button locked: a press buys
// nothing and spends nothing.
TEST_F(InfoStripE2E, ADuplicateWithoutAPriceCannotBeUnlocked) {
  auto tune = [](testsupport::ContentOverride& content) {
    Tune(content);
    content.Edit("itemCategories.json", [](nlohmann::json& j) {
      for (auto& chain : (j.is_array() ? j : j["Items"]))
        for (auto& entry : chain["_ItemInCategories"]) entry.erase("_duplicateBuyShopItem");
    });
  };
  FirstGame(ntp.hostPort(), saves.path());
  const std::int64_t now = engine::DateTime::UtcNow().ToFileTimeUtc();
  EditRow(saves.path(), 0, 0, [now](nlohmann::ordered_json& row) {
    row["_IsDuplicate"] = true;
    row["_DateOfCreation"] = now;
  });
  Session game(ntp.hostPort(), saves.path(), tune);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(game));
  TapTile(game, 0, 0);
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::DUPLICATE_COOLDOWN);
  engine::Button* unlock = Shown()->_shopItemButton->BuyButton();
  EXPECT_FALSE(unlock->interactable());
  const int gems = Balance(CurrencyType::HARD);
  TapButton(game, unlock);
  EXPECT_EQ(Balance(CurrencyType::HARD), gems);
  EXPECT_TRUE(Tile(game, 0, 0)->AttachedItem()->IsDuplicate());
}

// A rewarded-ad unlock is announced seconds after the press: it goes to the duplicate that was
// pressed, not to what the player selected meanwhile.
TEST_F(InfoStripE2E, AnUnlockPaidByAnAdGoesToTheDuplicateItWasBoughtFor) {
  auto tune = [](testsupport::ContentOverride& content) {
    Tune(content);
    content.Edit("shopItems.json", [](nlohmann::json& j) {
      for (auto& item : (j.is_array() ? j : j["Items"]))
        if (item["ID"] == "shop-duplicate") item["_shopCost"] = {{"_type", "RewardedAd"}};
    });
  };
  FirstGame(ntp.hostPort(), saves.path());
  const std::int64_t now = engine::DateTime::UtcNow().ToFileTimeUtc();
  EditRow(saves.path(), 0, 0, [now](nlohmann::ordered_json& row) {
    row["_IsDuplicate"] = true;
    row["_DateOfCreation"] = now;
  });
  Session game(ntp.hostPort(), saves.path(), tune);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(game));
  ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [&] {
    auto* shop = ShopController::Instance();
    const ShopItem* item = Tile(game, 0, 0)->AttachedItem()->Item()->ItemCategory()->GetDuplicatePrice(
        Tile(game, 0, 0)->AttachedItem()->Item()).second;
    return shop && shop->CanBuyItem(item, 0);
  }, 5)) << "no ad loaded";
  TapTile(game, 0, 0);  // with an ad ready, the unlock can be pressed
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::DUPLICATE_COOLDOWN);
  engine::Button* unlock = Shown()->_shopItemButton->BuyButton();
  UIInfo_Variant* duplicatePanel = Shown();
  engine::Input::Scripted().Tap(*unlock->gameObject());
  ASSERT_TRUE(game.t.StepUntil([] { return engine::Input::Scripted().Idle(); }, 100));
  ASSERT_NE(duplicatePanel->selectedShopItem(), nullptr) << "the ad plays";
  TapTile(game, 1, 0);  // the player looks at another item meanwhile
  ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [&] { return !Tile(game, 0, 0)->AttachedItem()->IsDuplicate(); }, 5));
  EXPECT_FALSE(SavedRow(saves.path(), 0, 0)->_IsDuplicate);
  EXPECT_EQ(Shown()->GetInfoType(), InfoType::FULLY_MERGED_ITEM) << "the other item stays on show";
}

TEST_F(InfoStripE2E, ABombShowsItsOwnDefusingItemAndFuse) {
  FirstGame(ntp.hostPort(), saves.path(), TuneWithBombs);
  const std::int64_t ticks = engine::DateTime::UtcNow().Ticks();
  for (auto [y, required] : {std::pair{0, "flowers-2"}, std::pair{1, "bakery-3"}})
    EditRow(saves.path(), 6, y, [&, required](nlohmann::ordered_json& row) {
      row["_Bomb_HasBomb"] = true;
      row["_Bomb_RequiredItem"] = required;
      row["_Bomb_CooldownStartedTimeTicks"] = ticks;
    });
  Session game(ntp.hostPort(), saves.path(), TuneWithBombs);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(game));
  game.t.RunFor(0.5);
  TapTile(game, 6, 1);
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::BOMB);
  EXPECT_EQ(Header(), std::string(kBold) + "Bomb" + kEnd);
  const ::Item* bakery3 = nullptr;
  for (auto* tile : game.Grid()->GetAllTiles())
    if (tile->AttachedItem() && tile->AttachedItem()->Item()->ID == "bakery-3") bakery3 = tile->AttachedItem()->Item();
  ASSERT_NE(bakery3, nullptr);
  EXPECT_EQ(Shown()->_bombRequiredItemImage->sprite(), bakery3->Icon()) << "the selected bomb's own row";
  EXPECT_TRUE(std::regex_match(Text(Shown()->_bombTimeText), std::regex(R"((09:5\d|10:00))"))) << Text(Shown()->_bombTimeText);
}

// A wand on cooldown shows the minutes and seconds left.
TEST_F(InfoStripE2E, AWandOnCooldownShowsItsTimeLeft) {
  FirstGame(ntp.hostPort(), saves.path());
  const engine::DateTime now = engine::DateTime::UtcNow();
  EditRow(saves.path(), 4, 0, [now](nlohmann::ordered_json& row) {
    row["_IsOnWandCooldown"] = true;
    row["_WandCooldownStartedTime"] = DateTimeHelper::DateTimeToText(now);
  });
  Session game(ntp.hostPort(), saves.path(), Tune);
  ASSERT_TRUE(ContinuedGameOnMergeScreen(game));
  TapTile(game, 4, 0);
  ASSERT_EQ(Shown()->GetInfoType(), InfoType::FULL_WAND);
  game.t.RunFor(0.2);  // the clock first shows at the panel's next frame
  EXPECT_TRUE(std::regex_match(Text(Shown()->_wandTimeText), std::regex(R"((00:5\d|01:00))"))) << Text(Shown()->_wandTimeText);
}

#ifdef LF_GAME_BINARY
// The README's strip example, run by the game binary on an empty data folder: two merges grow a
// level-3 flower, and the strip's sell button turns it into 4 coins; the grid file loses it and a
// second run starts from what the first one saved.
TEST_F(InfoStripE2E, TheStripExampleSellsTheMergedFlowerHeadless) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "strip.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 12, output), 0) << output;
  const int coins = SavedBalance(saves.path(), CurrencyType::SOFT);
  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(e2e::SavedItemAt(grids, {1, 1}), "") << output;
  EXPECT_EQ(e2e::SavedItemAt(grids, {3, 1}), "") << output;
  EXPECT_EQ(e2e::SavedItemAt(grids, {2, 2}), "") << "sold: " << output;

  // A second run on the same folder starts from the sale.
  Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(ContinuedGameOnMergeScreen(again));
  again.t.RunFor(0.3);
  EXPECT_EQ(Tile(again, 2, 2)->AttachedItem(), nullptr);
  EXPECT_EQ(Balance(CurrencyType::SOFT), coins);
  EXPECT_EQ(coins, 54) << "the first game's 50 coins and the flower's 4";
}
#endif

}  // namespace
