// The candy game's level pass: what a pass level's row shows, the basic claim, the premium claim
// bought with a rewarded ad (granted once, to the button pressed last), the rewards themselves,
// the level-up popup closing by itself, and the list growing a row a frame.
#include <gtest/gtest.h>

#include "core/database/content/BattlePassLevel.h"
#include "core/database/content/Containers.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "engine/core/Templates.h"
#include "minigames/candy/builders/CandyTemplates.h"
#include "minigames/candy/levelpass/BattlePassLevelPanel.h"
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"
#include "minigames/candy/levelpass/UIBattlePassController.h"
#include "minigames/candy/levelpass/UI_ShopItemBPRewardClaim.h"
#include "tests/minigames/candy/CandyTestSupport.h"

namespace {

using candytest::CandyWorld;
using candytest::HalloweenMinigame;
using candytest::HalloweenMiniGameSave;
using candytest::json;
using candytest::Level;
namespace Halloween = Game::MiniGame::Halloween;
namespace BP = Halloween::BattlePass;

// Pass levels of the test's own: a basic and a premium reward each.
json PassLevel(const std::string& id, json basic, json premium) {
  // The id doubles as the name and both icons stay the same whatever the rewards are, so two
  // levels differ only in their id and their two rewards.
  return {{"ID", id}, {"Name", id}, {"basicRewardIcon", "icon/coins-2"}, {"premiumRewardIcon", "icon/gems-2"},
          {"basicReward", basic}, {"premiumReward", premium}};
}
// Currency rewards carry their amount in _CurrencyValue; items and chests carry theirs in
// _CountOfItemsOnBuy.
json Coins(int n) { return {{"_Type", "CURRENCY"}, {"_Currency", "currency-soft"}, {"_CurrencyValue", n}}; }
json Gems(int n) { return {{"_Type", "CURRENCY"}, {"_Currency", "currency-hard"}, {"_CurrencyValue", n}}; }
// The type is a parameter because ITEM and CHEST rewards share the same fields.
json Items(const char* type, const char* item, int n) {
  return {{"_Type", type}, {"_ItemToGive", item}, {"_CountOfItemsOnBuy", n}};
}
// A skin has no count, so its row hides the amount text instead of showing x1.
json Skin(const char* skin) { return {{"_Type", "SKIN"}, {"_skin", skin}}; }

// A candy screen already open over a single one-candy level, with the test's own pass. The base
// constructor edits the content first, because opening the screen makes one progress entry for
// each pass level. No test here plays the board: progress is set by hand through Entry.
struct PassWorld : CandyWorld {
  explicit PassWorld(json pass)
      : CandyWorld(json::array({Level("test-level", 2, 2, {{"candy-red", 0, 0}})}), [pass](testsupport::ContentOverride& c) {
          // The whole list is replaced, not extended, so index i is the i-th level the test handed
          // in.
          c.Edit("battlePassLevels.json", [&](json& j) { j["Items"] = pass; });
        }) {
    // Set before opening, so the screen opens as for a returning player, with no tutorial.
    Record().firstPlay = false;
    Open();
  }
  const BattlePassLevel* PassAt(int i) {
    // at() throws on an index outside the pass, so a wrong index fails the test instead of reading
    // past the end.
    return GameData::Instance()->DatabaseReferences->BattlePassLevelContainer()->Items.at(static_cast<std::size_t>(i));
  }
  // This refers to the live record, so setting completed through it is how a test finishes a pass
  // level. Entries keep the pass's order: Entry(i) belongs to PassAt(i).
  HalloweenMiniGameSave::BattlePassSavedLevel& Entry(int i) { return *Record().battlePassProgress.at(static_cast<std::size_t>(i)); }
  // A row of the pass list for pass level i, built from the game's template.
  BP::BattlePassLevelPanel* Row(int i) {
    auto* go = engine::Instantiate(Halloween::Builders::kPassRow, nullptr);
    auto* row = go->GetComponent<BP::BattlePassLevelPanel>();
    // The row gets its level before its first frame runs. Tests set the entry's flags before
    // calling Row, so the row is built from them.
    row->SetLevelData(PassAt(i));
    t.Step();
    return row;
  }
  // Makes the popup straight from its template, without finishing a candy level. Here the test has
  // to mark the pass level completed itself.
  BP::BattlePassLevelUpPopup* Popup(int i) {
    auto* go = engine::Instantiate(Halloween::Builders::kLevelUp, nullptr);
    auto* popup = go->GetComponent<BP::BattlePassLevelUpPopup>();
    popup->SetLevelData(PassAt(i));
    t.Step();
    return popup;
  }
  // Item ids as written to the spawner's file, one per queued item, so a reward of three gives
  // three equal ids. Without a file the list is empty.
  std::vector<std::string> Queued() {
    const auto file = testsupport::ReadSavedFile<SpawnerData>(t.dataDir() / "spawner.dat");
    std::vector<std::string> out;
    if (file)
      for (const auto& entry : file->_SpawnerSavableObject) out.push_back(entry->_ItemId);
    return out;
  }
};

TEST(LevelPass, ARowShowsItsRewardsAmountsAndWhatIsClaimed) {
  PassWorld w(json::array({PassLevel("p1", Items("ITEM", "hammer-1", 2), Coins(20)),
                           PassLevel("p2", Items("CHEST", "chest-coins", 3), Skin("skin-summer"))}));
  // Completed, with the premium reward taken and the basic one still open, so one row shows both
  // states of a claim.
  w.Entry(0).completed = true;
  w.Entry(0).premiumRewardClaimed = true;
  BP::BattlePassLevelPanel* first = w.Row(0);
  EXPECT_EQ(first->_levelText->text(), "1");
  EXPECT_EQ(first->_basicRewardText->text(), "x2");
  EXPECT_EQ(first->_premiumRewardText->text(), "x20");
  EXPECT_TRUE(first->_basicClaimButton->gameObject()->activeSelf());
  EXPECT_TRUE(first->_basicClaimButton->IsInteractable());
  EXPECT_FALSE(first->_basicClaimedText->activeSelf());
  EXPECT_FALSE(first->_premiumClaimButton->gameObject()->activeSelf());
  EXPECT_TRUE(first->_premiumClaimedOverlay->activeSelf());
  EXPECT_TRUE(first->_completedIndicator->activeSelf());
  EXPECT_EQ(first->_levelText->color(), first->_levelTextCompletedColor);

  BP::BattlePassLevelPanel* second = w.Row(1);
  EXPECT_EQ(second->_levelText->text(), "2");
  EXPECT_EQ(second->_basicRewardText->text(), "x3");
  EXPECT_FALSE(second->_premiumRewardText->gameObject()->activeSelf()) << "a skin shows no amount";
  EXPECT_FALSE(second->_basicClaimButton->IsInteractable()) << "not completed";
  EXPECT_FALSE(second->_premiumClaimButton->levelCompleted);
  EXPECT_FALSE(second->_completedIndicator->activeSelf());
  EXPECT_EQ(second->_levelText->color(), second->_levelTextLockedColor);
}

TEST(LevelPass, TheBasicRewardIsGrantedOnceForACompletedLevelAndTheClaimWrittenAtOnce) {
  PassWorld w(json::array({PassLevel("p1", Coins(20), Gems(1)), PassLevel("p2", Coins(30), Gems(1))}));
  w.Entry(0).completed = true;
  BP::BattlePassLevelPanel* row = w.Row(0);
  int claims = 0;
  // Counts the event apart from the balance, so a repeated claim that pays nothing but still
  // raises the event is noticed too.
  row->claimBasicEvent.Add([&] { ++claims; });
  // The earlier file is forgotten first, so the one found below comes from the claim. No frame is
  // stepped in between: the write happens within the click.
  w.ForgetFile();
  row->OnNormalClaimButtonClicked();
  // 100 to start with plus the 20 of p1. A second payment would make it 140, and one from p2 would
  // add 30.
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 120);
  EXPECT_TRUE(w.Entry(0).basicRewardClaimed);
  EXPECT_EQ(claims, 1);
  ASSERT_TRUE(w.File());
  EXPECT_TRUE(w.File()->battlePassProgress[0]->basicRewardClaimed);
  EXPECT_FALSE(row->_basicClaimButton->gameObject()->activeSelf());
  EXPECT_TRUE(row->_basicClaimedText->activeSelf());
  // Claimed already, or not completed: nothing.
  row->OnNormalClaimButtonClicked();
  w.Row(1)->OnNormalClaimButtonClicked();
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 120);
  EXPECT_FALSE(w.Entry(1).basicRewardClaimed);
  EXPECT_EQ(claims, 1);
}

