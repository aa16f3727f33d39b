// The kinds a content file may declare at its top level. A new kind of asset that is not held
// by a container is added here.
#include "core/database/DatabaseLoader.h"
#include "core/database/DatabaseReferences.h"
#include "core/database/ExtraIcons.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopItemReward.h"
#include "core/database/content/ShopSection.h"
#include "core/database/content/WorldGrid.h"

namespace DatabaseLoader {
namespace {
// Pairs a kind's name with a factory for it. The lambda's unique_ptr<T> converts to the
// unique_ptr<DataAsset> that Factory returns, so T must be a concrete asset with a default
// constructor. The pair has the map's own value type, which lets the table below list the entries
// directly.
template <class T>
std::pair<const std::string, Factory> Kind() {
  return {T::kKind, [] { return std::make_unique<T>(); }};
}
// A kind written under its own name in the files but found under its base's kind.
template <class T>
std::pair<const std::string, Factory> FileKind() {
  // kFileKind serves only as the key in this table. Database::Add files the asset by kind(), so
  // its ID must be unique among everything that shares the base's kind, not just among its own
  // type.
  return {T::kFileKind, [] { return std::make_unique<T>(); }};
}
}  // namespace

// The table is built on the first call and kept for the rest of the run, so callers may hold on to
// the reference. The names must all differ, since the map keeps one factory for each. SpriteTable
// has no entry because the loader handles it itself: it yields sprites, not assets.
const std::map<std::string, Factory>& TopLevelKinds() {
  static const std::map<std::string, Factory> kinds = {
      Kind<GameWindow::DatabaseReferences>(),
      Kind<DataContainer>(),
      Kind<ItemContainer>(),
      Kind<ItemCategoryContainer>(),
      Kind<BagLevelContainer>(),
      Kind<NPCContainer>(),
      Kind<NPCSkinsContainer>(),
      Kind<QuestContainer>(),
      Kind<WorldWhimQuestContainer>(),
      Kind<Quests::DailyQuestContainer>(),
      Kind<CurrencyContainer>(),
      Kind<TownFurnishingObjectContainer>(),
      Kind<WorldTownFurnishingsContainer>(),
      Kind<ShopElementContainer>(),
      Kind<ShopElementsPullContainer>(),
      Kind<BagpackDropContainer>(),
      Kind<Worlds::WorldsContainer>(),
      Kind<Worlds::WorldList>(),
      Kind<HalloweenItemContainer>(),
      Kind<HalloweenLevelContainer>(),
      Kind<BattlePassLevelContainer>(),
      Kind<DailyQuestSettings>(),
      Kind<CollectionDataAsset>(),
      Kind<PlayerLevels>(),
      Kind<ShopOffer>(),
      Kind<WheelOfFortune::WheelOfFortuneData>(),
      Kind<TreasureBagSettings>(),
      Kind<HalloweenMiniGameSettings>(),
      Kind<MiniGameSettings>(),
      Kind<Game::Debugging::DebuggingContainer>(),
      Kind<FilePathContainer>(),
      Kind<ItemPrices>(),
      Kind<GeneratorSpeedUpPrices>(),
      Kind<ExtraIcons>(),
      Kind<Grids::WorldGrid>(),
      Kind<Grids::BackpackGrid>(),
      Kind<ShopItem>(),
      FileKind<ShopItemReward>(),
      FileKind<ShopItemPack>(),
      FileKind<ShopSectionItems>(),
      FileKind<ShopSectionDailyDeal>(),
      FileKind<ShopSectionFlashSale>(),
      FileKind<ShopSectionPack>(),
      FileKind<WheelOfFortune::WheelOfFortuneItem>(),
      FileKind<WheelOfFortune::WheelOfFortuneSkin>(),
  };
  return kinds;
}

}  // namespace DatabaseLoader
