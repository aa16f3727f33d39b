#include "screens/iteminfo/UICollectionInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "screens/collection/builders/CollectionTemplates.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "tests/screens/collection/CollectionBookFixture.h"
#include "tests/support/ContentOverride.h"

namespace {

using ItemInfo::ItemInfoManager;
using ItemInfo::UICollectionInfo;

struct ItemInfoPopup : collectiontest::BookFixture {
  explicit ItemInfoPopup(const ContentEdit& edit = {}) : BookFixture(edit) {
    Collection::Builders::RegisterCollectionTemplates(*e);
  }

  UICollectionInfo* Chain(const char* itemId) {
    ItemInfoManager::Instance()->ShowInfo(ItemById(itemId));
    return ItemInfoManager::Instance()->currentInfoPanel.get();
  }
  UICollectionInfo* Drops(const char* bagId) {
    ItemInfoManager::Instance()->ShowGeneratorInfo(ItemById(bagId));
    return ItemInfoManager::Instance()->currentInfoPanel.get();
  }
  // The items the drop view lists, in order.
  static std::vector<std::string> Listed(UICollectionInfo* popup) {
    std::vector<std::string> out;
    for (const auto& row : popup->uiGeneratorInfo->rowsDatas)
      for (const auto& slot : row.Items)
        if (slot->gameObject()->activeInHierarchy()) out.push_back(slot->item->ID);
    return out;
  }
  // Per chain slot: "?" for a question mark, "#" for a found item, "*" with the frame; "" hidden.
  static std::string Slots(UICollectionInfo* popup) {
    std::string out;
    for (const auto& row : popup->uiItemInfo->rows)
      for (const auto& slot : row.Slots) {
        if (!slot->gameObject()->activeSelf()) continue;
        out += slot->questionMark->activeSelf() ? "?" : "#";
        if (slot->frame->activeSelf()) out += "*";
      }
    return out;
  }
  static const ::Item* Generator(UICollectionInfo* popup) {
    auto* generator = popup->uiItemInfo->generator.get();
    return generator->gameObject()->activeSelf() ? generator->item : nullptr;
  }
};

TEST_F(ItemInfoPopup, TheDropViewListsTheFoundItemsABagDropsAtItsLevel) {
  Obtain({"flowers-2", "flowers-3", "flowers-4", "coins-2", "coins-3"});
  struct Case {
    const char* bag;
    std::vector<std::string> listed;
  };
  // Opening counts each drop chain's first item as found; level 1 bags never drop the 4th
  // flower or the 3rd coin.
  for (const Case& c : {Case{"bag-flowers-1", {"flowers-2", "flowers-3", "flowers-1", "coins-2", "coins-1"}},
                        Case{"bag-flowers-3", {"flowers-2", "flowers-3", "flowers-4", "flowers-1", "coins-2",
                                               "coins-3", "coins-1"}}}) {
    UICollectionInfo* popup = Drops(c.bag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(popup), c.listed) << c.bag;
    EXPECT_EQ(popup->uiGeneratorInfo->titleData.GeneratorName->text(), Localization::GetTranslation(ItemById(c.bag)->Name));
    EXPECT_FALSE(popup->spawnerBackButton->gameObject()->activeSelf()) << "opened straight on a bag: no way back";
  }
  EXPECT_EQ(Drops("bag-flowers-2")->uiGeneratorInfo->titleData.GeneratorLevel->text(),
            " (" + Localization::GetTranslation("LVL") + " 2)");
  // Rows past the list are hidden and the frame fits the rows used.
  UICollectionInfo* popup = Drops("bag-flowers-3");
  const auto& rows = popup->uiGeneratorInfo->rowsDatas;
  EXPECT_TRUE(rows[1].Row->activeSelf());
  EXPECT_FALSE(rows[2].Row->activeSelf());
  EXPECT_FLOAT_EQ(popup->uiGeneratorInfo->adjustFrameData.RectTransform->sizeDelta().y,
                  popup->uiGeneratorInfo->adjustFrameData.Heights[1]);
}

// The first flowers bag drops no rare items, and the second flower's table lists level 1 only.
struct ItemInfoPopupOnEditedContent : ItemInfoPopup {
  ItemInfoPopupOnEditedContent()
      : ItemInfoPopup([](testsupport::ContentOverride& content) {
          content.Edit("items.json", [](nlohmann::json& j) {
            for (auto& item : j["Items"])
              if (item["ID"] == "bag-flowers-1") item["_RareItemCategoryToDropChance"] = 0;
          });
          content.Edit("itemCategories.json", [](nlohmann::json& j) {
            for (auto& chain : j["Items"])
              if (chain["ID"] == "chain-flowers") {
                auto& table = chain["_ItemInCategories"][1]["_DropByBagLevel"];
                table = nlohmann::json::array({table[0]});
              }
          });
        }) {}
};

TEST_F(ItemInfoPopupOnEditedContent, ABagWithoutRareDropsOrALevelItsTableLacksListsNothingFromThem) {
  Obtain({"flowers-2", "coins-1", "coins-2"});
  EXPECT_EQ(Listed(Drops("bag-flowers-1")), (std::vector<std::string>{"flowers-2", "flowers-1"}));
  EXPECT_EQ(Listed(Drops("bag-flowers-2")), (std::vector<std::string>{"flowers-1", "coins-1", "coins-2"}))
      << "a level the table does not list counts as never dropped";
}

TEST_F(ItemInfoPopup, TheChainViewShowsTheWholeChainAndTheBagThatDropsIt) {
  Obtain({"flowers-1", "flowers-5"});
  UICollectionInfo* popup = Chain("flowers-5");
  EXPECT_EQ(popup->uiItemInfo->title->text(), Localization::GetTranslation(ItemById("flowers-5")->Name));
  EXPECT_EQ(Slots(popup), "#???#*?????");
  EXPECT_EQ(Generator(popup), ItemById("bag-flowers-1")) << "no bag found yet: the first that drops the chain";
  // Ten items take the third row: its background, and the generator under it.
  const auto& view = *popup->uiItemInfo;
  EXPECT_TRUE(view.backgrounds[2]->activeSelf());
  EXPECT_FALSE(view.backgrounds[0]->activeSelf());
  EXPECT_FLOAT_EQ(view.adjustSettings.RectTransform->localPosition().y, view.adjustSettings.Heights[2]);

  // The highest found bag that drops the chain; a bag of another chain does not count.
  Obtain({"bag-flowers-3", "bag-flowers-2", "bag-bakery-3"});
  EXPECT_EQ(Generator(Chain("flowers-1")), ItemById("bag-flowers-3"));
  // Coins come from no bag in the chain view: the currency background and no generator.
  UICollectionInfo* coins = Chain("coins-1");
  EXPECT_EQ(Generator(coins), nullptr);
  EXPECT_TRUE(coins->uiItemInfo->coinsEnergyBackground->activeSelf());
  EXPECT_EQ(Slots(coins), "?*????") << "a chain view records nothing";
  // A chain no bag drops hides the generator rather than showing another chain's.
  EXPECT_EQ(Generator(Chain("chest-coins")), nullptr);
}

TEST_F(ItemInfoPopup, TheViewsLeadToEachOtherAndBack) {
  Obtain({"flowers-2"});
  UICollectionInfo* popup = Chain("flowers-2");
  e.Steps(2);
  // The chain view's bag opens its drops; a drop opens its chain; back returns to the last chain.
  input.Tap(*popup->uiItemInfo->generator->gameObject());
  e.Steps(40);
  ASSERT_TRUE(popup->uiGeneratorInfo->gameObject()->activeSelf());
  EXPECT_FALSE(popup->uiItemInfo->gameObject()->activeSelf());
  EXPECT_TRUE(popup->spawnerBackButton->gameObject()->activeSelf());
  EXPECT_EQ(Listed(popup), (std::vector<std::string>{"flowers-2", "flowers-1", "coins-1"}));

  input.Tap(*popup->uiGeneratorInfo->rowsDatas[0].Items[2]->gameObject());
  e.Steps(40);
  ASSERT_TRUE(popup->uiItemInfo->gameObject()->activeSelf());
  EXPECT_EQ(popup->lastItem, ItemById("coins-1"));
  EXPECT_EQ(Slots(popup), "#*????");

  input.Tap(*popup->uiItemInfo->generator->gameObject());  // nothing: coins have no generator
  popup->ShowGeneratorInfo(ItemById("bag-flowers-1"));
  e.Steps(40);
  input.Tap(*popup->spawnerBackButton->gameObject());
  e.Steps(40);
  EXPECT_TRUE(popup->uiItemInfo->gameObject()->activeSelf());
  EXPECT_EQ(popup->uiItemInfo->title->text(), Localization::GetTranslation(ItemById("coins-1")->Name));

  // The exit button takes the popup away; every request makes a new one.
  engine::Ref<UICollectionInfo> closing(popup);
  input.Tap(*popup->exitButton()->gameObject());
  e.Steps(3);
  EXPECT_FALSE(closing);
  EXPECT_NE(Chain("flowers-1"), nullptr);
}

}  // namespace
