/*
 * Opens the collection book over a record of obtained items and checks its rows, generator rows
 * and gift slots. Items enter the record through the fixture's Obtain, Open builds a book that
 * reads it, and SlotOf finds the slot to tap or inspect. Claims are followed into the currency
 * balances, the slot's pictures and, in one case, the saved collection file. Books opened in the
 * same test share one record and one set of balances, so a claim in one has to count in the
 * others. An item obtained after a page was drawn needs that page or row to be shown again.
 */
#include "screens/collection/UICollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "engine/core/Templates.h"
#include "screens/collection/builders/CollectionBookBuilder.h"
#include "tests/screens/collection/CollectionBookFixture.h"
#include "tests/support/SavedFiles.h"

namespace {

using Collection::UICollection;
using Collection::UIItem;
using Collection::UIItemCategory;

struct CollectionBook : collectiontest::BookFixture {
  // Each call builds another parentless book, so a test can hold several over the same record.
  UICollection* Open() {
    engine::GameObject* root = Collection::Builders::BuildCollectionBook(nullptr);
    e.Steps(3);  // Start opens the first page; icons finish loading
    return root->GetComponent<UICollection>();
  }
  // A missing object counts as inactive. Only the object's own flag is read, so a hidden parent
  // makes no difference here.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // The book's slot showing `itemId` on the open page.
  static UIItem* SlotOf(UICollection* book, const std::string& itemId) {
    // Rows and slots are reused from page to page, so a slot counts only if it is active in the
    // hierarchy as well as holding the item. The result is null when the open page does not show
    // the item, which includes an item not yet obtained.
    for (const auto& row : book->uiItemsCategory)
      for (const auto& slot : row->items)
        if (slot->item() && slot->item()->ID == itemId && slot->gameObject()->activeInHierarchy()) return slot.get();
    return nullptr;
  }
  // One flag per row, in order, so comparing the whole vector also fixes how many rows the book
  // has.
  static std::vector<bool> RowsShown(UICollection* book) {
    std::vector<bool> out;
    for (const auto& row : book->uiItemsCategory) out.push_back(row->gameObject()->activeSelf());
    return out;
  }
  static std::vector<bool> GeneratorsShown(UICollection* book) {
    std::vector<bool> out;
    for (const auto& generator : book->uiGenerators) out.push_back(generator->gameObject()->activeSelf());
    return out;
  }
};

// The chain lengths sit on both sides of each limit: 4 items keep the smaller height, 5 and 8 take
// the normal one, 9 takes the big one. The list then returns to the 4-item chain to show that a
// row that has grown shrinks again.
TEST_F(CollectionBook, ARowGrowsALineAtTheFifthAndTheNinthItem) {
  UICollection* book = Open();
  UIItemCategory* row = book->uiItemsCategory[0].get();
  struct Case {
    const char* chain;
    int items;
    // A pointer to member, so a case names which height it expects and the row supplies the number
    // itself.
    float UIItemCategory::SizeData::*size;
  };
  for (const Case& c : {Case{"chain-gems", 4, &UIItemCategory::SizeData::SmallerSize},
                        Case{"chain-coins", 5, &UIItemCategory::SizeData::NormalSize},
                        Case{"chain-bakery", 8, &UIItemCategory::SizeData::NormalSize},
                        Case{"chain-shells", 9, &UIItemCategory::SizeData::BigSize},
                        Case{"chain-gems", 4, &UIItemCategory::SizeData::SmallerSize}}) {
    // The same row is refilled for each case, so whatever the previous chain left behind would
    // show up here.
    row->ShowNewCategory(Chain(c.chain));
    EXPECT_FLOAT_EQ(row->categoryHeightData.RectTransform->sizeDelta().y, row->categoryHeightData.*c.size) << c.chain;
    // Counting the active slots catches leftovers: after the nine-item chain, the gems must be
    // back at 4.
    int shown = 0;
    for (const auto& slot : row->items) shown += slot->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.items) << c.chain;
  }
  // The height checks tell the sizes apart only if the three heights differ, so their order is
  // checked as well.
  EXPECT_LT(row->categoryHeightData.SmallerSize, row->categoryHeightData.NormalSize);
  EXPECT_LT(row->categoryHeightData.NormalSize, row->categoryHeightData.BigSize);
}