TEST(LevelPass, EachKindOfRewardPaysAsThePassSays) {
  PassWorld w(json::array({PassLevel("p1", Items("CHEST", "chest-coins", 3), Items("ITEM", "hammer-1", 2)),
                           PassLevel("p2", Skin("skin-summer"), Skin("skin-summer"))}));
  BP::BattlePassLevelRewards::GiveReward(w.PassAt(0)->basicReward);
  EXPECT_EQ(w.Queued(), (std::vector<std::string>{"chest-coins", "chest-coins", "chest-coins"})) << "a chest gives its item";
  BP::BattlePassLevelRewards::GiveReward(w.PassAt(0)->premiumReward);
  // The three chests from before plus two hammers.
  EXPECT_EQ(w.Queued().size(), 5u);
  BP::BattlePassLevelRewards::GiveReward(w.PassAt(1)->basicReward);
  EXPECT_TRUE(w.Prefs().skinsData()->PlayerOwnsSkin(std::string("skin-summer")));
  // A skin owned already changes nothing and writes nothing.
  std::filesystem::remove(w.t.dataDir() / "skinsData.dat");
  BP::BattlePassLevelRewards::GiveReward(w.PassAt(1)->premiumReward);
  EXPECT_FALSE(std::filesystem::exists(w.t.dataDir() / "skinsData.dat"));
}

