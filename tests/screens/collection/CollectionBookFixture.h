#pragma once
// The shipped content, a player with coins and gems saving through an open gate, and the
// collection book and information popup as the game builds them.
#include <functional>
#include <optional>
#include <string>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/FindById.h"
#include "progression/currencies/CurrencyManager.h"
#include "screens/collection/CollectionRecord.h"
#include "tests/screens/ui/ScreensFixture.h"
#include "tests/support/ContentOverride.h"

namespace collectiontest {

struct BookFixture : testsupport::ScreensFixture {
  using ContentEdit = std::function<void(testsupport::ContentOverride&)>;
  std::optional<testsupport::ContentOverride> content;
  UserPreferences* prefs = nullptr;
  Currencies::CurrencyManager* currencies = nullptr;

  // `edit` changes the shipped content before the game reads it.
  explicit BookFixture(const ContentEdit& edit = {}) {
    if (edit) edit(content.emplace(e));
    prefs = UserPreferences::Instance();
    prefs->canSave(true);
    prefs->playerData()->FirstSetupCurrency(100, 10, 20);
    currencies = Currencies::CurrencyManager::Instance();
  }
  static const Item* ItemById(const std::string& id) {
    return FindById(GameData::Instance()->DatabaseReferences->ItemContainer()->Items, id);
  }
  static const ItemCategory* Chain(const std::string& id) {
    return FindById(GameData::Instance()->DatabaseReferences->ItemCategoryContainer()->Items, id);
  }
  CollectedItemData& record() { return *prefs->collectedItemData(); }
  void Obtain(std::initializer_list<const char*> ids) {
    for (const char* id : ids) Collection::CollectionRecord::TryAddItem(ItemById(id));
  }
  int Soft() { return currencies->GetCurrencyCount(CurrencyType::SOFT); }
  int Hard() { return currencies->GetCurrencyCount(CurrencyType::HARD); }
};

}  // namespace collectiontest