TEST_F(CollectionBook, PagesShowTheirChainsWithAGeneratorRowBesideEverySecondOne) {
  Obtain({"flowers-1"});
  UICollection* book = Open();
  // The first page is the first world's: two chains, the bag row beside the first.
  EXPECT_EQ(book->worldName->text(), Localization::GetTranslation("Cottage"));
  // The book has three rows for chains and two for generators. Two chains leave the third row
  // hidden, and the second generator row is hidden too because there is no chain 2 for it to stand
  // beside.
  EXPECT_EQ(RowsShown(book), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(GeneratorsShown(book), (std::vector<bool>{true, false}));

  // The currency page: three chains, its own title and no generator rows.
  book->ShowNewWorld({Chain("chain-coins"), Chain("chain-gems"), Chain("chain-energy")});
  EXPECT_EQ(book->worldName->text(), Localization::GetTranslation("CURRENCY"));
  EXPECT_EQ(RowsShown(book), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(GeneratorsShown(book), (std::vector<bool>{false, false}));

  // Three chains of a world: generator rows 0 and 1 for chains 0 and 2.
  book->ShowNewWorld({Chain("chain-shells"), Chain("chain-drinks"), Chain("chain-flowers")});
  // The list mixes worlds: chain-flowers belongs to the Cottage page, yet the title is Seaside, so
  // the last chain does not decide it.
  EXPECT_EQ(book->worldName->text(), Localization::GetTranslation("Seaside"));
  EXPECT_EQ(GeneratorsShown(book), (std::vector<bool>{true, true}));

  // A world whose chains the player never met cannot be opened; the first world can.
  const auto& buttons = book->bottomButtons->buttons;
  // Stops the test before the list is indexed if there are too few buttons.
  ASSERT_GE(buttons.size(), 3u);
  EXPECT_TRUE(buttons[0]->button->interactable());
  EXPECT_FALSE(buttons[1]->button->interactable());
  EXPECT_TRUE(Active(buttons[1]->defaultImage.questionMark));
}

TEST_F(CollectionBook, TheChainsLastItemPaysTheChainsGemsInsteadOfItsCoinsAndEachGiftPaysOnce) {
  // Only the first and the tenth item are obtained. The chain's record therefore has two entries,
  // with flowers-10 at index 1 and not 9.
  Obtain({"flowers-1", "flowers-10"});
  UICollection* book = Open();
  UIItem* first = SlotOf(book, "flowers-1");
  UIItem* last = SlotOf(book, "flowers-10");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(Active(first->standardGift));
  EXPECT_FALSE(Active(first->finalGift));
  EXPECT_TRUE(Active(last->finalGift));
  EXPECT_TRUE(last->Button()->interactable());
  EXPECT_EQ(SlotOf(book, "flowers-2"), nullptr) << "an item not obtained shows no slot content";

  // Later checks compare against these balances, so the amounts the fixture starts with don't
  // matter.
  const int soft = Soft(), hard = Hard();
  // The tap goes through the input system and the slot's button, and the steps give it time to
  // arrive and the slot to redraw.
  input.Tap(*last->gameObject());
  e.Steps(3);
  EXPECT_EQ(Hard(), hard + Chain("chain-flowers")->UnlockedPrize());
  EXPECT_EQ(Soft(), soft) << "the last item's own coins are not paid";
  EXPECT_FALSE(Active(last->finalGift));
  EXPECT_FALSE(last->Button()->interactable());
  // The prize is in the file the moment it is paid, or a restart would offer it again.
  {
    // Read between the two claims, so the file must already hold the prize before anything else
    // triggers a save. The block keeps this copy apart from the one read at the end.
    auto saved = testsupport::ReadSavedFile<CollectedItemData>(e.dataDir() / "collectedItemData.dat");
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->collection.size(), 1u);
    EXPECT_TRUE(saved->collection[0]->IsUnlocked) << "the chain's prize";
  }

  input.Tap(*first->gameObject());
  e.Steps(3);
  EXPECT_EQ(Soft(), soft + ItemById("flowers-1")->UnlockedPrize());
  // Hard currency has not moved since the chain's prize: an ordinary item's gift pays soft
  // currency only.
  EXPECT_EQ(Hard(), hard + Chain("chain-flowers")->UnlockedPrize());

  // Both claims reached the collection file, the prize flag apart from the gifts'.
  auto saved = testsupport::ReadSavedFile<CollectedItemData>(e.dataDir() / "collectedItemData.dat");
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->collection.size(), 1u);
  EXPECT_TRUE(saved->collection[0]->IsUnlocked);
  EXPECT_TRUE(saved->collection[0]->Items[0]->IsUnlocked);
  // Index 1 is flowers-10. Claiming the chain's prize through it also marks its own gift as
  // claimed, although its coins were never paid.
  EXPECT_TRUE(saved->collection[0]->Items[1]->IsUnlocked);
}