TEST(LevelPass, APremiumClaimGoesOnceToTheButtonWhoseAdWasWatched) {
  // The premium amounts differ so that the balance tells which row was paid.
  PassWorld w(json::array({PassLevel("p1", Coins(1), Gems(5)), PassLevel("p2", Coins(1), Gems(7))}));
  w.Entry(0).completed = true;
  w.Entry(1).completed = true;
  w.AdReady();
  BP::BattlePassLevelPanel* first = w.Row(0);
  BP::BattlePassLevelPanel* second = w.Row(1);
  ASSERT_TRUE(first->_premiumClaimButton->canBuy());
  // The first row's ad ends early: nothing is granted, and the row may try again.
  first->_premiumClaimButton->OnButtonPressed();
  w.CloseAdEarly();
  // Still the starting balance of 10.
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 10);
  EXPECT_TRUE(first->_premiumClaimButton->gameObject()->activeSelf());
  // The second row's ad is watched: its reward alone, once.
  w.AdReady();
  second->_premiumClaimButton->OnButtonPressed();
  w.WatchAd();
  // 10 + 7. Had the first row's abandoned press been paid instead, this would be 15; with both
  // paid, 22.
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 17);
  EXPECT_FALSE(w.Entry(0).premiumRewardClaimed);
  EXPECT_TRUE(w.Entry(1).premiumRewardClaimed);
  ASSERT_TRUE(w.File());
  EXPECT_TRUE(w.File()->battlePassProgress[1]->premiumRewardClaimed);
  EXPECT_FALSE(second->_premiumClaimButton->gameObject()->activeSelf());
  // The first row pressed twice over one watched ad is paid once.
  w.AdReady();
  first->_premiumClaimButton->OnButtonPressed();
  first->_premiumClaimButton->OnButtonPressed();
  w.WatchAd();
  // 17 + 5; paying both presses would give 27.
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 22);
  EXPECT_TRUE(w.Entry(0).premiumRewardClaimed);
  // A level not completed cannot be bought at all.
  w.Entry(1).completed = false;
  EXPECT_FALSE(w.Row(1)->_premiumClaimButton->canBuy());
}

