/*
 * Fills the root asset, through which the game reaches its containers and settings. Each line
 * pairs a content key with the member that takes the asset, and the ID written under that key is
 * resolved among the assets the loader has already created. A key the content leaves out keeps its
 * member's default, so users of an optional link must be ready for null.
 */
#include "core/database/DatabaseReferences.h"

namespace GameWindow {

void DatabaseReferences::Read(const AssetReader& in) {
  in.Read("_DataContainer", dataContainer_);
  in.Read("_ItemContainer", itemContainer_);
  in.Read("_ItemCategoryContainer", itemCategoryContainer_);
  in.Read("_NPCContainer", nPCContainer_);
  in.Read("_QuestContainer", questContainer_);
  in.Read("_DailyQuestContainer", dailyQuestContainer_);
  in.Read("_DailyQuestSettingsAsset", dailyQuestSettingsAsset_);
  in.Read("_NPCSkinsContainer", nPCSkinsContainer_);
  in.Read("_BonusNpcSkinsContainer", bonusNpcSkinsContainer_);
  in.Read("_BagLevelContainer", bagLevelContainer_);
  in.Read("_WorldWhimQuestContainer", worldWhimQuestContainer_);
  in.Read("_CurrencyContainer", currencyContainer_);
  in.Read("_BackpackGrid", backpackGrid_);
  in.Read("_WorldsContainer", worldsContainer_);
  in.Read("_CollectionData", collectionData_);
  in.Read("_ShopElementContainer", shopElementContainer_);
  in.Read("_ShopElementsPullContainer", shopElementsPullContainer_);
  in.Read("_ItemPrices", itemPrices_);
  in.Read("_GeneratorSpeedUpPrices", generatorSpeedUpPrices_);
  in.Read("_PlayerLevels", playerLevels_);
  in.Read("_ShopOffer", shopOffer_);
  in.Read("_WheelOfFortuneData", wheelOfFortuneData_);
  in.Read("_WorldList", worldList_);
  // Keys must match the content letter for letter; this one starts with a small letter after the
  // underscore.
  in.Read("_questList", questList_);
  in.Read("_AudioTypeFilePath", audioTypeFilePath_);
  in.Read("_SoundTypeFilePath", soundTypeFilePath_);
  in.Read("_TutorialTypeFilePath", tutorialTypeFilePath_);
  in.Read("_treasureBagSettings", treasureBagSettings_);
  // From here on the keys have no leading underscore. CheatsManager reaches its switches through
  // this link and reports them all off when it is null.
  in.Read("DebuggingContainer", debuggingContainer_);
  in.Read("HalloweenMiniGameSettings", halloweenMiniGameSettings_);
  in.Read("HalloweenItemContainer", halloweenItemContainer_);
  in.Read("HalloweenLevelContainer", halloweenLevelContainer_);
  in.Read("BattlePassLevelContainer", battlePassLevelContainer_);
  in.Read("MiniGameSettings", miniGameSettings_);
  in.Read("BalloonMiniGameSettings", balloonMiniGameSettings_);
}

}  // namespace GameWindow