TEST_F(CollectionBook, ASecondOpenBookCannotPayAGiftAgain) {
  Obtain({"flowers-1", "flowers-10"});
  UICollection* one = Open();
  // Both books are opened before any claim, so the second still offers both gifts after the first
  // has been paid for them.
  UICollection* two = Open();
  const int soft = Soft(), hard = Hard();
  // OnClick is called directly, past the button and its interactable state. The refusal in the
  // second book must therefore come from the shared record and not from a disabled button.
  SlotOf(one, "flowers-1")->OnClick();
  SlotOf(one, "flowers-10")->OnClick();
  SlotOf(two, "flowers-1")->OnClick();
  SlotOf(two, "flowers-10")->OnClick();
  // Four clicks, but one payment for each of the two gifts.
  EXPECT_EQ(Soft(), soft + ItemById("flowers-1")->UnlockedPrize());
  EXPECT_EQ(Hard(), hard + Chain("chain-flowers")->UnlockedPrize());
  UIItem* refused = SlotOf(two, "flowers-10");
  EXPECT_FALSE(Active(refused->finalGift)) << "the refused slot shows what the record holds: claimed";
  EXPECT_TRUE(Active(refused->itemBackground));

  // A book opened after the claims shows them claimed: icon and background, nothing to tap.
  UICollection* three = Open();
  UIItem* slot = SlotOf(three, "flowers-10");
  EXPECT_FALSE(Active(slot->standardGift));
  EXPECT_FALSE(Active(slot->finalGift));
  EXPECT_TRUE(Active(slot->itemBackground));
  EXPECT_TRUE(slot->image->gameObject()->activeSelf());
  EXPECT_FALSE(slot->Button()->interactable());
}

// A chain's prize is paid once. A record from before the chain grew a level holds the prize
// claimed through what was then its last item; the new last item, obtained since, offers and
// pays only its own coins.
TEST_F(CollectionBook, AChainsClaimedPrizeIsNotOfferedAgainByItsLastItem) {
  Obtain({"flowers-9", "flowers-10"});
  // An item's gift and its chain's prize are separate flags, so the older record needs both set
  // through flowers-9. They are asserted because the rest of the test means nothing without them.
  // flowers-10 stays unclaimed.
  ASSERT_TRUE(Collection::CollectionRecord::UnlockItem(record(), ItemById("flowers-9")));
  ASSERT_TRUE(Collection::CollectionRecord::UnlockCategory(record(), ItemById("flowers-9")));
  UICollection* book = Open();
  UIItem* last = SlotOf(book, "flowers-10");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(Active(last->standardGift));
  EXPECT_FALSE(Active(last->finalGift)) << "the prize already paid is offered again";
  EXPECT_TRUE(last->Button()->interactable());

  const int soft = Soft(), hard = Hard();
  input.Tap(*last->gameObject());
  e.Steps(3);
  // The new last item behaves like an ordinary one: its own coins arrive and the gems stay as they
  // were.
  EXPECT_EQ(Soft(), soft + ItemById("flowers-10")->UnlockedPrize());
  EXPECT_EQ(Hard(), hard);
}