TEST(LevelPass, ThePopupClosesByItselfAfterBothClaimsMadeInIt) {
  PassWorld w(json::array({PassLevel("p1", Coins(1), Gems(1)), PassLevel("p2", Coins(1), Gems(1))}));
  w.Entry(0).completed = true;
  w.AdReady();
  BP::BattlePassLevelUpPopup* popup = w.Popup(0);
  // The reference turns false once the popup is destroyed, so the test can ask whether it is still
  // there without touching a dead pointer.
  engine::Ref<BP::BattlePassLevelUpPopup> ref = popup;
  popup->OnNormalClaimButtonClicked();
  // Longer than the popup takes to close after the second claim below, so a close set off by one
  // claim would show here.
  w.t.RunFor(1.0);
  ASSERT_TRUE(ref) << "one claim leaves it open";
  popup->_premiumClaimButton->OnButtonPressed();
  w.WatchAd();  // the claim comes 0.4 s into these 0.5 s
  ASSERT_TRUE(ref);
  EXPECT_TRUE(w.Entry(0).premiumRewardClaimed);
  // The claim is about 0.1 s old at the check above and 0.6 s old after this, so the popup closes
  // somewhere between the two.
  w.t.RunFor(0.5);
  EXPECT_FALSE(ref);
  // The world has one candy level, at index 0, so this load steps past the last level.
  EXPECT_EQ(w.Record().currentLevelIndex, 1) << "its close loads the next level";

  // Shown again with the basic reward taken before, one claim in it does not close it.
  w.Entry(1).completed = true;
  w.Entry(1).basicRewardClaimed = true;
  w.AdReady();
  BP::BattlePassLevelUpPopup* again = w.Popup(1);
  engine::Ref<BP::BattlePassLevelUpPopup> againRef = again;
  EXPECT_FALSE(again->_basicClaimButton->gameObject()->activeSelf());
  again->_premiumClaimButton->OnButtonPressed();
  w.WatchAd();
  // By now the record has both rewards claimed, yet the popup stays: it goes by the claims made in
  // it, not by the record's flags.
  w.t.RunFor(1.0);
  EXPECT_TRUE(againRef);
}

TEST(LevelPass, TheListGrowsForEveryPassLevelAndGetsARowAFrame) {
  json pass = json::array();
  for (int i = 0; i < 12; ++i) pass.push_back(PassLevel("p" + std::to_string(i), Coins(i + 1), Gems(1)));
  PassWorld w(pass);
  w.Screen().OpenBattlePass();
  EXPECT_TRUE(w.Screen().paused);
  auto* list = engine::FindObjectOfType<BP::UIBattlePassController>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->transform()->IsChildOf(w.Screen().transform()));
  w.t.Step();  // it starts
  // 12 levels at 400 each. The full height is set at the start, while only the first row exists.
  EXPECT_EQ(list->_bpLevelListContainer->sizeDelta().y, 4800);
  EXPECT_EQ(list->_bpLevelListContainer->transform()->childCount(), 1);
  w.t.Step();
  EXPECT_EQ(list->_bpLevelListContainer->transform()->childCount(), 2);
  ASSERT_TRUE(w.t.StepUntil([&] { return list->RowsDone(); }, 40));
  EXPECT_EQ(list->_bpLevelListContainer->transform()->childCount(), 12);
  EXPECT_EQ(list->_bpScrollRectContent->sizeDelta().y, 4800);
  // The one candy of the current level, not yet collected; the 12 pass levels do not enter into
  // it.
  EXPECT_EQ(list->_progressColorText->text(), "0/1");
  list->Close();
  // The screen is checked for running again only after a frame has followed the close.
  w.t.Step();
  EXPECT_FALSE(w.Screen().paused);
}

}  // namespace