TEST_F(CollectionBook, TheGeneratorRowShowsObtainedBagsLowestFirstAndQuestionMarksForTheRest) {
  UICollection* book = Open();
  Collection::UIGenerator* row = book->uiGenerators[0].get();
  const auto name = [](const char* id) { return Localization::GetTranslation(ItemById(id)->Name); };
  const auto locked = [&](int i) { return Active(row->generatorsIcons[i]->questionMark); };

  // Only the third bag is obtained, yet it is icon 0 that opens. Found bags fill the row from the
  // left, whatever their level, and the question marks take the places after them.
  Obtain({"bag-flowers-3"});
  row->ShowNewGenerator(Chain("chain-flowers"));
  e.Steps(3);
  EXPECT_FALSE(locked(0));
  EXPECT_TRUE(row->generatorsIcons[0]->itemImage->gameObject()->activeSelf());
  EXPECT_TRUE(locked(1));
  EXPECT_TRUE(locked(2));
  EXPECT_EQ(row->title->text(), name("bag-flowers-1")) << "until all are found, the first bag names the row";

  Obtain({"bag-flowers-1", "bag-flowers-2"});
  // The row is drawn from the record on this call, so it has to be shown again after new bags are
  // obtained.
  row->ShowNewGenerator(Chain("chain-flowers"));
  e.Steps(3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(locked(i));
  EXPECT_EQ(row->title->text(), name("bag-flowers-3")) << "all found: the highest names the row";
  // The bakery's bags are not the flowers' row.
  Obtain({"bag-bakery-1"});
  // The question is which chain the bags drop, not which bags were found: several are in the
  // record by now, and the coins' row still hides itself.
  row->ShowNewGenerator(Chain("chain-coins"));
  EXPECT_FALSE(row->gameObject()->activeSelf()) << "a chain no bag drops has no generator row";
}

TEST_F(CollectionBook, SlotsLetGoOfTheirIconLoadsWhenTheyAreShownAgainOrDestroyed) {
  Obtain({"shells-1"});  // another world's item: its icon is loaded on demand
  UICollection* book = Open();
  book->ShowNewWorld({Chain("chain-shells"), Chain("chain-drinks")});
  UIItem* slot = SlotOf(book, "shells-1");
  ASSERT_NE(slot, nullptr);
  // Taken before any step, while the icon is still loading. Keeping this copy of the handle lets
  // the test see it become invalid after the slot has let go of it.
  const engine::AssetHandle first = slot->loadingIconHandle();
  ASSERT_NE(first, nullptr) << "another world's icon is loaded on demand";
  EXPECT_TRUE(slot->loadingImage->activeSelf()) << "the loading picture shows meanwhile";
  e.Steps(3);
  EXPECT_NE(slot->image->sprite(), nullptr);
  EXPECT_FALSE(slot->loadingImage->activeSelf());

  // Showing the page again releases the first load before the second starts.
  book->ShowNewWorld({Chain("chain-shells"), Chain("chain-drinks")});
  EXPECT_FALSE(first->IsValid());
  const engine::AssetHandle second = slot->loadingIconHandle();
  ASSERT_NE(second, nullptr);
  // The book is destroyed before any step has run since the second load began, so the release does
  // not depend on the icon having arrived.
  engine::Object::Destroy(book->gameObject());
  e.Steps(3);
  EXPECT_FALSE(second->IsValid()) << "a destroyed slot releases its load";
}

}  // namespace
